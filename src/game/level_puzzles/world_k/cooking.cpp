/*
 * Runs a drag puzzle in which a press picks a part, holding moves it and the release settles it in
 * Click or Drop, after which Tail gives back its drawing order. Food goes from the board, where
 * the knife marks it chopped, into the pot's list; a matching list enables the knob, and a tap on
 * the knob marks the soup as cooked. Only a spoon picked up after that fills and serves, and its
 * second serving wins. The parts reach the controller through _instance, so SetUp must have run
 * before they glide or serve.
 */
#include "game/level_puzzles/world_k/cooking.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/level/reactions/reaction_controller.h"

namespace game::world_k {
namespace {

using Kind = FoodFieldType;

constexpr float kStartPosDelay = 0.5f;    // seconds from the start until a part notes its place
constexpr float kOrderCheckDelay = 0.5f;  // from an ingredient's drop in the pot to the recipe test
constexpr float kSpicesOrderDelay = 0.25f;
constexpr float kKnobTurnSeconds = 1;
constexpr float kFreeAfterWinSeconds = 0.1f;
constexpr int kHeldOrder = 10, kResetOrder = 2, kNoOrder = 5;
constexpr const char* kResetButton = "ResetButton";
constexpr const char* kSecondPlate = "DropSpotForPlate_2";
constexpr std::string_view kSpices = "K.2.ZZ-Spices";  // its order comes back a moment later

constexpr const char* kReactions[] = {
    "vegetables_chopped", "sausages_chopped",      "eggs_chopped",  "vegetables_cooked",
    "sausages_cooked",    "eggs_cooked",           "enable_knob",   "cooking_started",
    "spoon_empty_1",      "spoon_empty_1_plate_2", "spoon_empty_2", "spoon_empty_2_plate_2"};

// The reactions that the room hears of each ingredient, once chopped and once cooked.
struct IngredientReactions {
  Kind kind;
  const char* chopped;
  const char* cooked;
};
constexpr IngredientReactions kIngredients[] = {
    {Kind::Vegetables, "vegetables_chopped", "vegetables_cooked"},
    {Kind::Sausage, "sausages_chopped", "sausages_cooked"},
    {Kind::Eggs, "eggs_chopped", "eggs_cooked"}};

// Null for a kind without reactions of its own, such as Spices, so callers test the result and
// stay silent for it.
const IngredientReactions* ReactionsOf(Kind kind) {
  for (const IngredientReactions& ingredient : kIngredients) {
    if (ingredient.kind == kind) return &ingredient;
  }
  return nullptr;
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

Ref<FoodField_K_2> PartOf(const Hit& hit) { return hit.Get<FoodField_K_2>(); }

}  // namespace

void FoodField_K_2::Describe(Type<FoodField_K_2>& type) {
  type.Fields(FIELD(foodFieldType), FIELD(foodInsideType), FIELD(disableCollider),
              FIELD(foodChoped), FIELD(emptyField), FIELD(startPos), FIELD(objForAnim),
              FIELD(spoonFull), FIELD(spoonEmptyCounter))
      .Operations(OPERATION(MoveToPosition), OPERATION(MoveToPositionFinal),
                  OPERATION(SetRenderOrderWithDelay), OPERATION(RotateObject),
                  OPERATION(PlayErrorAnim), OPERATION(GetStartPos));
}

// Reset puts the part back at startPos, which holds no measured place until this half second has
// passed.
void FoodField_K_2::OnStart() { After(kStartPosDelay, &FoodField_K_2::GetStartPos); }

void FoodField_K_2::GetStartPos() { startPos = node->LocalPosition(); }

Ref<Sprite> FoodField_K_2::Look(int child) const {
  return child < node->ChildCount() ? node->Child(child)->Get<Sprite>() : nullptr;
}

// The first child with a sprite decides, and a part without one reports 5. SetRenderOrder writes
// to both children, so a change of look keeps the order.
int FoodField_K_2::GetRenderOrder() const {
  for (int child : {0, 1}) {
    if (const Ref<Sprite> look = Look(child)) return look->order;
  }
  return kNoOrder;
}

void FoodField_K_2::SetRenderOrder(int order) {
  for (int child : {0, 1}) {
    if (const Ref<Sprite> look = Look(child)) look->order = order;
  }
}

void FoodField_K_2::SetRenderOrderWithDelay(int order, float seconds) {
  After(seconds, [this, order] { SetRenderOrder(order); });
}

void FoodField_K_2::MoveToPosition(Vec3 position) {
  FoodMGController_K_2::_instance->Glide(*this, position, false);
}

void FoodField_K_2::MoveToPositionFinal(Vec3 position) {
  FoodMGController_K_2::_instance->Glide(*this, position, true);
}

// The cancel makes a second turn restart the wait: turned at 0 and again at 0.6 seconds, the part
// stands upright at 1.6 and not at 1.
void FoodField_K_2::RotateObject() {
  node->SetLocalAngle(-90);
  Cancel(&FoodField_K_2::TurnUpright);
  After(kKnobTurnSeconds, &FoodField_K_2::TurnUpright);
}

void FoodField_K_2::TurnUpright() { node->SetLocalAngle(0); }

void FoodField_K_2::PlayErrorAnim() {
  if (objForAnim) Start(BlinkError(objForAnim));
}

void FoodField_K_2::ShowLook(bool other) {
  // Reset calls this for every kind of part, so one with fewer than two children simply keeps what
  // it shows.
  if (node->ChildCount() < 2) return;
  node->Child(0)->SetActive(!other);
  node->Child(1)->SetActive(other);
}

void FoodField_K_2::Reset() {
  ShowLook(false);
  spoonFull = false;
  spoonEmptyCounter = 0;
  SetRenderOrder(kResetOrder);
  foodChoped = false;
  node->SetLocalPosition(startPos);
  // What follows the common steps differs by kind: plates are hidden until something shows them
  // again, while ingredients come back into view.
  switch (foodFieldType) {
    case Kind::Plate:
      node->SetActive(false);
      break;
    case Kind::Sausage:
    case Kind::Eggs:
    case Kind::Vegetables:
      node->SetActive(true);
      break;
    case Kind::Knob:
      TurnUpright();
      SetTouchable(*node, true);
      break;
    case Kind::Spices:
      // DropIngredient turns unchopped food away from the pot, and spices are never meant for the
      // knife, so they count as chopped from the start.
      foodChoped = true;
      break;
    default:
      break;
  }
}

void FoodField_K_2::SpoonFull() {
  // Holding calls this for as long as the spoon is over the pot; the guard lets the look and the
  // sound change once per filling.
  if (spoonFull) return;
  spoonFull = true;
  ShowLook(true);
  PlaySound(SoundItem::C2LockButton);
}

// The second serving wins, whichever plate takes it, before its own sound.
void FoodField_K_2::SpoonEmpty(int plate) {
  if (!spoonFull) return;
  spoonFull = false;
  ShowLook(false);
  // The counter is 0 at the first serving and 1 at the second. Plate 2 and then plate 1 raise
  // "spoon_empty_1_plate_2" and "spoon_empty_2", and the latter wins.
  if (spoonEmptyCounter != 0) {
    level::RaiseReaction(plate == 2 ? "spoon_empty_2_plate_2" : "spoon_empty_2");
    FoodMGController_K_2::_instance->MgFinished();
  } else {
    level::RaiseReaction(plate == 2 ? "spoon_empty_1_plate_2" : "spoon_empty_1");
    ++spoonEmptyCounter;
  }
  PlaySound(SoundItem::C2LockButton);
}

void CookingField_K_2::Describe(Type<CookingField_K_2>& type) {
  type.Fields(FIELD(foodFieldType), FIELD(foodList), FIELD(correctFoodOrder), FIELD(soupCooked));
}

// A repeat leaves the order alone: Eggs, Spices, Eggs is kept as Eggs, Spices.
void CookingField_K_2::AddFoodInList(FoodFieldType kind) {
  if (!foodList.Contains(kind)) foodList.Add(kind);
}

// Kinds, order and length must all match, so one ingredient put in too early keeps this false
// until Reset clears the list.
bool CookingField_K_2::IsIngerdientsOrderCorrect() const { return foodList == correctFoodOrder; }

FoodMGController_K_2::FoodMGController_K_2()
    : LevelPuzzle({.id = "Cell_K2_pot", .exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}

void FoodMGController_K_2::Describe(Type<FoodMGController_K_2>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(placeForChoping), FIELD(cookingFieldDropSpot), FIELD(layerMask),
              FIELD(allBlocks), FIELD(ingredientsInPot), FIELD(potFull), FIELD(potHalfFull),
              FIELD(plateFull), FIELD(plateHalfFull), FIELD(plateFull_2), FIELD(plateHalfFull_2),
              FIELD(resetButton), FIELD(knobButton), FIELD(choppingPlace), FIELD(mg_finished),
              FIELD(spoonSelected), FIELD(knobEnabled))
      .Operations(OPERATION(CheckIngradientsOrder), OPERATION(ResetMG), OPERATION(MgFinished))
      .Expects([](const FoodMGController_K_2&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::C2LockButton});
        for (const char* reaction : kReactions) expect.Offers(level::kReactionIds, reaction);
        expect.Below(kResetButton);
      });
}

void FoodMGController_K_2::SetUp() { _instance = this; }

// Fixed parts can still be pressed, which lets the knob be tapped, but Holding and Released leave
// them in place.
bool FoodMGController_K_2::IsFixed(const FoodField_K_2& part) const {
  const Kind kind = part.foodFieldType;
  return kind == Kind::PlaceForChopping || kind == Kind::CookingField || kind == Kind::Knob ||
         kind == Kind::Plate;
}

void FoodMGController_K_2::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (mg_finished || !hit) return;
  if (const Ref<FoodField_K_2> part = PartOf(hit)) {
    BlockExit();
    tempBlock = part;
    // Noted before Holding raises the part to 10, so that Tail or OnDisable can give the old order
    // back.
    currentLayerIndex = part->GetRenderOrder();
    drag.Grab(part->node, position);
    // Before the soup is cooked the spoon can be dragged but neither fills nor serves. Once set,
    // the flag stays until ResetMG.
    if (part->foodFieldType == Kind::Spoon && cookingFieldDropSpot->soupCooked) {
      spoonSelected = true;
    }
    PlaySound(SoundItem::C2LockButton);
  }
  Log("pressed: {} : {}", HitName(hit), isAnimationActive ? "True" : "False");
}

void FoodMGController_K_2::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (mg_finished || !tempBlock || IsFixed(*tempBlock)) return;
  tempBlock->SetRenderOrder(kHeldOrder);
  drag.Follow(position);
  if (spoonSelected && tempBlock->foodFieldType == Kind::Spoon) ServeWithSpoon(*tempBlock);
}

void FoodMGController_K_2::ServeWithSpoon(FoodField_K_2& held) {
  // The cast starts from the spoon's own place and not from the finger, so what lies under the
  // spoon counts. It relies on allBlocks having the spoon at index 3.
  const Ref<FoodField_K_2> spoon = allBlocks[3];
  const Hit under =
      CastRay(Vec2(spoon->node->Position()), Vec2(), kUnlimited, {.layerMask = layerMask});
  const Ref<CookingField_K_2> field = under.Get<CookingField_K_2>();
  if (!field) return;
  if (field->foodFieldType == Kind::CookingField) {
    held.SpoonFull();
  } else if (field->foodFieldType == Kind::Plate) {
    // The name of the hit tells the plates apart: one without "DropSpotForPlate_2" counts as plate
    // 1.
    held.SpoonEmpty(HitNameHas(under, kSecondPlate) ? 2 : 1);
  }
}

void FoodMGController_K_2::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (mg_finished) return;
  if (isClick) {
    Log("Released click:  {}", HitName(hit));
    if (!hit) return;
    Click(hit);
  } else if (tempBlock && !IsFixed(*tempBlock)) {
    Drop(*tempBlock, position);
  } else {
    // Nothing was dragged, so there is no drawing order to give back and only the exit is freed.
    return FreeExitSoon();
  }
  Tail();
}

void FoodMGController_K_2::Click(const Hit& hit) {
  // ResetMG empties tempBlock, so the Tail that follows in Released finds no part to reorder and
  // just frees the exit.
  if (HitName(hit) == kResetButton) return ResetMG();
  const Ref<FoodField_K_2> part = PartOf(hit);
  if (!part) return;
  if (part->foodFieldType == Kind::Knob) {
    if (knobEnabled) {
      level::RaiseReaction("cooking_started");
      cookingFieldDropSpot->soupCooked = true;
    } else {
      part->PlayErrorAnim();
    }
  } else if (tempBlock) {
    // Holding may have shifted the part a little even during a tap, so it glides back to where the
    // press found it.
    GlideBack(*tempBlock);
  }
}

void FoodMGController_K_2::Drop(FoodField_K_2& held, Vec3 position) {
  // The controller's own collider bounds the play area; a part let go outside it returns home
  // whatever its kind.
  if (!node->Get<Collider>()->Contains(Vec2(held.node->Position()))) {
    GlideBack(held);
    PlaySound(SoundItem::C2LockButton);
  } else if (held.foodFieldType == Kind::Spoon) {
    // Filling and serving happen during the drag, in ServeWithSpoon, so letting go of the spoon
    // only sends it home.
    GlideBack(held);
  } else if (held.foodFieldType == Kind::Knife) {
    // The knife needs no aim: dropped anywhere inside the play area, it chops what lies on the
    // board. Food already chopped is passed over, so its reaction is raised once.
    if (blockOnWood && placeForChoping->foodInsideType != Kind::None && !blockOnWood->foodChoped) {
      blockOnWood->foodChoped = true;
      if (const IngredientReactions* ingredient = ReactionsOf(placeForChoping->foodInsideType)) {
        level::RaiseReaction(ingredient->chopped);
      }
    }
    GlideBack(held);
  } else {
    DropIngredient(held, position);
  }
}

// An ingredient goes onto a free chopping board, or chopped into the pot, or stays where it lies.
// Only the ingredient that lay on the board leaves it empty as it goes.
void FoodMGController_K_2::DropIngredient(FoodField_K_2& held, Vec3 position) {
  const Hit under =
      CastRay(Vec2(core::FingerAt(position)), Vec2(), kUnlimited, {.layerMask = layerMask});
  const Ref<FoodField_K_2> board = PartOf(under);
  const Ref<CookingField_K_2> pot = under.Get<CookingField_K_2>();
  const bool wasOnBoard = blockOnWood == Ref<FoodField_K_2>(&held);
  if (board && board->foodFieldType == Kind::PlaceForChopping) {
    // This also meets the ingredient lifted from this very board, which still counts as taken; its
    // glide home ends at its place on the board.
    if (!board->emptyField) return GlideBack(held);
    board->emptyField = false;
    board->foodInsideType = held.foodFieldType;
    // Only x and y come from choppingPlace; the ingredient keeps its own depth.
    held.node->SetLocalPosition(WithZ(Vec2(choppingPlace), held.node->LocalPosition().z));
    blockOnWood = &held;
    PlaySound(SoundItem::C2LockButton);
  } else if (pot && pot->foodFieldType == Kind::CookingField) {
    if (!held.foodChoped) return GlideBack(held);
    if (const IngredientReactions* ingredient = ReactionsOf(held.foodFieldType)) {
      level::RaiseReaction(ingredient->cooked);
    }
    // Spices go home after use and can be dropped in again, which the pot's list ignores as a
    // repeat.
    if (held.foodFieldType == Kind::Spices) {
      GlideBack(held);
      PlaySound(SoundItem::C2LockButton);
    }
    pot->AddFoodInList(held.foodFieldType);
    // The test reads the list as it stands half a second later, so another drop made in the
    // meantime already counts in it.
    After(kOrderCheckDelay, &FoodMGController_K_2::CheckIngradientsOrder);
    if (wasOnBoard) ClearBoard();
  } else {
    if (wasOnBoard) ClearBoard();
    PlaySound(SoundItem::C2LockButton);
  }
}

// The three change together, because the knife looks at both foodInsideType and blockOnWood, and
// the next drop at emptyField.
void FoodMGController_K_2::ClearBoard() {
  placeForChoping->emptyField = true;
  placeForChoping->foodInsideType = Kind::None;
  blockOnWood = nullptr;
}

void FoodMGController_K_2::Tail() {
  // Taking the part out of tempBlock as it is read ends the drag, so a later release cannot handle
  // it a second time.
  if (const Ref<FoodField_K_2> held = std::exchange(tempBlock, nullptr)) {
    if (held->node->name.find(kSpices) != std::string::npos) {
      held->SetRenderOrderWithDelay(currentLayerIndex, kSpicesOrderDelay);
    } else {
      held->SetRenderOrder(currentLayerIndex);
    }
  }
  FreeExitSoon();
}

void FoodMGController_K_2::CheckIngradientsOrder() {
  if (!cookingFieldDropSpot->IsIngerdientsOrderCorrect()) return;
  knobEnabled = true;
  level::RaiseReaction("enable_knob");
}

void FoodMGController_K_2::ResetMG() {
  Log("Reset button clicked");
  cookingFieldDropSpot->soupCooked = false;
  cookingFieldDropSpot->Reset();
  spoonSelected = false;
  knobEnabled = false;
  // Let go before the parts are laid back, so that the release of this tap does not touch the
  // order Reset gives them.
  tempBlock = nullptr;
  // FoodField_K_2::Reset leaves the board's own flags alone, so they are cleared here.
  ClearBoard();
  for (const Ref<FoodField_K_2>& part : allBlocks) part->Reset();
  if (ingredientsInPot) {
    for (int child = 0; child < ingredientsInPot->ChildCount(); ++child) {
      ingredientsInPot->Child(child)->SetActive(false);
    }
  }
  SetShown(potFull, true);
  for (const Ref<Node>& look :
       {potHalfFull, plateFull, plateHalfFull, plateFull_2, plateHalfFull_2}) {
    SetShown(look, false);
  }
  if (knobButton) knobButton->SetLocalAngle(0);
  PlaySound(SoundItem::C2LockButton);
}

void FoodMGController_K_2::Glide(FoodField_K_2& part, Vec3 target, bool colliderStaysOff) {
  part.disableCollider = colliderStaysOff;
  const Ref<Node> moved = part.node;
  MovePiece(moved, target, core::kGlideSeconds, core::Glide(moved),
            [field = Ref<FoodField_K_2>(&part)] {
              // Read at landing, not at the start: if an ordinary glide follows a final one before
              // it lands, the flag is false again and the collider stays on.
              if (field->disableCollider) SetTouchable(*field->node, false);
            });
}

// It may be won in the middle of a drag, whose release then finds it over.
void FoodMGController_K_2::OnWon() {
  mg_finished = true;
  // With mg_finished set, Released returns early, so the spoon still under the finger has to be
  // sent home here.
  if (tempBlock) GlideBack(*tempBlock);
  isAnimationActive = false;
  // Drops a call that is already waiting, so that one is left, 0.1 seconds after the win.
  Cancel(&LevelPuzzle::EnableExitZZ);
  After(kFreeAfterWinSeconds, &LevelPuzzle::EnableExitZZ);
  SetShown(resetButton, false);
}

void FoodMGController_K_2::OnSkipped() {
  mg_finished = true;
  for (const Ref<Node>& look : {potFull, potHalfFull, ingredientsInPot, resetButton}) {
    SetShown(look, false);
  }
}

// A part that is held as the close-up shuts goes back to where its drag began.
void FoodMGController_K_2::OnDisable() {
  LevelPuzzle::OnDisable();
  if (const Ref<FoodField_K_2> held = std::exchange(tempBlock, nullptr)) {
    // Set at once instead of gliding, as the close-up is shutting. A fixed part was never moved
    // and needs only its order back.
    if (!IsFixed(*held)) held->node->SetPosition(drag.Home());
    held->SetRenderOrder(currentLayerIndex);
  }
}

}  // namespace game::world_k
