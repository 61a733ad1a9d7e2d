/*
 * Keeps a ring-sorting board in two forms that must agree: a plain model of which ring lies on
 * which rod, and the scene nodes that the player drags. SetUp reads the model from the scene; from
 * then on a release asks the model first, and the nodes follow its answer. A press takes hold of a
 * ring, holding drags it, and the release lands it on another rod or glides it home. The index of
 * the held ring, -1 for none, ties these calls together, and disabling or skipping the puzzle
 * clears it.
 */
#include "game/level_puzzles/world_i/rings.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/level/zoom/zoom_zone_controller.h"

namespace game::world_i {
namespace {

// A layer mask with every bit set but the lowest, so that the probe under a dropped ring leaves
// out layer 0.
constexpr int kAllButDefaultLayer = ~1;
constexpr int kFirstOrder = 3;  // of the bottom ring's picture; each ring above takes two more
// Above the resting rings of a rod with up to eight places: the top one there has order 3 + 2 * 7
// = 17, its highlight 18.
constexpr int kHeldOrder = 20;

void HoldZoomZones(bool held) {
  if (level::ZoomZoneController::instance) level::ZoomZoneController::instance->SetMoving(held);
}

}  // namespace

RingStacks::RingStacks(List<int> capacities)
    : stacks(capacities.Count()), capacities(std::move(capacities)) {}

// For laying out the start: it tests neither the rod's number nor its room, and the rings of a rod
// must come from the bottom up.
void RingStacks::Stack(int ring, int rod) { stacks[rod].push_back(ring); }

int RingStacks::RodOf(int ring) const {
  for (int rod = 0; rod < static_cast<int>(stacks.size()); ++rod) {
    if (std::ranges::find(stacks[rod], ring) != stacks[rod].end()) return rod;
  }
  return -1;
}

// A ring that lies on no rod is no top ring; the test of `rod` must come first, as it is used as
// an index.
bool RingStacks::IsTop(int ring) const {
  const int rod = RodOf(ring);
  return rod >= 0 && stacks[rod].back() == ring;
}

// A refused move changes nothing. A rod of -1, the ring's own rod and a full rod are refused: with
// capacity 3, a rod of height 3 takes no more. An unknown ring fails IsTop, so `from` is not used
// as an index when it is -1.
bool RingStacks::Move(int ring, int rod) {
  const int from = RodOf(ring);
  if (!IsTop(ring) || rod < 0 || rod >= static_cast<int>(stacks.size()) || rod == from ||
      Height(rod) >= capacities[rod]) {
    return false;
  }
  stacks[from].pop_back();
  stacks[rod].push_back(ring);
  return true;
}

// `colours` is indexed by ring and `wanted` by rod. An empty rod passes, as it holds no wrong
// ring.
bool RingStacks::IsSolved(const List<CircleState>& colours, const List<CircleState>& wanted) const {
  for (int rod = 0; rod < static_cast<int>(stacks.size()); ++rod) {
    for (const int ring : stacks[rod]) {
      if (colours[ring] != wanted[rod]) return false;
    }
  }
  return true;
}

void CircleState_I_1::Describe(Type<CircleState_I_1>& type) {
  type.Fields(FIELD(circleState), FIELD(rodPosition))
      .Expects([](const CircleState_I_1&, Expectations& expect) { expect.Children(2); });
}

// The highlight lies one order above the picture, which is why neighbouring rings stand two orders
// apart.
void CircleState_I_1::SetOrder(int order) const {
  node->Child(0)->Get<Sprite>()->order = order;
  node->Child(1)->Get<Sprite>()->order = order + 1;
}

int CircleState_I_1::Order() const { return node->Child(0)->Get<Sprite>()->order; }

void Rod_Holder_I_1::Describe(Type<Rod_Holder_I_1>& type) {
  type.Fields(FIELD(target)).Operations(OPERATION(RefreshRod));
}

// Goes from the top down, so the first ring it meets is the top one: std::exchange gives false for
// that ring and true for those below. With four places and rings at heights 0 and 1, the upper
// ring becomes touchable with order 5 and the lower one untouchable with order 3. It reads the
// nodes, not the model, so a ring must have its new parent before this runs.
void Rod_Holder_I_1::RefreshRod() const {
  bool topFound = false;
  for (int height = Places() - 1; height >= 0; --height) {
    const Ref<Node> place = Place(height);
    if (place->ChildCount() == 0) continue;
    const Ref<CircleState_I_1> ring = place->Child(0)->Get<CircleState_I_1>();
    SetTouchable(*ring->node, !std::exchange(topFound, true));
    ring->SetOrder(kFirstOrder + 2 * height);
  }
}

Rod_MG_Controller_I_1::Rod_MG_Controller_I_1()
    : LevelPuzzle({.id = "Cell_I1_rings", .exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}

void Rod_MG_Controller_I_1::Describe(Type<Rod_MG_Controller_I_1>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(left_Holder), FIELD(center_Holder), FIELD(right_Holder), FIELD(rings),
              FIELD(border), FIELD(mg_finished))
      .Operations(OPERATION(MG_Finished), OPERATION(CheckGameFinished))
      .Expects([](const Rod_MG_Controller_I_1& self, Expectations& expect) {
        expect.NotEmpty("rings", self.rings);
        shell::Plays(expect,
                     {SoundItem::C2LockButton, SoundItem::G4TileSelect, SoundItem::G4Reset});
      });
}

// The rods' places, as content lays the rings in them, are the rules' start.
void Rod_MG_Controller_I_1::SetUp() {
  const List<Ref<Rod_Holder_I_1>> rods = Rods();
  List<int> capacities;
  for (const Ref<Rod_Holder_I_1>& rod : rods) capacities.Add(rod->Places());
  board = RingStacks(capacities);
  // The rings must fill a rod's places from the bottom without gaps, because the model knows a
  // ring's height just by its position in the stack, and Land picks the place from that height.
  // Each ring node found here must also be in `rings`, as its index is used at once.
  for (int rod = 0; rod < rods.Count(); ++rod) {
    for (int height = 0; height < rods[rod]->Places(); ++height) {
      const Ref<Node> place = rods[rod]->Place(height);
      if (place->ChildCount() == 0) continue;
      const int ring = IndexOfRing(place->Child(0));
      board.Stack(ring, rod);
      // The enum begins with None, so rod 0 becomes Left, rod 1 Center and rod 2 Right.
      rings[ring]->rodPosition = RodPosition(rod + 1);
    }
    rods[rod]->RefreshRod();
  }
}

int Rod_MG_Controller_I_1::IndexOfRing(const Ref<Node>& ringNode) const {
  for (int ring = 0; ring < rings.Count(); ++ring) {
    if (rings[ring]->node == ringNode) return ring;
  }
  return -1;
}

void Rod_MG_Controller_I_1::OnEnable() {
  LevelPuzzle::OnEnable();
  HoldZoomZones(false);
}

void Rod_MG_Controller_I_1::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  const int ring = core::IndexOfHit(rings, hit);
  // A second press while a ring is held is ignored, so `held` and the drag's home go on describing
  // the same ring.
  if (mg_finished || ring < 0 || held >= 0) return;
  BlockExit();
  held = ring;
  rings[ring]->ShowHighlight(true);
  currentSortId = rings[ring]->Order();
  drag.Grab(rings[ring]->node, position);
  PlaySound(SoundItem::C2LockButton);
}

void Rod_MG_Controller_I_1::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mg_finished || held < 0) return;
  // Whatever ends the hold must call RefreshRod, which gives back the order and the touch taken
  // here; Land, the end of Glide and PutBack do so.
  rings[held]->SetOrder(kHeldOrder);
  SetTouchable(*rings[held]->node, false);
  drag.Follow(position);
}

void Rod_MG_Controller_I_1::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) return;
  Log("Released: {} : {}", HitName(hit), BoolText(isClick));
  // Cleared before the outcome is known, so that a PutBack during the glide finds nothing held and
  // leaves the ring alone.
  const int ring = std::exchange(held, -1);
  if (ring >= 0) {
    // Outside the border the rod is -1, which is not the rod of a held ring and which Move
    // refuses, so the ring goes home. The ring's own rod is tested first because Move would refuse
    // it too, and that case has a sound of its own.
    const int rod = border->Contains(rings[ring]->node->Position()) ? RodUnder(hit) : -1;
    if (rod == board.RodOf(ring)) {
      SendBack(ring);
      PlaySound(SoundItem::G4TileSelect);
    } else if (board.Move(ring, rod)) {
      Land(ring, rod);
    } else {
      SendBack(ring);
    }
  }
  FreeExitSoon();
}

int Rod_MG_Controller_I_1::RodUnder(const Hit& releasedOn) const {
  if (!releasedOn) return -1;
  const Hit beneath = DropProbe(*releasedOn.GetNode(), kAllButDefaultLayer);
  const List<Ref<Rod_Holder_I_1>> rods = Rods();
  // When the probe finds nothing, the loop ends before its first round.
  for (int rod = 0; beneath && rod < rods.Count(); ++rod) {
    if (rods[rod]->target == beneath.GetNode()) return rod;
  }
  return -1;
}

// The rules have moved the ring already; the rods follow them, and the ring glides to its place.
void Rod_MG_Controller_I_1::Land(int ring, int rod) {
  const Ref<CircleState_I_1> moved = rings[ring];
  // The height already counts the moved ring: landing on two others makes it 3, and the ring takes
  // place 2.
  const Ref<Node> place = Rods()[rod]->Place(board.Height(rod) - 1);
  moved->node->SetParent(place);
  moved->rodPosition = RodPosition(rod + 1);
  moved->ShowHighlight(false);
  // Both rods change: the one it left has a new top ring to free, and the one it joined has a
  // covered ring to lock.
  for (const Ref<Rod_Holder_I_1>& each : Rods()) each->RefreshRod();
  Glide(ring, place->Position(), false);
  PlaySound(SoundItem::G4TileSelect);
}

void Rod_MG_Controller_I_1::WinCheck() { CheckGameFinished(); }

// A ring that is let go anywhere but on another rod with room for it goes back to where it was,
// and no close-up opens or shuts on the way.
void Rod_MG_Controller_I_1::SendBack(int ring) {
  Glide(ring, drag.Home(), true);
  PlaySound(SoundItem::G4Reset);
}

void Rod_MG_Controller_I_1::Glide(int ring, Vec3 target, bool holdingZoomZones) {
  const Ref<CircleState_I_1> moved = rings[ring];
  const int rod = board.RodOf(ring);
  if (holdingZoomZones) HoldZoomZones(true);
  // The rod is looked up before the glide and kept for its end. A ring on its way home stays as
  // Holding left it, in front and untouchable, until this callback refreshes the rod.
  MovePiece(moved->node, target, core::kGlideSeconds, core::Glide(moved->node),
            [this, moved, rod, holdingZoomZones] {
              moved->ShowHighlight(false);
              Rods()[rod]->RefreshRod();
              if (holdingZoomZones) HoldZoomZones(false);
            });
}

void Rod_MG_Controller_I_1::OnDisable() {
  LevelPuzzle::OnDisable();
  PutBack();
  // Lets go of the zoom zones here as well, whether or not a glide home has reached its callback.
  HoldZoomZones(false);
}

void Rod_MG_Controller_I_1::OnSkipped() {
  // Set first, so that the release of the interrupted drag returns early.
  mg_finished = true;
  PutBack();
}

// Jumps home without a glide. The model does not change during a hold, so RodOf still gives the
// rod that the ring was taken from. With nothing held it does nothing.
void Rod_MG_Controller_I_1::PutBack() {
  const int ring = std::exchange(held, -1);
  if (ring < 0) return;
  rings[ring]->node->SetPosition(drag.Home());
  rings[ring]->ShowHighlight(false);
  Rods()[board.RodOf(ring)]->RefreshRod();
}

void Rod_MG_Controller_I_1::CheckGameFinished() {
  List<CircleState> colours;
  for (const Ref<CircleState_I_1>& ring : rings) colours.Add(ring->circleState);
  // The wanted colours follow the order of Rods(): left, centre, right. A ring whose colour was
  // left at None fits no rod and keeps the board unsolved.
  const bool won =
      board.IsSolved(colours, {CircleState::Red, CircleState::Green, CircleState::Blue});
  Log("GAME FINISHED!!!! {}", BoolText(won));
  if (won) Win();
}

}  // namespace game::world_i
