/*
 * Lets goods be dragged from the table onto a balance and tilts its beam after each change. A drop
 * hides the table item and fills a free place of its kind on the pan; a tap on that place empties
 * it and shows the item again, found by its index in allBlocks. The weights live in pans, which
 * must be updated before CheckGameFinished starts a tilt from them. The win is tested when a tilt
 * ends, not when an item lands.
 */
#include "game/level_puzzles/world_f/crossbar.h"

#include "engine/graphics/sprite.h"

namespace game::world_f {
namespace {

constexpr float kDegreesPerWeight = 0.05f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kBehindTheItem = 0.1f;

}  // namespace

void Cell_F_4_Crosbar_SingleElement::Describe(Type<Cell_F_4_Crosbar_SingleElement>& type) {
  type.Fields(FIELD(weight), FIELD(itemType), FIELD(indexInList))
      .Operations(OPERATION(DisableMoving), OPERATION(EnableMoving), OPERATION(SetLayerOrder),
                  OPERATION(ReturnLayerOrder))
      .Expects(
          [](const Cell_F_4_Crosbar_SingleElement&, Expectations& expect) { expect.Children(1); });
}

void Cell_F_4_Crosbar_SingleElement::OnStart() {
  if (const auto sprite = node->Child(0)->Get<Sprite>()) baseOrder = sprite->order;
}

void Cell_F_4_Crosbar_SingleElement::SetLayerOrder(int order) {
  if (const auto sprite = node->Child(0)->Get<Sprite>()) sprite->order = order;
}

void Cell_F_4_CrossBar_TasElement::Describe(Type<Cell_F_4_CrossBar_TasElement>& type) {
  type.Fields(FIELD(is_active), FIELD(indexInMainList), FIELD(leftSide), FIELD(rightSide),
              FIELD(weight))
      .Operations(OPERATION(SetState), OPERATION(SetSide), OPERATION(SetIndex),
                  OPERATION(SetWeight));
}

// Sprite and touch go together, so an empty place neither shows nor takes the tap that would empty
// it.
void Cell_F_4_CrossBar_TasElement::SetState(bool state) {
  is_active = state;
  node->Get<Sprite>()->SetEnabled(state);
  SetTouchable(*node, state);
}

Cell_F_4_CrossBar_Controller::Cell_F_4_CrossBar_Controller()
    : LevelPuzzle({.exitDelay = 0.35f, .logs = {"GAME FINISHED!!!!", {}}, .skipDelay = 1}) {}

void Cell_F_4_CrossBar_Controller::Describe(Type<Cell_F_4_CrossBar_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(allBlocks), FIELD(crossBarObj), FIELD(camambertsLeft), FIELD(camambertsRight),
              FIELD(baguetteLeft), FIELD(baguetteRight), FIELD(macaronsLeft), FIELD(macaronsRight),
              FIELD(IgnoreMe), FIELD(leftSpot), FIELD(rightSpot),
              FIELD_AS("leftWeight", pans.leftWeight), FIELD_AS("rightWeight", pans.rightWeight),
              FIELD_AS("counter", pans.onPans), FIELD(canMoveAgain), FIELD(currentAngle))
      .Operations(OPERATION(EnableMove), OPERATION(CheckGameFinished))
      .Expects([](const Cell_F_4_CrossBar_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::F4MetalPlate, SoundItem::C2LockButton});
      });
}

void Cell_F_4_CrossBar_Controller::SetUp() {
  crossBarObj->SetLocalRotation(Quat());
  // A filled place remembers its item by this index alone, so allBlocks must keep its order during
  // play.
  for (int index = 0; index < allBlocks.Count(); ++index) allBlocks[index]->indexInList = index;
}

void Cell_F_4_CrossBar_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canMoveAgain || !hit) return;
  const Ref<Cell_F_4_Crosbar_SingleElement> item =
      hit.GetNode()->Get<Cell_F_4_Crosbar_SingleElement>();
  if (!item) return;
  BlockExit();
  // Holds off another grab until OnExitFreed, which follows from the FreeExitSoon of the release.
  canMoveAgain = false;
  tempBlock = item;
  drag.Grab(item->node, position);
}

void Cell_F_4_CrossBar_Controller::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (tempBlock) drag.Follow(position);
}

void Cell_F_4_CrossBar_Controller::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (const Ref<Cell_F_4_Crosbar_SingleElement> item = std::exchange(tempBlock, nullptr)) {
    // The probe runs while the item still lies where it was let go; CheckDrop then moves it home.
    // IgnoreMe is a layer mask, and ~ turns it into the layers that the drop does see.
    if (!isClick) CheckDrop(ProbeFrom(*item->node, ~IgnoreMe, kBehindTheItem));
  } else if (isClick && hit) {
    if (const auto place = hit.GetNode()->Get<Cell_F_4_CrossBar_TasElement>()) UnDrop(*place);
  }
  FreeExitSoon();
}

// A drop anywhere but on a pan, or on a pan with no place left for the item's kind, puts it back.
void Cell_F_4_CrossBar_Controller::CheckDrop(const Hit& hit) {
  const Ref<Node> item = drag.Held();
  Log("CheckDrop: {}", HitName(hit));
  const auto& goods = *item->Get<Cell_F_4_Crosbar_SingleElement>();
  const bool left = HitNameHas(hit, leftSpot), right = HitNameHas(hit, rightSpot);
  // These calls do the placing as well as the test. A full left pan ends the matter: the right one
  // is tried only when the left was not hit.
  const bool placed = (left && TurnOnElementOnLeftWeight(goods.itemType)) ||
                      (!left && right && TurnOnElementOnRightWeight(goods.itemType));
  // A placed item goes home too, hidden, so that it is back on the table when UnDrop shows it.
  item->SetPosition(drag.Home());
  if (!placed) return;
  item->SetActive(false);
  PlaySound(SoundItem::F4MetalPlate);
}

List<Ref<Cell_F_4_CrossBar_TasElement>> Cell_F_4_CrossBar_Controller::PlacesOf(ItemType itemType,
                                                                               bool left) const {
  constexpr int kCamemberts = 2, kBaguettes = 1, kMacarons = 4;
  // Uses at most that many places and copes with a shorter list: four macaron places from a list
  // of three gives three.
  const auto first = [](const List<Ref<Cell_F_4_CrossBar_TasElement>>& places, int count) {
    return List<Ref<Cell_F_4_CrossBar_TasElement>>(
        places.begin(), places.begin() + std::min(count, places.Count()));
  };
  switch (itemType) {
    case ItemType::Camambert:
      return first(left ? camambertsLeft : camambertsRight, kCamemberts);
    case ItemType::Baguette:
      return first(left ? baguetteLeft : baguetteRight, kBaguettes);
    case ItemType::Macaron:
      return first(left ? macaronsLeft : macaronsRight, kMacarons);
    case ItemType::None:
      break;
  }
  return {};
}

bool Cell_F_4_CrossBar_Controller::PutOnPan(ItemType itemType, bool left) {
  Ref<Cell_F_4_CrossBar_TasElement> free;
  for (const Ref<Cell_F_4_CrossBar_TasElement>& place : PlacesOf(itemType, left)) {
    if (!place->is_active) {
      free = place;
      break;
    }
  }
  if (!free) return false;
  // The item is read from the drag, so this works only while the drag still holds the dropped
  // item.
  const auto& goods = *drag.Held()->Get<Cell_F_4_Crosbar_SingleElement>();
  pans.Put(goods.weight, left);
  CheckGameFinished();
  free->SetState(true);
  free->SetIndex(goods.indexInList);
  free->SetSide(left);
  free->SetWeight(goods.weight);
  return true;
}

void Cell_F_4_CrossBar_Controller::UnDrop(Cell_F_4_CrossBar_TasElement& place) {
  const int index = place.indexInMainList;
  place.SetState(false);
  // Takes off the weight and side that PutOnPan stored in the place. A place whose side was never
  // set has added nothing, so the pans are left alone.
  if (place.leftSide || place.rightSide) pans.TakeBack(place.weight, place.leftSide);
  if (index >= 0 && index < allBlocks.Count()) allBlocks[index]->node->SetActive(true);
  PlaySound(SoundItem::C2LockButton);
  CheckGameFinished();
}

// A tilt that starts while another runs goes from where the last one ended; both turn the beam.
void Cell_F_4_CrossBar_Controller::CheckGameFinished() {
  const float difference =
      static_cast<float>(std::abs(pans.leftWeight - pans.rightWeight)) * kDegreesPerWeight;
  // A heavier left pan gives a positive angle: 300 against 100 is 200 * 0.05, or 10 degrees, and
  // the reverse is -10. Equal pans aim for level.
  targetAngle = pans.rightWeight < pans.leftWeight ? difference : -difference;
  ++tilts;
  Start(LerpCrossweight(currentAngle, targetAngle, kTiltSeconds));
}

// Stops one frame short of its end, as the beam always has.
Routine Cell_F_4_CrossBar_Controller::LerpCrossweight(float startAngle, float endAngle,
                                                      float time) {
  float angle = startAngle;
  for (float elapsed = 0; elapsed < time; elapsed += DeltaTime()) {
    // With frames of 0.125 seconds, a tilt from 0 to 10 over 0.5 seconds sets 0, 2.5, 5 and 7.5.
    // EndTilt gets the 7.5, and the next tilt starts from there.
    angle = startAngle + (endAngle - startAngle) * elapsed / time;
    crossBarObj->SetLocalAngle(angle);
    co_await EndOfFrame();
  }
  EndTilt(angle);
}

void Cell_F_4_CrossBar_Controller::EndTilt(float angle) {
  currentAngle = angle;
  // OnEnable calls this with no tilt running, so the count is kept from going below 0.
  tilts = std::max(0, tilts - 1);
  // Judges the pans as they are now, not as they were when this tilt began.
  if (pans.IsSolved(allBlocks.Count())) Win();
}

void Cell_F_4_CrossBar_Controller::OnEnable() {
  LevelPuzzle::OnEnable();
  // Clearing the flag makes the put-off test run once, not at every later opening.
  if (std::exchange(testWhenEnabled, false)) EndTilt(currentAngle);
}

// A close-up shut during a tilt leaves the beam where the tilt was going, to be tested on return.
void Cell_F_4_CrossBar_Controller::OnDisable() {
  LevelPuzzle::OnDisable();
  // An item in hand when the close-up shuts gets no release to send it home, so it is put back
  // here.
  if (const Ref<Cell_F_4_Crosbar_SingleElement> item = std::exchange(tempBlock, nullptr)) {
    item->node->SetPosition(drag.Home());
  }
  if (tilts == 0) return;
  tilts = 0;
  crossBarObj->SetLocalAngle(targetAngle);
  currentAngle = targetAngle;
  testWhenEnabled = true;
}

}  // namespace game::world_f
