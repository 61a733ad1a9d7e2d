/*
 * Passes rotation between touching gears and lets the player move gears from screw to screw. Each
 * PzCogGear lists the gears it touches and may take one that rotates as its driver;
 * TellNeighboursRotationObject spreads the drive outwards and TellNeighboursRemoveObject takes it
 * back along the same links. PzCogGearController drags a gear, flies it to the screw it is
 * released on, and back if it cannot stay there. CheckForTime then repeats ChekStats over the
 * gears, which settles their state and graphics. A win comes from a gear with rotateWinCondition
 * or from CheckWin over all gears.
 */
#include "game/puzzles/drag/cog_gears.h"

#include "engine/graphics/camera.h"
#include "engine/physics/body.h"

namespace game::kit {

namespace {

// Contacts are told apart by this node name: a gear's middle counts towards innerA, while a gear
// itself counts towards outerA.
constexpr std::string_view kMiddle = "colliderHelper";

}  // namespace

void PzCogGear::Describe(Type<PzCogGear>& type) {
  type.Base<MiniGameInputController>()
      .Fields(FIELD(isRotating), FIELD(isPlaced), FIELD(isTouchingOutter), FIELD(isTouchingInner),
              FIELD(isMoving), FIELD(mainScript), FIELD(neverMoves), FIELD(alwaysRotates),
              FIELD(waver), FIELD(rotationGiver), FIELD(rotationGiverScript),
              FIELD(rotationGraphic), FIELD(staticGraphic), FIELD(rotateWinCondition),
              FIELD(innerA), FIELD(outerA))
      .Operations(OPERATION(NewStart), OPERATION(CheckIfNeighbourRotating),
                  OPERATION(TellNeighboursRotationObject), OPERATION(TellNeighboursRemoveObject),
                  OPERATION(ChekStats), OPERATION(SwitchRotStat))
      .Expects([](const PzCogGear& self, Expectations& expect) {
        expect.Below(kMiddle);
        expect.Children(self.rotationGraphic.Get(), 1);
      });
}

void PzCogGear::OnStart() { NewStart(); }

void PzCogGear::NewStart() {
  if (alwaysRotates) isRotating = true;
  // A driver may be given as a node alone; TakeDrive completes the link with its script.
  if (rotationGiver) {
    if (const auto driver = rotationGiver->Get<PzCogGear>()) TakeDrive(*driver);
  }
}

void PzCogGear::TakeDrive(PzCogGear& driver) {
  rotationGiver = driver.node;
  rotationGiverScript = &driver;
  // Meshing gears turn opposite ways: a driver with an angle of 30 gives this gear -30, and the
  // next one 30 again.
  if (waver && driver.waver) waver->addAngle = -driver.waver->addAngle;
  isRotating = true;
}

// Leaves isRotating as it is, so a caller that wants the gear to stop clears that as well.
void PzCogGear::LoseDrive() {
  rotationGiver = nullptr;
  rotationGiverScript = nullptr;
}

// Climbs from `other` to the root, so the gear itself and anything below it count as its own, its
// middle included.
bool PzCogGear::IsOwn(const Node& other) const {
  for (const Node* at = &other; at; at = at->Parent().Get()) {
    if (at == node) return true;
  }
  return false;
}

// Holds only while this gear is moving and the other sits on a screw, so innerA tells whether a
// moving gear lies over the middle of a placed one.
bool PzCogGear::IsPlacedMiddle(const Node& other) const {
  if (IsOwn(other) || other.name != kMiddle || !isMoving || !other.Parent()) return false;
  const auto gear = other.Parent()->Get<PzCogGear>();
  return gear && gear->isPlaced;
}

void PzCogGear::OnContactEnter(const Contact& contact) {
  if (!contact.other) return;
  const Node& other = *contact.other->node;
  if (IsPlacedMiddle(other)) ++innerA;
  // Only another gear's teeth count: a screw or the frame has no body, and a body may be no gear.
  if (IsOwn(other) || !other.Get<Body>()) return;
  const auto gear = other.Get<PzCogGear>();
  if (!gear) return;
  ++outerA;
  neighbours.Add(gear);
  // The gear first tries to take a drive from its neighbours, then offers its own to them, so a
  // contact works whichever of the two was turning.
  CheckIfNeighbourRotating();
  TellNeighboursRotationObject();
  CheckIfNeighbourRotating();
}

void PzCogGear::OnContactExit(const Contact& contact) {
  if (!contact.other) return;
  const Node& other = *contact.other->node;
  // A middle met before isMoving was set is not counted on entry but is on exit, so the count can
  // fall below 0 and is brought back.
  if (IsPlacedMiddle(other) && (--innerA < 0 || outerA == 0)) innerA = 0;
  if (IsOwn(other) || !other.Get<Body>()) return;
  const auto gear = other.Get<PzCogGear>();
  if (!gear) return;
  // Gears driven by this one are not told here; their next ChekStats sees that it has stopped and
  // drops the link.
  if (rotationGiver && rotationGiver.Get() == &other) {
    Log("Rotation giver je izasao iz triggera pa zato null");
    isRotating = false;
    LoseDrive();
  }
  --outerA;
  neighbours.Remove(gear);
}

void PzCogGear::CheckIfNeighbourRotating() {
  // A gear that has a driver keeps it; otherwise the first rotating neighbour in the list becomes
  // the driver.
  if (!isPlaced || rotationGiver || alwaysRotates) return;
  for (const Ref<PzCogGear>& neighbour : neighbours) {
    if (!neighbour || !neighbour->isRotating) continue;
    TakeDrive(*neighbour);
    ChekStats();
    TellNeighboursRotationObject();
    return;
  }
}

// A gear is marked as rotating before it passes the drive on, which ends the recursion even in a
// ring: A drives B, B drives C, and C finds both others already turning.
void PzCogGear::TellNeighboursRotationObject() {
  if (!isRotating) return;
  // By index, since a neighbour's neighbours may be this gear's too.
  for (int index = 0; index < neighbours.Count(); ++index) {
    const Ref<PzCogGear> neighbour = neighbours[index];
    if (!neighbour || !neighbour->isPlaced || neighbour->isRotating || neighbour->rotationGiver)
      continue;
    neighbour->TakeDrive(*this);
    neighbour->TellNeighboursRotationObject();
  }
}

// Follows only links that start at this gear, so a neighbour with another driver keeps turning.
// Each link is cut before the recursion goes on, so none is followed twice.
void PzCogGear::TellNeighboursRemoveObject() {
  for (int index = 0; index < neighbours.Count(); ++index) {
    const Ref<PzCogGear> neighbour = neighbours[index];
    if (!neighbour || !neighbour->isPlaced || !neighbour->isRotating ||
        neighbour->rotationGiverScript.Get() != this) {
      continue;
    }
    Log("{} je ostao bez givera krzo Neighbours remove", neighbour->node->name);
    neighbour->isRotating = false;
    neighbour->LoseDrive();
    neighbour->TellNeighboursRemoveObject();
  }
}

// The order matters: the driver's state is taken over first, then contact, movement and placing
// can overrule it, and only the result reaches the graphics and the win.
void PzCogGear::ChekStats() {
  if (innerA < 0 || outerA == 0) innerA = 0;
  isTouchingInner = innerA > 0;
  if (rotationGiverScript) {
    isRotating = rotationGiverScript->isRotating;
    if (rotationGiverScript->isMoving || !rotationGiverScript->isRotating) {
      Log("Rotation giver is moving or not rotating so its null.");
      isRotating = false;
      LoseDrive();
    }
  } else if (rotationGiver) {
    LoseDrive();  // a driver that is gone
  }
  if (outerA <= 0 || isMoving || !isPlaced) isRotating = false;
  SwitchRotStat();
  if (isRotating && rotateWinCondition && mainScript) mainScript->GameWon();
}

void PzCogGear::SwitchRotStat() {
  if (isRotating) {
    if (rotationGraphic) rotationGraphic->SetActive(true);
    if (staticGraphic) staticGraphic->SetActive(false);
    isMoving = false;
    TellNeighboursRotationObject();
    return;
  }
  // It stops at the angle that it had turned to.
  if (staticGraphic && rotationGraphic && !rotationGraphic->Children().empty()) {
    // The angle is read from the graphic's child, the one that Describe's expectations ask for,
    // and before the swap shows the still graphic.
    staticGraphic->SetRotation(rotationGraphic->Children().front()->Rotation());
  }
  if (rotationGraphic) rotationGraphic->SetActive(false);
  if (staticGraphic) staticGraphic->SetActive(true);
}

void PzCogGear::PlaceCogOnScrew(const Ref<Node>& screw) {
  // The parent comes first, because the local position below is measured from it.
  node->SetParent(screw);
  node->SetLocalPosition({0, 0, 2});
  // Must be set before the calls below, since CheckIfNeighbourRotating ignores a gear that is not
  // placed.
  isPlaced = true;
  if (outerA == 0) innerA = 0;
  CheckIfNeighbourRotating();
  TellNeighboursRotationObject();
}

void PzCogGearController::Describe(Type<PzCogGearController>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(canClick), FIELD(gears), FIELD(screws), FIELD(boundaries), FIELD(isHolding),
              FIELD(activeGearIndex), FIELD(movingSpriteOrder), FIELD(placedSpriteOrder),
              FIELD(notPlacedSpriteOrder), FIELD(nonPlacedCogsHolder), FIELD(allGearsMustRotate),
              FIELD(startGear), FIELD(pickCog), FIELD(dropCog), FIELD(activeDropSpot))
      .Operations(OPERATION(InvokeStart), OPERATION(ChangeScrewState), OPERATION(CheckAllCogStats),
                  OPERATION(CheckForAll), OPERATION(CheckWin), OPERATION(GameWon));
}

void PzCogGearController::OnStart() { InvokeStart(); }

// Builds lists that run parallel to `screws` and `gears`. A missing entry becomes null instead of
// being left out, so one index fits both lists.
void PzCogGearController::InvokeStart() {
  colliders.clear();
  for (const Ref<Node>& screw : screws)
    colliders.Add(screw ? screw->Get<CircleCollider>() : nullptr);
  gearsScript.clear();
  spriteRenderer.clear();
  for (const Ref<PzCogGear>& gear : gears) {
    gearsScript.Add(gear ? gear->node->Get<PzCogGear>() : nullptr);
    spriteRenderer.Add(gear && gear->staticGraphic ? gear->staticGraphic->Get<Sprite>() : nullptr);
  }
  for (const Ref<PzCogGear>& gear : gearsScript) {
    if (gear && gear->alwaysRotates) gear->TellNeighboursRotationObject();
  }
  if (startGear) startGear->TellNeighboursRotationObject();
  started = true;
  Start(CheckForTime());
}

// The checks of a close-up that shut stopped with it, and its gears lost their contacts. They meet
// again as it opens, and a train that was whole is judged once it has settled.
void PzCogGearController::OnEnable() {
  KitPuzzle::OnEnable();
  // Before InvokeStart has filled the lists there is nothing to check, which `started` guards.
  if (started) Start(CheckForTime(true));
}

int PzCogGearController::GetGearIndex(const Ref<Node>& gear) const {
  for (int index = 0; gear && index < gears.Count(); ++index) {
    if (gears[index] && gears[index]->node == gear) return index;
  }
  return -1;
}

int PzCogGearController::GetScrewIndex(const Ref<Node>& screw) const {
  for (int index = 0; screw && index < screws.Count(); ++index) {
    if (screws[index] == screw) return index;
  }
  return -1;
}

// Screws are switched on when a gear is picked up, so that the release can hit one, and off again
// after it.
void PzCogGearController::ChangeScrewState(bool state) {
  for (const Ref<CircleCollider>& collider : colliders) {
    if (collider) collider->SetEnabled(state);
  }
}

void PzCogGearController::SetOrder(int gear, int order) {
  if (spriteRenderer.HasIndex(gear) && spriteRenderer[gear]) spriteRenderer[gear]->order = order;
}

void PzCogGearController::CheckAllCogStats() {
  for (const Ref<PzCogGear>& gear : gearsScript) {
    if (gear && !gear->alwaysRotates) gear->ChekStats();
  }
}

void PzCogGearController::CheckForAll() {
  for (int index = 0; index < gears.Count(); ++index) {
    if (gears[index] && !gears[index]->alwaysRotates) gears[index]->ChekStats();
  }
}

// The first check runs at once and each later one after a wait, so kChecks checks take kChecks - 1
// waits. With `thenJudge` the win is tested only after the last.
Routine PzCogGearController::CheckForTime(bool thenJudge) {
  for (int check = 0; check < kChecks; ++check) {
    if (check > 0) co_await Seconds(kCheckSeconds);
    if (check == 0) {
      Log("Pozvano");
      canCheckNeigh = true;
    }
    CheckAllCogStats();
    if ((check == 0 || check == kChecks - 1) && startGear)
      startGear->TellNeighboursRotationObject();
  }
  if (thenJudge) CheckWin();
}

void PzCogGearController::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canClick || !canPlay || IsOver()) return;
  activeGearIndex = GetGearIndex(hit ? hit.GetNode() : nullptr);
  if (activeGearIndex < 0) return;
  PzCogGear& gear = *gears[activeGearIndex];
  if (gear.neverMoves) {
    activeGearIndex = -1;
    return;
  }
  // The gear's state is saved before the lines below change it; MoveBack needs it if the screw
  // turns out to be unfit.
  isTakenFromScrew = gear.isPlaced;
  rotationGiverSaver = gear.rotationGiver;
  rotationGiverSaverScript = gear.rotationGiverScript;
  startSortingOrder = spriteRenderer.HasIndex(activeGearIndex) && spriteRenderer[activeGearIndex]
                          ? spriteRenderer[activeGearIndex]->order
                          : 0;
  SetOrder(activeGearIndex, movingSpriteOrder);
  gear.isPlaced = false;
  takenParent = gear.node->Parent();
  // Kept in the holder's space, so that MoveBack finds the same spot even if the holder has moved
  // by then.
  startPosition = nonPlacedCogsHolder->ToLocal(gear.node->Position());
  startInnerTouch = gear.innerA;
  startOuterTouch = gear.outerA;
  gear.node->SetParent(nonPlacedCogsHolder);
  isHolding = true;
  pickCog.InvokeEvents();
  gear.TellNeighboursRemoveObject();
  // From here on the middles of placed gears count in innerA, and ChekStats keeps this gear from
  // rotating.
  gear.isMoving = true;
  // The collider stays on, because the held gear's contacts decide whether it can be placed. The
  // order is left to SetOrder, which changes the still graphic's sprite.
  drag.Grab(gear.node, Camera::Main()->ScreenToWorld(position),
            {.keepGrabOffset = false, .hideCollider = false});
  ChangeScrewState(true);
  Start(CheckForTime());
  if (gear.outerA <= 0) gear.innerA = 0;
}

void PzCogGearController::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (canClick && canPlay && isHolding) FollowCursor(position);
}

void PzCogGearController::FollowCursor(Vec3 mousePos) {
  dragPos = Camera::Main()->ScreenToWorld(mousePos);
  if (!boundaries || !drag.IsHolding()) return;
  const Rect bounds = boundaries->Bounds();
  // A finger on or beyond the edge leaves the gear at its last place inside.
  if (dragPos.x <= bounds.min.x || dragPos.x >= bounds.max.x || dragPos.y <= bounds.min.y ||
      dragPos.y >= bounds.max.y) {
    return;
  }
  const Ref<Node>& gear = drag.Piece();
  // Follow keeps the depth that it finds, so the depth for dragging is set before it.
  gear->SetLocalPosition(WithZ(Vec2(gear->LocalPosition()), 1));
  drag.Follow(dragPos);
}

// A release over nothing lays the gear down off the screws, like one over anything else.
void PzCogGearController::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  if (!canClick || !canPlay) return;
  activeDropSpot = GetScrewIndex(hit ? hit.GetNode() : nullptr);
  if (!isHolding || !gears.HasIndex(activeGearIndex)) return;
  isHolding = false;
  drag.LetGo();
  if (activeDropSpot < 0) {
    LayLoose();
    CheckWin();
  } else {
    // isMoving stays true until the flight lands, so middles met on the way are still counted.
    MoveAndTry(activeGearIndex, activeDropSpot);
  }
  ChangeScrewState(false);
  Start(CheckForTime());
}

void PzCogGearController::LayLoose() {
  PzCogGear& gear = *gears[activeGearIndex];
  gear.node->SetParent(nonPlacedCogsHolder);
  gear.isPlaced = false;
  gear.isMoving = false;
  gear.node->SetLocalPosition(WithZ(Vec2(gear.node->LocalPosition()), -2));
  SetOrder(activeGearIndex, notPlacedSpriteOrder);
  if (gear.outerA <= 0) gear.innerA = 0;
}

void PzCogGearController::MoveAndTry(int gear, int screw) {
  BlockInputForMove();
  const Ref<Node> piece = gears[gear]->node;
  // Touch::Kept leaves the collider on in flight; switched off, it could not report what the gear
  // meets at the screw.
  MovePiece(
      piece, screws[screw]->Position(), kFlightSeconds,
      core::Waiting(core::Straight(piece, piece->Position())),
      [this, gear, screw] {
        gears[gear]->isMoving = false;
        CheckIfCanPlace(gear, screw);
      },
      core::Touch::Kept);
}

void PzCogGearController::CheckIfCanPlace(int gear, int screw) {
  PzCogGear& cog = *gears[gear];
  // A placed gear is a child of its screw, so a screw with children is taken. The gear's own screw
  // was emptied when Pressed moved it to the holder, so it can be dropped there again.
  if (!cog.isTouchingInner && screws[screw]->Children().empty()) {
    cog.PlaceCogOnScrew(screws[screw]);
    cog.isPlaced = true;
    dropCog.InvokeEvents();
    SetOrder(gear, placedSpriteOrder);
  } else {
    SetOrder(gear, startSortingOrder);
    MoveBack(gear);
  }
}

// Called as the flight out arrives, so the new move is listed before that arrival ends, and
// WinCheck waits until the gear is back.
void PzCogGearController::MoveBack(int gear) {
  BlockInputForMove();
  PzCogGear& cog = *gears[gear];
  cog.isMoving = true;
  Start(CheckForTime());
  const Ref<Node> piece = cog.node;
  MovePiece(
      piece, nonPlacedCogsHolder->ToWorld(startPosition), kFlightSeconds,
      core::Waiting(core::Straight(piece, piece->Position())),
      [this, gear] {
        PzCogGear& back = *gears[gear];
        back.isMoving = false;
        // A gear that came from a screw is placed on it again and can take a drive; any other
        // stays in the holder where it was picked up.
        if (isTakenFromScrew && takenParent) {
          back.PlaceCogOnScrew(takenParent);
          // The count from the press replaces what the two flights gathered, unless the gear
          // touches no other now.
          back.innerA = back.outerA <= 0 ? 0 : startInnerTouch;
          SetOrder(gear, placedSpriteOrder);
          back.isPlaced = true;
          back.CheckIfNeighbourRotating();
          back.TellNeighboursRotationObject();
        } else {
          back.innerA = back.outerA <= 0 ? 0 : startInnerTouch;
        }
      },
      core::Touch::Kept);
}

// After the last flight, with input free again.
void PzCogGearController::WinCheck() {
  CheckWin();
  Start(CheckForTime());
}

void PzCogGearController::CheckWin() {
  if (!allGearsMustRotate || gearsScript.empty()) return;
  // A missing gear counts as one that does not rotate, so it prevents this win.
  if (gearsScript.All([](const Ref<PzCogGear>& gear) { return gear && gear->isRotating; })) {
    GameWon();
  }
}

void PzCogGearController::GameWon() {
  // canClick works as a latch: ChekStats may report the same winning gear many times, but only the
  // first report gets through, and presses stop with it.
  if (!canClick) return;
  canClick = false;
  Win();
}

// A gear held when the puzzle is switched off is laid down where it is.
void PzCogGearController::OnDisable() {
  KitPuzzle::OnDisable();
  // isHolding is already false once a gear has been released, so one in flight is not laid loose
  // here.
  if (!std::exchange(isHolding, false) || !gears.HasIndex(activeGearIndex)) return;
  drag.LetGo();
  LayLoose();
  ChangeScrewState(false);
}

}  // namespace game::kit
