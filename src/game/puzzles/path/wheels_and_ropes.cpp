/*
 * Puts WheelPaths on the scene. Pointer events go to the rules, which change the paths and queue
 * what happened; Follow then plays that queue and copies links, marks and drag onto the wheels,
 * the ropes and this object's fields. During play the rules hold the truth, and the links on the
 * wheels are read back only by Rebuild, so a change to a path has to go through the rules and be
 * followed by Follow. Rules, wheels and laid ropes share one index, the place in `wheels`.
 */
#include "game/puzzles/path/wheels_and_ropes.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "game/puzzles/common/pointer_grip.h"

namespace game::kit {

using Kind = WheelPaths::Happening::Kind;

void PzWheelsAndRopes::SpecialWheel::Describe(Type<SpecialWheel>& type) {
  type.Fields(FIELD(index), FIELD(tokenToSpawn), FIELD(tokenSprite), FIELD(isConnected),
              FIELD(spawnCells), FIELD(ropeColor), FIELD(onConnect), FIELD(onDeconnect),
              FIELD(spin), FIELD(ropeAnim), FIELD(spinDegree));
}

void PzWheelsAndRopes::Padding::Describe(Type<Padding>& type) {
  type.Fields(FIELD(left), FIELD(right), FIELD(top), FIELD(bottom));
}

void PzWheelsAndRopes::Describe(Type<PzWheelsAndRopes>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(gridParent), FIELD(gridSize), FIELD(padding), FIELD(ropeContainer), FIELD(rope),
              FIELD(ropeOrder), FIELD(ropePlacedOrder), FIELD(defaultTokenToSpawn),
              FIELD(specialsToSpawn), FIELD(spinDegree), FIELD(onFinish), FIELD(onClick),
              FIELD(selectedSpecialWheel), FIELD(lastSelectedGridID), FIELD(startWheel),
              FIELD(lastSelectedWheel), FIELD(currentWheel), FIELD(originalDistance),
              FIELD(originalRopeWidth), FIELD(ropeRenderer), FIELD(ropeint), FIELD(canReset),
              FIELD(isDragging), FIELD(isFinished), FIELD(wheels), FIELD(specialWheels))
      .Operations(OPERATION(ReleasedOn), OPERATION(StopSpin), OPERATION(CanConnect),
                  OPERATION(GenerateGrid), OPERATION(ResetMG), OPERATION(PopulateWheelsList));
}

void PzWheelsAndRopes::OnCreate() {
  canReset = true;
  PopulateWheelsList();
  const Ref<Sprite> ropeSprite = rope ? rope->Get<Sprite>() : nullptr;
  // Half the rope sprite's width is the least length that DrawRope gives a rope.
  if (ropeSprite) originalRopeWidth = ropeSprite->Size().x / 2;
  const Ref<Sprite> wheelSprite =
      defaultTokenToSpawn ? defaultTokenToSpawn->Get<Sprite>() : nullptr;
  // The step from one wheel's centre to the next in a row: a wheel 1.0 wide with a right padding
  // of 0.2 gives 1.2.
  if (wheelSprite) originalDistance = wheelSprite->Size().x + padding.right;
}

void PzWheelsAndRopes::OnStart() { Rebuild(); }

void PzWheelsAndRopes::OnEnable() {
  KitPuzzle::OnEnable();
  spinning.resize(specialsToSpawn.Count());
  for (int record = 0; record < specialsToSpawn.Count(); ++record) {
    // The lists of what turns stay in the record, so a connected path turns again without a new
    // call to Spin; with an empty list the routine ends at once.
    if (specialsToSpawn[record].isConnected) spinning[record] = Start(SpinCo(record));
  }
}

// A drag that the close-up cuts short ends as if the finger had let go.
void PzWheelsAndRopes::OnDisable() {
  KitPuzzle::OnDisable();
  if (selectedSpecialWheel >= 0) ReleasedOn(currentWheel ? currentWheel : startWheel);
}

// The order of the children decides each wheel's index in the rules and in laidRopes, so a new
// list has to be followed by Rebuild.
void PzWheelsAndRopes::PopulateWheelsList() {
  specialWheels.clear();
  wheels.clear();
  if (gridParent) {
    for (const Ref<Node>& child : gridParent->Children()) {
      if (const auto wheel = child->Get<PzWheelsAndRopesWheel>()) wheels.Add(wheel);
    }
  }
  for (const Ref<PzWheelsAndRopesWheel>& wheel : wheels) {
    if (wheel->isSpecial) specialWheels.Add(wheel);
  }
}

// The rules start from the wheels as they stand, links and all.
void PzWheelsAndRopes::Rebuild() {
  List<WheelPaths::Wheel> cells;
  for (const Ref<PzWheelsAndRopesWheel>& wheel : wheels) {
    // In the rules a special of -1 means an ordinary wheel, so a special wheel with a negative id
    // is put in group 0. Rounding gives whole cells, which the rules compare exactly.
    cells.Add({{RoundToInt(wheel->gridPosition.x), RoundToInt(wheel->gridPosition.y)},
               wheel->isSpecial ? std::max(wheel->specialID, 0) : -1,
               wheel->markedID,
               IndexOf(wheel->nextWheel.Get()),
               IndexOf(wheel->previousWheel.Get())});
  }
  // No connection is carried over: every group starts unconnected, even where the links already
  // run from one special wheel to the other.
  paths = WheelPaths(std::move(cells), specialsToSpawn.Count());
  // The old ropes go before the list is replaced, or nothing would refer to them any more and they
  // would stay in the scene.
  for (const Ref<Node>& laid : laidRopes) {
    if (laid) laid->DestroyNow();
  }
  laidRopes = List<Ref<Node>>(wheels.Count(), nullptr);
  spinning.resize(specialsToSpawn.Count());
  LayRopes();
}

// Null or an unknown wheel gives -1, which the rules take as no link, an ignored press or no wheel
// entered, so callers pass what they have without a check.
int PzWheelsAndRopes::IndexOf(const PzWheelsAndRopesWheel* wheel) const {
  for (int index = 0; wheel && index < wheels.Count(); ++index) {
    if (wheels[index].Get() == wheel) return index;
  }
  return -1;
}

// Goes by the record's own index field, not by its place in the list. The pointer leads into
// specialsToSpawn, and Spin relies on that to work out the place.
PzWheelsAndRopes::SpecialWheel* PzWheelsAndRopes::RecordOf(int group) {
  for (SpecialWheel& record : specialsToSpawn) {
    if (record.index == group) return &record;
  }
  return nullptr;
}

void PzWheelsAndRopes::Pressed(Vec3 position, const Hit& hit) {
  KitPuzzle::Pressed(position, hit);
  if (!canPlay || isFinished || selectedSpecialWheel != -1 || !hit) return;
  // A hit on something that is not a wheel ends up as index -1, which PressOn ignores, so onClick
  // stays silent.
  const Ref<PzWheelsAndRopesWheel> pressed = hit.Get<PzWheelsAndRopesWheel>();
  const WheelPaths::Press press = paths.PressOn(IndexOf(pressed.Get()));
  if (press == WheelPaths::Press::Ignored) return;
  onClick.InvokeEvents();
  // A press that is only Clicked has changed nothing in the rules, so there is nothing to follow.
  if (press == WheelPaths::Press::Clicked) return;
  isDragging = true;
  // Follow comes first: it gives every wheel the rope of its path, and LayFingerRope then puts the
  // finger's rope on the last wheel in place of that one.
  Follow();
  LayFingerRope(PointerOnPlane(position));
}

void PzWheelsAndRopes::Holding(Vec3 position) {
  KitPuzzle::Holding(position);
  if (isDragging && currentWheel) LayFingerRope(PointerOnPlane(position));
}

void PzWheelsAndRopes::Released(Vec3 position, bool isClick, const Hit& hit) {
  KitPuzzle::Released(position, isClick, hit);
  // Outside a drag currentWheel is null, and ReleasedOn does nothing.
  ReleasedOn(currentWheel);
}

void PzWheelsAndRopes::Entered(const PzWheelsAndRopesWheel& wheel) {
  if (selectedSpecialWheel == -1) return;
  paths.Enter(IndexOf(&wheel));
  // Kept from before Follow, which sets startWheel to null if Enter has closed the path and so
  // ended the drag. ReleasedOn needs a wheel that is not null.
  const Ref<PzWheelsAndRopesWheel> started = startWheel;
  Follow();
  if (paths.Dragged() >= 0) {
    LayFingerRope(PointerOnPlane(WithZ(CurrentInput().PointerPosition(), 0)));
  } else {
    isDragging = false;
    ReleasedOn(started);
  }
}

// The finger's rope goes with the drag; a path that has not reached its pair stays.
void PzWheelsAndRopes::ReleasedOn(Ref<PzWheelsAndRopesWheel> wheel) {
  // The wheel is only a sign that there was a drag to end; which wheel it is makes no difference.
  if (!wheel) return;
  paths.EndDrag();
  isDragging = false;
  Follow();
}

void PzWheelsAndRopes::Follow() {
  // Spins are put off until the ropes are laid, since Spin collects the animators through each
  // wheel's ropeParent, which LayRopes sets.
  List<int> spun;
  // Taking the happenings empties the queue, so each is played once.
  for (const WheelPaths::Happening& each : paths.TakeHappenings()) {
    // For Spun and TurnedBack the index is a wheel's, for the other kinds a group's, so only those
    // have a record to look up.
    SpecialWheel* record =
        each.kind == Kind::Spun || each.kind == Kind::TurnedBack ? nullptr : RecordOf(each.index);
    switch (each.kind) {
      case Kind::Connected:
        if (!record) break;
        record->isConnected = true;
        record->onConnect.InvokeEvents();
        break;
      case Kind::Finished:
        isFinished = true;
        Win(&onFinish, EventOrder::AfterReport);
        break;
      case Kind::Broken:
        if (!record) break;
        record->isConnected = false;
        record->onDeconnect.InvokeEvents();
        break;
      case Kind::Stopped:
        StopSpin(each.index);
        break;
      case Kind::Spun:
        spun.Add(each.index);
        break;
      case Kind::TurnedBack:
        // The rules queue Stopped for a group before they turn its wheels back, so by now the spin
        // list is empty and no later frame turns the wheel away from this rotation.
        wheels[each.index]->node->SetLocalRotation(wheels[each.index]->startRot);
        break;
    }
  }
  ShowWheels();
  LayRopes();
  for (const int start : spun) Spin(start);
}

void PzWheelsAndRopes::ShowWheels() {
  // Turns the rules' -1 into null, the reverse of IndexOf.
  const auto at = [this](int index) { return index >= 0 ? wheels[index] : nullptr; };
  for (int index = 0; index < wheels.Count(); ++index) {
    PzWheelsAndRopesWheel& wheel = *wheels[index];
    const WheelPaths::Wheel& cell = paths[index];
    wheel.markedID = cell.marked;
    wheel.nextWheel = at(cell.next);
    wheel.previousWheel = at(cell.previous);
    const Ref<Image> marked = GetSpecialMarkedSprite(cell.marked);
    if (!wheel.isSpecial && wheel.renderer) {
      // A wheel on no path, or on that of a group without a sprite, shows its own image again.
      // Special wheels keep theirs throughout.
      wheel.renderer->image = marked ? marked : wheel.startSprite;
    }
  }
  selectedSpecialWheel = paths.Dragged();
  startWheel = at(paths.StartWheel());
  lastSelectedWheel = currentWheel = at(paths.LastWheel());
  // Left as it was when a drag ends, so CanConnect goes on measuring from the last wheel drawn to.
  if (lastSelectedWheel) lastSelectedGridID = lastSelectedWheel->gridPosition;
}

// Each straight run of a path is one rope, which stands on the wheel where the run begins.
void PzWheelsAndRopes::LayRopes() {
  List<bool> begins(wheels.Count(), false);
  for (int first = 0; first < wheels.Count(); ++first) {
    // A path begins at a wheel with a next link but no previous one, so lone wheels get no rope
    // and each path is walked once.
    if (paths[first].previous >= 0 || paths[first].next < 0) continue;
    const List<int> path = paths.PathFrom(first);
    const int group = paths[first].IsSpecial() ? paths[first].special : paths[first].marked;
    int runStart = path[0];
    for (int step = 1; step < path.Count(); ++step) {
      const int wheel = path[step];
      // A run ends where the step between cells changes or the path stops. For (0,0), (0,1),
      // (0,2), (1,2) the step at (0,1) stays (0,1), so the run goes on; at (0,2) it becomes (1,0),
      // which lays a rope from (0,0) to (0,2). The last wheel closes a second rope from (0,2) to
      // (1,2).
      const bool turns =
          step + 1 < path.Count() && paths[path[step + 1]].cell - paths[wheel].cell !=
                                         paths[wheel].cell - paths[path[step - 1]].cell;
      if (step + 1 < path.Count() && !turns) continue;
      Ref<Node>& laid = laidRopes[runStart];
      // A rope that already stands here is kept and only coloured and shaped anew, as the path
      // through its wheel may now be another group's or of another length.
      if (!laid) laid = CreateRope(runStart, group, ropePlacedOrder);
      begins[runStart] = true;
      if (const Ref<Sprite> sprite = laid ? laid->GetBelow<Sprite>() : nullptr) {
        sprite->color = GetSpecialColor(group);
      }
      DrawRope(laid, InContainer(wheels[runStart]->node->Position()),
               InContainer(wheels[wheel]->node->Position()), true);
      runStart = wheel;
    }
  }
  for (int wheel = 0; wheel < wheels.Count(); ++wheel) {
    // Runs that have gone or been merged leave ropes on wheels where nothing begins any more.
    if (laidRopes[wheel] && !begins[wheel]) {
      laidRopes[wheel]->DestroyNow();
      laidRopes[wheel] = nullptr;
    }
  }
  // Each wheel refers to the rope that begins on it, or else to the one of the run it lies in.
  for (int wheel = 0; wheel < wheels.Count(); ++wheel) {
    Ref<Node> own = laidRopes[wheel];
    // The last wheel of a path begins no run, so it finds its rope by going back along the links.
    // The count of steps ends the walk even if the links form a ring.
    for (int it = paths[wheel].previous, steps = 0; !own && it >= 0 && steps < wheels.Count();
         it = paths[it].previous, ++steps) {
      own = laidRopes[it];
    }
    wheels[wheel]->ropeParent = own;
    wheels[wheel]->rope = own ? own->GetBelow<Sprite>() : nullptr;
  }
  if (paths.Dragged() < 0 && fingerRope) {
    fingerRope->DestroyNow();
    fingerRope = nullptr;
    fingerWheel = -1;
  }
}

// The drag's last wheel holds a rope of its own, which reaches for the finger.
void PzWheelsAndRopes::LayFingerRope(Vec2 finger) {
  const int last = paths.LastWheel();
  if (last < 0) return;
  // The rope is set up for the wheel it stands on, with its position and width, so a new last
  // wheel gets a new rope.
  if (fingerRope && fingerWheel != last) {
    fingerRope->DestroyNow();
    fingerRope = nullptr;
  }
  if (!fingerRope) fingerRope = CreateRope(last, paths.Dragged(), ropeOrder);
  if (!fingerRope) return;
  fingerWheel = last;
  wheels[last]->ropeParent = fingerRope;
  wheels[last]->rope = fingerRope->GetBelow<Sprite>();
  // Drawn with infinity false, so that however far the finger is, the rope stops at twice its
  // least length.
  DrawRope(fingerRope, InContainer(wheels[last]->node->Position()), InContainer(WithZ(finger, 0)),
           false);
}

Ref<Node> PzWheelsAndRopes::CreateRope(int wheel, int group, int order) {
  // Null without a rope or a container; the callers take that as no rope and carry on.
  if (!rope || !ropeContainer) return nullptr;
  const Ref<Node> ropeParent = ropeContainer->AddChild(fmt::format("Rope {}", ropeint++));
  const Vec2 at = InContainer(wheels[wheel]->node->Position());
  // The parent sits on the wheel's centre, so the angle that DrawRope sets swings the rope about
  // that point.
  ropeParent->SetLocalPosition(WithZ(at, 0));
  const Ref<Node> made = rope->Clone(ropeParent);
  // The rope starts behind the centre, by half a wheel and half the gap. The wheel's width field
  // is already a half: 0.5 with a right padding of 0.2 gives -0.6.
  made->SetLocalPosition({-(wheels[wheel]->width + padding.right * 0.5f), 0, 0});
  made->SetLocalRotation({});
  made->SetActive(true);
  if (const Ref<Sprite> sprite = made->Get<Sprite>()) {
    sprite->color = GetSpecialColor(group);
    sprite->order = order;
    ropeRenderer = sprite;
  }
  return ropeParent;
}

void PzWheelsAndRopes::DrawRope(const Ref<Node>& ropeParent, Vec2 from, Vec2 to,
                                bool infinity) const {
  if (!ropeParent) return;
  const float least = originalRopeWidth;
  // Each wheel step adds one least length. With least 1 and originalDistance 1.2, a run of 2.4
  // gives 1 + 2.4 / 1.2 = 3, while a finger's rope over the same distance is held at 2. The floor
  // of 1e-4 keeps a distance of zero from dividing.
  const float reach = least + Distance(from, to) * least / std::max(originalDistance, 1e-4f);
  const float width = infinity ? std::max(reach, least) : Clamp(reach, least, 2 * least);
  if (const Ref<Sprite> sprite = ropeParent->GetBelow<Sprite>()) {
    sprite->SetSize({width, sprite->Size().y});
  }
  ropeParent->SetLocalAngle(SignedAngle({1, 0}, to - from));
}

Vec2 PzWheelsAndRopes::InContainer(Vec3 world) const {
  return Vec2(ropeContainer ? ropeContainer->ToLocal(world) : world);
}

void PzWheelsAndRopes::Spin(int startIndex) {
  SpecialWheel* record = RecordOf(paths[startIndex].special);
  if (!record) return;
  record->ropeAnim.clear();
  record->spin.clear();
  for (const int wheel : paths.PathFrom(startIndex)) {
    if (const Ref<Node> ropeParent = wheels[wheel]->ropeParent) {
      const Ref<Animator> animator = ropeParent->GetBelow<Animator>();
      // The wheels of one straight run share a rope, so its animator would come up several times.
      if (animator && !record->ropeAnim.Contains(animator)) record->ropeAnim.Add(animator);
    }
    record->spin.Add(wheels[wheel]->node);
  }
  // The routines in `spinning` go by the record's place in the list, which the pointer difference
  // gives; the group number need not be the same.
  const int which = static_cast<int>(record - specialsToSpawn.data());
  // A routine still running for this record would turn the new wheels as well, and they would go
  // at double speed.
  spinning[which].Stop();
  spinning[which] = Start(SpinCo(which));
}

// The speed is by the frame.
Routine PzWheelsAndRopes::SpinCo(int record) {
  for (const Ref<Animator>& animator : specialsToSpawn[record].ropeAnim) {
    if (animator) animator->SetBool("Play", true);
  }
  while (!specialsToSpawn[record].spin.empty()) {
    // Looked up again each frame rather than held across the wait, since a reference would dangle
    // if the list moved in the meantime.
    const SpecialWheel& turning = specialsToSpawn[record];
    for (const Ref<Node>& wheel : turning.spin) {
      // At 60 frames a second a wheel turns twice as fast as at 30.
      if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * TurnZ(turning.spinDegree));
    }
    co_await EndOfFrame();
  }
}

void PzWheelsAndRopes::StopSpin(int specialID) {
  SpecialWheel* record = RecordOf(specialID);
  if (!record) return;
  for (const Ref<Animator>& animator : record->ropeAnim) {
    if (animator) animator->SetBool("Play", false);
  }
  record->ropeAnim.clear();
  // The empty list is what ends SpinCo, at its next check. The wheels keep the angle they have
  // reached until a TurnedBack puts them right.
  record->spin.clear();
}

bool PzWheelsAndRopes::CanConnect(Vec2 selectedGridID) const {
  // The same test that the rules make, on the grid position copied from them: from (2,3) it
  // accepts (2,4), (1,3) and (2,3) itself, but not the diagonal (3,4).
  const Vec2 way = selectedGridID - lastSelectedGridID;
  return (way.x == 0 && std::abs(way.y) <= 1) || (way.y == 0 && std::abs(way.x) <= 1);
}

// Takes the group as a place in the list, as GetSpecialColor does, while RecordOf goes by the
// index field; they mean the same record only where the two numbers agree.
Ref<Image> PzWheelsAndRopes::GetSpecialMarkedSprite(int index) const {
  return index >= 0 && index < specialsToSpawn.Count() ? specialsToSpawn[index].tokenSprite
                                                       : nullptr;
}

Color PzWheelsAndRopes::GetSpecialColor(int index) const {
  return index >= 0 && index < specialsToSpawn.Count() ? specialsToSpawn[index].ropeColor
                                                       : Color(1, 1, 1, 1);
}

int PzWheelsAndRopes::GetSpecialIndex(Ref<Node> go) const {
  for (int index = 0; go && index < specialsToSpawn.Count(); ++index) {
    // The first record with this token wins. Its place becomes the specialID in GenerateGrid, so
    // all wheels spawned from one record form one group.
    if (specialsToSpawn[index].tokenToSpawn == go) return index;
  }
  return -1;
}

Ref<Node> PzWheelsAndRopes::CheckSpecials(int row, int column) const {
  for (const SpecialWheel& record : specialsToSpawn) {
    for (const Vec2 cell : record.spawnCells) {
      // The limit is on the squared length, so a cell may be off by just under 1e-5. If two
      // records list the same cell, the earlier one gets it.
      if (SquaredLength(cell - Vec2(row, column)) < 1e-10f) return record.tokenToSpawn;
    }
  }
  return nullptr;
}

// Rows run down and columns to the right from the top left, each wheel with its top left corner
// where the one before it ended. The grid that it builds is played at once.
void PzWheelsAndRopes::GenerateGrid() {
  if (!gridParent) return;
  for (const Ref<Node>& child : gridParent->Children()) child->DestroyNow();
  const int rows = TruncateToInt(gridSize.x), columns = TruncateToInt(gridSize.y);
  Vec2 corner;  // the left and bottom edges of the row above
  for (int row = 0; row < rows; ++row) {
    // With wheels 1 high, a top padding of 0.1 and a bottom one of 0.2, row 0 has its top at -0.1
    // and its bottom at -1.1, and row 1 starts at -1.1 - 0.1 - 0.2 = -1.4.
    const float top = corner.y - std::abs(padding.top) - (row > 0 ? std::abs(padding.bottom) : 0);
    // Only the first row adds the left padding; the corner handed on to later rows already
    // contains it.
    float x = row == 0 ? corner.x + std::abs(padding.left) : corner.x;
    for (int column = 0; column < columns; ++column) {
      if (column > 0) x += std::abs(padding.right);
      const Ref<Node> model =
          CheckSpecials(row, column) ? CheckSpecials(row, column) : defaultTokenToSpawn;
      if (!model) return LogError("ObjectToSpawn is null!");
      const Ref<Sprite> sprite = model->Get<Sprite>();
      if (!sprite) {
        LogError("PZ: {} has no sprite to lay on the grid", model->name);
        continue;
      }
      const Vec2 size = sprite->Size();
      const Ref<Node> made = model->Clone(gridParent);
      made->SetLocalPosition({x + size.x / 2, top - size.y / 2, 0});
      // The first wheel of a row alone sets where the next row starts, so a taller wheel further
      // along does not push that row down.
      if (column == 0) corner = {x, top - size.y};
      if (!made->Get<Collider>()) made->Add<BoxCollider>();
      Ref<PzWheelsAndRopesWheel> wheel = made->Get<PzWheelsAndRopesWheel>();
      if (!wheel) wheel = made->Add<PzWheelsAndRopesWheel>();
      if (model != defaultTokenToSpawn) {
        wheel->isSpecial = true;
        wheel->specialID = GetSpecialIndex(model);
      }
      wheel->gridPosition = Vec2(row, column);
      // The wheel reports the pointer through this reference; without it a drag could not reach
      // the wheel.
      wheel->wheelsMgController = this;
      made->SetActive(true);
      x += size.x;
    }
  }
  // In this order, because Rebuild reads the list that is filled here.
  PopulateWheelsList();
  Rebuild();
}

void PzWheelsAndRopes::ResetMG() {
  if (!canReset || isFinished) return;
  // Follow fires events, and a handler that calls ResetMG again is turned away while the flag is
  // down.
  canReset = false;
  paths.Reset();
  Follow();
  canReset = true;
}

void PzWheelsAndRopesWheel::Describe(Type<PzWheelsAndRopesWheel>& type) {
  type.Base<MiniGameInputController>()
      .Fields(FIELD(isSpecial), FIELD(specialID), FIELD(markedID), FIELD(gridPosition),
              FIELD(wheelsMgController), FIELD(startSprite), FIELD(renderer), FIELD(nextWheel),
              FIELD(previousWheel), FIELD(rope), FIELD(ropeParent), FIELD(width), FIELD(startRot))
      .Operations(OPERATION(FinishMinigame));
}

void PzWheelsAndRopesWheel::OnCreate() {
  // The rotation and image kept here are what Follow and ShowWheels return a freed wheel to.
  startRot = node->LocalRotation();
  renderer = node->Get<Sprite>();
  width = renderer ? renderer->Size().x / 2 : 0;
  if (renderer) startSprite = renderer->image;
}

void PzWheelsAndRopesWheel::OnColliderEntered() {
  // Passed on with or without a drag; the puzzle itself ignores it when nothing is being drawn.
  if (wheelsMgController) wheelsMgController->Entered(*this);
}

void PzWheelsAndRopesWheel::FinishMinigame(bool includeEvents) {
  if (wheelsMgController) wheelsMgController->FinishMinigame(includeEvents);
}

}  // namespace game::kit
