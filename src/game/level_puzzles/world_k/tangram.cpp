#include "game/level_puzzles/world_k/tangram.h"

#include "engine/graphics/sprite.h"

namespace game::world_k {
namespace {

constexpr float kTurnDegrees = 45;
constexpr float kJudgeSeconds = 0.45f;  // from a drop to the test of the figure

constexpr PuzzleTraits kTangramTraits{.id = "Cell_K1_tangram",
                                      .exitDelay = kJudgeSeconds,
                                      .logs = kLogGameFinished,
                                      .winSound = SoundItem::K1MinigameWinning,
                                      .skipSound = SoundItem::K1MinigameWinning};

bool IsInside(const Collider& collider, Vec3 point) { return collider.Contains(Vec2(point)); }

}  // namespace

void Puzzle_Part_K_1::Describe(Type<Puzzle_Part_K_1>& type) {
  type.Fields(FIELD(disableCollider), FIELD(currentRotation))
      .Operations(OPERATION(SetRenderOrder), OPERATION(RotateObject));
}

void Puzzle_Part_K_1::OnStart() { currentRotation = node->Angle(); }

void Puzzle_Part_K_1::SetRenderOrder(int order) { node->Get<Sprite>()->order = order; }

void Puzzle_Part_K_1::RotateObject() {
  currentRotation -= kTurnDegrees;
  node->SetAngle(currentRotation);
}

TangramPuzzle::TangramPuzzle(PuzzleTraits traits, Play play) : LevelPuzzle(traits), play(play) {}

void TangramPuzzle::Describe(Type<TangramPuzzle>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(sourceBlocks), FIELD(figureCollider), FIELD(orderIndex), FIELD(layerMask),
              FIELD(offsetField), FIELD(mg_finished))
      .Operations(OPERATION(MGFinished), OPERATION(CheckGameFinished))
      .Expects([](const TangramPuzzle& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        if (self.play.tapTurns) shell::Plays(expect, {SoundItem::K1MinigameRotating});
      });
}

void TangramPuzzle::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mg_finished) return;
  const int piece = core::IndexOfHit(sourceBlocks, hit);
  if (piece < 0) return;
  if (play.blocksExit) BlockExit();
  tempBlock = sourceBlocks[piece];
  ++orderIndex;
  drag.Grab(tempBlock->node, position);
}

void TangramPuzzle::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mg_finished || !tempBlock) return;
  tempBlock->SetRenderOrder(orderIndex);
  drag.Follow(position);
  tempBlock->node->SetPosition(tempBlock->node->Position() + offsetField);
}

// The close-up is freed after a release even once the figure is made, so that it can be left.
void TangramPuzzle::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) {
    if (std::exchange(tempBlock, nullptr) && play.blocksExit) FreeExitSoon();
    return;
  }
  if (const Ref<Puzzle_Part_K_1> piece = std::exchange(tempBlock, nullptr)) {
    if (play.tapTurns && isClick) {
      piece->RotateObject();
      PlaySound(SoundItem::K1MinigameRotating);
    } else {
      Drop(*piece);
    }
    piece->SetRenderOrder(orderIndex);
  }
  if (play.blocksExit) FreeExitSoon();
}

// Inside the outline or the play area a piece stays; from anywhere else it glides back to where
// the drag began. Either way the figure is judged a while later.
void TangramPuzzle::Drop(Puzzle_Part_K_1& piece) {
  const Vec3 pivot = piece.node->Position();
  if (!IsInside(*figureCollider, pivot) && !IsInside(*node->Get<Collider>(), pivot)) {
    piece.disableCollider = false;
    const Ref<Node> moved = piece.node;
    MovePiece(moved, drag.Home(), core::kGlideSeconds, core::Glide(moved),
              [part = Ref<Puzzle_Part_K_1>(&piece)] {
                if (part->disableCollider) SetTouchable(*part->node, false);
              });
    if (play.tapTurns) PlaySound(SoundItem::C2LockButton);
  }
  PlaySound(SoundItem::C2LockButton);
  After(kJudgeSeconds, &TangramPuzzle::Judge);
}

// A judgement that falls due while the close-up is shut comes again a while after it opens, when
// its minigame is the current one.
void TangramPuzzle::Judge() {
  if (!node->IsActiveInHierarchy()) {
    judgeWhenEnabled = true;
    return;
  }
  CheckGameFinished();
}

void TangramPuzzle::OnEnable() {
  LevelPuzzle::OnEnable();
  if (std::exchange(judgeWhenEnabled, false)) After(kJudgeSeconds, &TangramPuzzle::Judge);
}

void TangramPuzzle::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
}

// A piece that is held as the close-up shuts goes back to where its drag began.
void TangramPuzzle::PutBack() {
  const Ref<Puzzle_Part_K_1> piece = std::exchange(tempBlock, nullptr);
  if (!piece) return;
  piece->node->SetPosition(drag.Home());
  piece->SetRenderOrder(orderIndex);
}

List<TangramRules::Piece> TangramPuzzle::Pieces() const {
  List<TangramRules::Piece> pieces;
  for (const Ref<Puzzle_Part_K_1>& piece : sourceBlocks) {
    pieces.Add({.pivot = Vec2(piece->node->Position()),
                .shape = piece->node->Get<Collider>()->WorldShape(),
                .blocks = (layerMask >> piece->node->layer & 1) != 0});
  }
  return pieces;
}

// A piece in the finger is not laid yet: its drop is judged in turn.
void TangramPuzzle::CheckGameFinished() {
  if (tempBlock) return;
  const List<TangramRules::Piece> pieces = Pieces();
  const Shape& outline = figureCollider->WorldShape();
  if (const int outside = TangramRules::FirstOutside(outline, pieces); outside >= 0) {
    return Log("Block {} :  je van figure", sourceBlocks[outside]->node->name);
  }
  Log("Svi blokovi su unutar figure !!!!");
  bool finished = true;
  for (int piece = 0; piece < pieces.Count() && finished; ++piece) {
    const List<int> overlapped = TangramRules::Overlapped(pieces, piece);
    for (const int other : overlapped) {
      Log("{} preklapa se sa  {}", sourceBlocks[piece]->node->name,
          sourceBlocks[other]->node->name);
    }
    finished = overlapped.empty();
  }
  Log("GAME FINISHED : {}", finished ? "True" : "False");
  if (finished) Win();
}

Puzzle_MG_Controller_K_1::Puzzle_MG_Controller_K_1()
    : TangramPuzzle(kTangramTraits, {.tapTurns = false, .blocksExit = true, .firstOrder = 14}) {}

Puzzle_MG_Controller_K_1_Figure3::Puzzle_MG_Controller_K_1_Figure3()
    : TangramPuzzle({.id = "",
                     .logs = kTangramTraits.logs,
                     .winSound = kTangramTraits.winSound,
                     .skipSound = kTangramTraits.skipSound},
                    {.tapTurns = true, .blocksExit = false, .firstOrder = 2}) {}

}  // namespace game::world_k
