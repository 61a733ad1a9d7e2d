/*
 * Runs the board as a loop of steps over two parallel states: token numbers in rules, and token
 * nodes parented to the cells. Press, hold and release build a chain or a swap, which fills
 * toRemove. Remove clears those cells, and RefillPass repeats, one row of falling at a time, until
 * the board is full and has a move. Between steps, afterMove holds what EndMove runs once the
 * glides are over. BuildBoard must come first, since it creates rules and the grid.
 */
#include "game/puzzles/match3/match3.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/puzzles/helpers/sprite_fader.h"

namespace game::kit {

using kit::PzSpriteFader;

namespace {

constexpr float reshuffleSeconds = 1.5f;

bool ColliderOn(const Ref<Node>& cell) {
  const auto collider = cell->Get<Collider>();
  return collider && collider->IsEnabled();
}

}  // namespace

void PzMatch3::Token::Describe(Type<Token>& type) {
  type.Fields(FIELD(token), FIELD(isSpecial), FIELD(inactiveSprite), FIELD(maxOnField),
              FIELD(currentOnField));
}

void PzMatch3::Collectable::Describe(Type<Collectable>& type) {
  type.Fields(FIELD(token), FIELD(amount), FIELD(mask), FIELD(maskMax), FIELD(maskMin),
              FIELD(currentAmount));
}

// Slides the mask between maskMin and maskMax by the share collected: 6 of 8 gives t = 0.75. A
// goal of 0 counts as complete, which also avoids dividing by zero, and a surplus stops at
// maskMax.
void PzMatch3::Collectable::MaskPlacemet() const {
  if (!mask) return;
  const float t =
      amount == 0 ? 1 : Clamp01(static_cast<float>(currentAmount) / static_cast<float>(amount));
  mask->SetLocalPosition(maskMin + (maskMax - maskMin) * t);
}

Ref<Node> PzMatch3::MatchGrid::Token() const {
  return cell && cell->ChildCount() > 0 ? cell->Child(0) : nullptr;
}

void PzMatch3::Describe(Type<PzMatch3>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(kind), FIELD(lightningPremold), FIELD(onDestroyParticle),
              FIELD(maxConnectionDistance), FIELD(gridHolder), FIELD(tokens),
              FIELD(spawnPositionHolder), FIELD(neighborDistance), FIELD(swapSpeed),
              FIELD(destroyAnimationName), FIELD(fadeOutTo), FIELD(fadeTime),
              FIELD(tokensToCollect), FIELD(onClick), FIELD(onFinish), FIELD(canClick),
              FIELD(canSwap), FIELD(canSelect), FIELD(lightningSide))
      .Expects([](const PzMatch3& self, Expectations& expect) {
        expect.NotEmpty("tokens", self.tokens);
        expect.Above("neighborDistance", self.neighborDistance, 0);
        expect.Above("maxConnectionDistance", self.maxConnectionDistance, 0);
        // A spawn position heads each column of the grid's cells, which fill it row by row.
        const Node* spawns = self.spawnPositionHolder.Get();
        const Node* cells = self.gridHolder.Get();
        expect.Children(spawns, 1);
        // The number of spawn positions is the number of columns, so zero is ruled out before the
        // modulo. With 6 of them, 40 cells are refused, as 4 are left over.
        if (spawns && cells && spawns->ChildCount() > 0 &&
            cells->ChildCount() % spawns->ChildCount() != 0) {
          expect.Refuse(fmt::format("needs whole rows of {} cells in {}, and has {}",
                                    spawns->ChildCount(), cells->Path(), cells->ChildCount()));
        }
        for (const Collectable& goal : self.tokensToCollect) {
          expect.AtLeast("an amount in tokensToCollect", goal.amount, 0);
        }
      });
}

// The board.

void PzMatch3::OnStart() {
  BuildBoard();
  RefillPass();
}

// Reads the scene into grid and rules. Both must keep the same order, cells row by row and types
// and goals in step with tokens and tokensToCollect, because other methods use one index for both
// sides.
void PzMatch3::BuildBoard() {
  if (lightningPremold) {
    // In the board's units, as the close-up may still be growing.
    if (const auto sprite = lightningPremold->Get<Sprite>()) {
      const Vec2 size = sprite->LocalBounds().Size() * Vec2(lightningPremold->LocalScale());
      // CreateLightning divides by lightningHeight, so only a positive size replaces the default
      // of 1.
      if (size.y > 0) lightningHeight = size.y;
      if (size.x > size.y) lightningSide = {1, 0, 0};
    }
  }
  for (const Collectable& goal : tokensToCollect) goal.MaskPlacemet();
  spawnPosition = spawnPositionHolder->Children();
  const int columns = spawnPosition.Count();
  const int rows = columns > 0 ? gridHolder->ChildCount() / columns : 0;
  List<Vec2> positions;
  grid.assign(rows, List<MatchGrid>(columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      MatchGrid& cell = grid[r][c];
      cell.cell = gridHolder->Child(columns * r + c);
      cell.spriteFader = cell.cell->Get<PzSpriteFader>();
      if (!cell.spriteFader) cell.spriteFader = cell.cell->Add<PzSpriteFader>();
      cell.spriteFader->fadeInDuration = cell.spriteFader->fadeOutDuration = fadeTime;
      cell.spriteFader->SetFadeOutAlpha(fadeOutTo);
      cell.index = {r, c};
      // In the grid's own units, which stay the same while the close-up moves and grows.
      positions.Add(cell.cell->LocalPosition());
    }
  }
  rules.emplace(kind == MatchType::Connect ? Match3Rules::Mode::Connect : Match3Rules::Mode::Swap,
                columns, positions, neighborDistance, maxConnectionDistance);
  for (const Token& kind : tokens) {
    rules->types.Add({.name = kind.token ? kind.token->name : "",
                      .isSpecial = kind.isSpecial,
                      .maxOnField = kind.maxOnField});
  }
  for (const Collectable& goal : tokensToCollect) {
    rules->goals.Add({.name = goal.token ? goal.token->name : "", .amount = goal.amount});
  }
  // Tokens that content has laid in the cells stay where they are.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Ref<Node> token = grid[r][c].Token();
      if (!token) continue;
      const int kind = rules->TypeOf(token->name);
      rules->At({r, c}).token = kind;
      // Draw holds special types to maxOnField by this count, so those already laid out must be
      // included.
      if (kind != Match3Rules::Empty && rules->types[kind].isSpecial) {
        ++rules->types[kind].currentOnField;
      }
    }
  }
  SyncGoals();
}

// Matches the cell's own node, not the token in it. On failure, and for null, index becomes {0,
// 0}, which is also a real cell, so callers have to check the result.
bool PzMatch3::IsCell(const Ref<Node>& object, Index& index) const {
  for (const List<MatchGrid>& row : grid) {
    for (const MatchGrid& cell : row) {
      if (object && cell.cell == object) {
        index = cell.index;
        return true;
      }
    }
  }
  index = {0, 0};
  return false;
}

// Compares names instead of nodes, since the board holds clones, to which NewToken gives the
// template's name. Null or an unknown name gives -1.
int PzMatch3::TokenId(const Ref<Node>& object) const {
  for (int t = 0; object && t < tokens.Count(); ++t) {
    if (tokens[t].token && tokens[t].token->name == object->name) return t;
  }
  return -1;
}

void PzMatch3::SyncGoals() {
  for (int g = 0; g < tokensToCollect.Count(); ++g) {
    tokensToCollect[g].currentAmount = rules->goals[g].currentAmount;
    tokensToCollect[g].MaskPlacemet();
  }
  for (int t = 0; t < tokens.Count(); ++t) {
    tokens[t].currentOnField = rules->types[t].currentOnField;
  }
}

// A surplus still wins. Clearing canClick blocks new presses, and RefillPass copies it into
// canSwap, so swapping stays off while the last tokens settle.
void PzMatch3::WinCheck() {
  if (!rules->GoalsReached()) return;
  canClick = false;
  Win(&onFinish);
}

// The steps between two moves. Each changes the rules first, then lets the tokens glide after
// them. A close-up that shuts puts every moving token home at once, and the steps then run on to
// the board's rest without waiting.

void PzMatch3::Step(Next what) {
  switch (what) {
    case Next::Remove:
      return Remove();
    case Next::Refill:
      return RefillPass();
    case Next::AfterReshuffle:
      return AfterReshuffle();
    case Next::AfterSwap:
      return AfterSwap();
    case Next::AfterSwapBack:
      canSwap = true;
      return;
    case Next::Rest:
      return;
  }
}

void PzMatch3::EndMove() {
  // afterMove is reset before the step runs, because the step may start new glides and set it
  // again.
  const Next what = std::exchange(afterMove, Next::Rest);
  if (what == Next::Refill) ShowActiveSpecials();
  Step(what);
}

void PzMatch3::GlideHome(const Ref<Node>& token, float seconds) {
  const Vec3 start = token->Position();
  MovePiece(token, token->Parent()->Position(), seconds, core::Straight(token, start));
}

// Empties the cells in toRemove, then refills. The rules drop repeats and empty cells from the
// list, so callers may join overlapping lines.
void PzMatch3::Remove() {
  canSwap = canSelect = false;
  const List<Index> removed = rules->Remove(std::exchange(toRemove, {}));
  SyncGoals();
  float wait = 0;
  if (!removed.empty()) {
    if (const Ref<Node> first = Grid(removed[0]).Token()) {
      if (const auto animator = first->Get<Animator>()) {
        wait = animator->ClipLength(destroyAnimationName);
      }
    }
  }
  for (const Index index : removed) {
    const Ref<Node> token = Grid(index).Token();
    if (!token) continue;
    const Vec3 at = token->Position();
    // Out of its cell, but still on the board, so that it is drawn as the board is.
    token->SetParent(node);
    if (const auto animator = token->Get<Animator>()) {
      animator->Play(destroyAnimationName);
      token->Destroy(animator->ClipLength(destroyAnimationName));
    } else {
      token->Destroy();
    }
    if (onDestroyParticle) {
      const Ref<Node> puff = onDestroyParticle->Clone(node);
      puff->SetPosition(at);
      puff->SetActive(true);
      if (const auto particles = puff->Get<Particles>()) particles->Play();
      puff->Destroy(2);
    }
  }
  // A delayed call, which goes on while the close-up is shut.
  if (wait > 0) return After(wait, [this] { RefillPass(); });
  RefillPass();
}

// Lets tokens above a gap sink by one row and brings one new token into each column with a gap;
// EndMove calls it again until no gap is left. A full board then opens for input if it has a move,
// and is otherwise reshuffled or redrawn.
void PzMatch3::RefillPass() {
  WinCheck();
  const Match3Rules::Pass pass = rules->RefillPass(Random());
  SyncGoals();
  if (pass.drawFailed) return;
  if (pass.full) {
    const Match3Rules::Remedy remedy = rules->RemedyForFullBoard(Random());
    if (remedy.kind == Match3Rules::Remedy::Kind::None) {
      canSelect = true;
      canSwap = canClick;
    } else if (remedy.kind != Match3Rules::Remedy::Kind::GaveUp) {
      Reshuffle(remedy);
    }
    return;
  }
  List<Ref<Node>> entering;
  for (const Match3Rules::Pass::Entry& entry : pass.entries) {
    entering.Add(NewToken(entry.type, spawnPosition[entry.column]));
  }
  List<Ref<Node>> moving;
  for (const Match3Rules::Pass::Fall& fall : pass.falls) {
    MoveToken(fall.from, fall.to);
    moving.Add(Grid(fall.to).Token());
  }
  for (int e = entering.Count() - 1; e >= 0; --e) {
    entering[e]->SetParent(Grid({0, pass.entries[e].column}).cell);
    moving.Add(entering[e]);
  }
  // A pass that is not full has at least one entry, so moving[0] exists. Its offset from its new
  // cell gives one duration for all, so they land together: an offset of 1 at a swapSpeed of 4
  // takes 0.25 seconds.
  const float seconds = Length(moving[0]->LocalPosition()) / swapSpeed;
  afterMove = Next::Refill;
  for (const Ref<Node>& token : moving) GlideHome(token, seconds);
}

// Repeats on the nodes what the rules have already done to their numbers: exchanged tokens glide,
// redrawn ones appear in place. When nothing glides, there is no arrival to wait for, so the next
// step is called directly.
void PzMatch3::Reshuffle(const Match3Rules::Remedy& remedy) {
  List<Ref<Node>> moving;
  for (const Match3Rules::Exchange& exchange : remedy.exchanges) {
    // Both tokens are looked up before either moves, since Token() takes a cell's first child and
    // one cell briefly holds two.
    const Ref<Node> a = Grid(exchange.a).Token(), b = Grid(exchange.b).Token();
    a->SetParent(Grid(exchange.b).cell);
    b->SetParent(Grid(exchange.a).cell);
    moving.Add(a);
    moving.Add(b);
  }
  // New tokens in place of old ones count for no goal.
  for (const Index index : remedy.redrawn) {
    // The old token goes at once, as Token() could otherwise still find it first.
    if (const Ref<Node> old = Grid(index).Token()) old->DestroyNow();
    NewToken(rules->At(index).token, Grid(index).cell);
  }
  if (moving.empty()) return AfterReshuffle();
  afterMove = Next::AfterReshuffle;
  for (const Ref<Node>& token : moving) GlideHome(token, reshuffleSeconds);
}

// A reshuffle can lay lines by chance, and in a swap game these are removed before play goes on.
// This step searches the whole board for lines, while AfterSwap looks only from the two swapped
// cells.
void PzMatch3::AfterReshuffle() {
  if (kind == MatchType::Swap) {
    toRemove = rules->AllMatches();
    if (!toRemove.empty()) return Remove();
    WinCheck();
  }
  // A board that is still without a move is tested and reshuffled again.
  RefillPass();
}

// Exchanges the pair held in swapping, in the rules and on screen. Running it a second time
// restores the board, which is how a swap without a match is undone.
void PzMatch3::Swap(bool firstSwap) {
  rules->Swap(swapping.a, swapping.b);
  const Ref<Node> a = Grid(swapping.a).Token(), b = Grid(swapping.b).Token();
  a->SetParent(Grid(swapping.b).cell);
  b->SetParent(Grid(swapping.a).cell);
  const float seconds = Length(a->LocalPosition()) / swapSpeed;
  afterMove = firstSwap ? Next::AfterSwap : Next::AfterSwapBack;
  GlideHome(a, seconds);
  GlideHome(b, seconds);
}

// Either token may have completed a line, so both ends are tested. Without a line the tokens glide
// back, and AfterSwapBack then allows swapping again.
void PzMatch3::AfterSwap() {
  toRemove = rules->LineSearch(swapping.a);
  const List<Index> other = rules->LineSearch(swapping.b);
  toRemove.insert(toRemove.end(), other.begin(), other.end());
  if (!toRemove.empty()) return Remove();
  Swap(false);
}

void PzMatch3::MoveToken(Index from, Index to) { Grid(from).Token()->SetParent(Grid(to).cell); }

// Clones the type's template at the parent's origin. The copy must carry the template's name,
// because TokenId and DissableDifferentTypeTokens tell types apart by it. A special token shows
// its inactive image until ShowActiveSpecials finds it in the bottom row.
Ref<Node> PzMatch3::NewToken(int kind, const Ref<Node>& parent) {
  const Token& made = tokens[kind];
  const Ref<Node> token = made.token->Clone(parent);
  token->name = made.token->name;
  token->SetLocalPosition({});
  token->SetActive(true);
  if (made.isSpecial && made.inactiveSprite) {
    if (const auto sprite = token->GetBelow<Sprite>()) sprite->image = made.inactiveSprite;
  }
  return token;
}

void PzMatch3::ShowActiveSpecials() {
  const int bottom = rules->Rows() - 1;
  for (int c = rules->Columns() - 1; c >= 0; --c) {
    const Ref<Node> token = Grid({bottom, c}).Token();
    const int kind = TokenId(token);
    if (kind < 0 || !tokens[kind].isSpecial) continue;
    const auto own = tokens[kind].token->GetBelow<Sprite>(Inactive::Include);
    const auto shown = token->GetBelow<Sprite>();
    if (own && shown) shown->image = own->image;
  }
}

// Shutting the board during a drag counts as letting go: a chain of three or more is still
// removed.
void PzMatch3::OnDisable() {
  KitPuzzle::OnDisable();
  if (std::exchange(startDrag, false)) EndDrag();
}

// The player's moves.

void PzMatch3::Pressed(Vec3, const Hit& hit) {
  Index index;
  if (!canClick || !rules || !IsCell(hit.GetNode(), index)) return;
  onClick.InvokeEvents();
  selectedObject = hit.GetNode();
  StartDrag(index);
}

// Notes the pressed cell for a swap, or starts a chain with the pressed token as its first link.
// canSelect is off while the chain is drawn and comes back in EndDrag, or after the refill.
void PzMatch3::StartDrag(Index index) {
  if (kind == MatchType::Swap) {
    if (!canSwap) return;
    indexOfDragged = index;
    dragging = true;
    indexToSwitchWith = {};
    startDrag = true;
    return;
  }
  // A refill may have left the cell empty.
  const Ref<Node> token = Grid(index).Token();
  if (!token || !canSelect) return;
  const int kind = TokenId(token);
  if (kind >= 0 && tokens[kind].isSpecial) return;
  canSelect = false;
  pressed = startDrag = true;
  connected.clear();
  Connect(index);
  if (token->ChildCount() > 0) {
    token->Child(0)->SetActive(true);
    aditives.Add(token->Child(0));
  }
  // Chain does not compare types, so switching off the other tokens' cells is what keeps the chain
  // to one kind.
  DissableDifferentTypeTokens(token->name);
}

// Calls PointerEnter only when the object under the pointer has changed and is a cell. Leaving a
// cell and coming back counts as a new entry, which Chain ignores for the last link.
void PzMatch3::Holding(Vec3 position) {
  if (!startDrag) return;
  const Ref<Node> over = HitAt(Camera::Main()->ScreenToWorld(position)).GetNode();
  if (over != selectedObject) {
    if (!pressed) PointerExit();
    Index index;
    if (IsCell(over, index)) PointerEnter(index);
  }
  selectedObject = over;
}

void PzMatch3::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!std::exchange(startDrag, false)) return;
  EndDrag();
}

void PzMatch3::PointerEnter(Index index) {
  if (kind == MatchType::Swap) {
    if (!dragging || index == indexOfDragged) return;
    dragging = canSwap = false;
    indexToSwitchWith = Match3Rules::SwapTarget(indexOfDragged, index);
    // Both cells hold a token, since swaps start only on a board at rest.
    swapping = {indexOfDragged, indexToSwitchWith};
    return Swap(true);
  }
  const int links = connected.Count();
  Connect(index);
  const Ref<Node> token = Grid(index).Token();
  // The chain is longer only if a link was added, so a step back or a refused link lights nothing.
  if (connected.Count() > links && token && token->ChildCount() > 0) {
    token->Child(0)->SetActive(true);
    aditives.Add(token->Child(0));
  }
}

void PzMatch3::PointerExit() {
  for (const Ref<Node>& highlight : aditives) {
    if (highlight) highlight->SetActive(false);
  }
  aditives.clear();
}

// Extends the chain or takes back its last link. Until the last line, connected still holds the
// chain from before the step, so the first link, which has nothing to join, draws no lightning.
void PzMatch3::Connect(Index index) {
  Match3Rules::Chain chain{connected};
  const Index last = connected.empty() ? index : connected.back();
  switch (chain.Extend(*rules, index, maxConnectionDistance)) {
    case Match3Rules::Chain::Step::Added:
      if (!connected.empty()) CreateLightning(Grid(last).cell, Grid(index).cell);
      break;
    case Match3Rules::Chain::Step::TookBackLast:
      // CreateLightning adds three strands for each join: four links have nine, and stepping back
      // leaves six.
      for (int k = 0; k < 3 && !lightnings.empty(); ++k) {
        if (lightnings.back()) lightnings.back()->DestroyNow();
        lightnings.pop_back();
      }
      if (!aditives.empty()) {
        if (aditives.back()) aditives.back()->SetActive(false);
        aditives.pop_back();
      }
      break;
    case Match3Rules::Chain::Step::Nothing:
      break;
  }
  connected = chain.links;
}

void PzMatch3::CreateLightning(const Ref<Node>& from, const Ref<Node>& to) {
  if (!lightningPremold) return;
  const Vec3 a = node->ToLocal(from->Position()), b = node->ToLocal(to->Position());
  const bool alongY = lightningSide.y != 0;
  // For an upright strand, choosing the reference by side lets the angle's sign be dropped. From
  // (0, 0) to (1, 1) the reference is (0, -1) and the angle 135, which lays the strand along the
  // join.
  const Vec2 reference = alongY ? Vec2(0, a.x > b.x ? 1 : -1) : Vec2(a.y > b.y ? 1 : -1, 0);
  const Vec2 way = Vec2(b - a);
  const float angle = std::abs(SignedAngle(reference, way));
  const Ref<Node> strand = lightningPremold->Clone(node);
  strand->SetLocalPosition(WithZ((Vec2(a) + Vec2(b)) / 2.0f, lightningPremold->LocalPosition().z));
  strand->SetLocalAngle(angle);
  Vec3 scale = strand->LocalScale();
  scale.y = Distance(Vec2(a), Vec2(b)) / lightningHeight;
  strand->SetLocalScale(scale);
  strand->SetActive(true);
  lightnings.Add(strand);
  for (const float shift : {0.1f, -0.1f}) {
    const Ref<Node> copy = strand->Clone(node);
    copy->SetLocalPosition(strand->LocalPosition() + WithZ(DirectionOf(angle) * shift, 0));
    copy->SetLocalAngle(angle + 180);
    copy->SetActive(true);
    lightnings.Add(copy);
  }
}

void PzMatch3::DissableDifferentTypeTokens(const std::string& name) {
  for (const List<MatchGrid>& row : grid) {
    for (const MatchGrid& cell : row) {
      const Ref<Node> token = cell.Token();
      if (!token || token->name == name) continue;
      core::SetTouchable(*cell.cell, false);
      cell.spriteFader->FadeOut(true);
    }
  }
}

void PzMatch3::EnableAllDissabledTokens() {
  for (const List<MatchGrid>& row : grid) {
    for (const MatchGrid& cell : row) {
      if (!cell.Token() || ColliderOn(cell.cell)) continue;
      core::SetTouchable(*cell.cell, true);
      cell.spriteFader->FadeIn(true);
    }
  }
}

// Ends either kind of drag. A swap that is already gliding is not disturbed by the reset, as it
// works from swapping. The next StartDrag clears connected.
void PzMatch3::EndDrag() {
  if (kind == MatchType::Swap) {
    dragging = false;
    indexOfDragged = indexToSwitchWith = {};
  } else {
    for (const Ref<Node>& strand : lightnings) {
      if (strand) strand->DestroyNow();
    }
    lightnings.clear();
    // This has to come before the chain is removed. A special token removed with it leaves an
    // empty cell, which is skipped here and would stay switched off.
    EnableAllDissabledTokens();
    if (connected.Count() >= 3) {
      DestroyConnected();
    } else {
      canSelect = true;
    }
  }
  pressed = false;
  PointerExit();
}

void PzMatch3::DestroyConnected() {
  const List<Index> specials = rules->BottomSpecialsBeside(connected);
  for (const Index special : specials) {
    LogWarning("Special {} {}", Grid(special).Token()->name, Grid(special).cell->name);
  }
  toRemove = connected;
  toRemove.insert(toRemove.end(), specials.begin(), specials.end());
  Remove();
}

}  // namespace game::kit
