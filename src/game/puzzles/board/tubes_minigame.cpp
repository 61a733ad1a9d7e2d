/*
 * Builds a rack of tubes with coloured objects and lets the player move the top object of one tube
 * to another until the rules report a win. Generate measures the templates, places the nodes and
 * creates rules from the same colour names. Pressed then picks Lift, PutBack or Drop, each of
 * which moves its object with Glide. The order of a tube's children is its stack, lowest first,
 * and must agree with rules; a lifted object hangs under spawnParent meanwhile. selectedTube stays
 * set until the object has landed, which also holds back WinCheck.
 */
#include "game/puzzles/board/tubes_minigame.h"

#include "engine/graphics/sprite.h"
#include "game/puzzles/board/made_pieces.h"

namespace game::kit {

void PzTubesMinigame::TubeObjects::Describe(engine::Type<TubeObjects>& type) {
  type.Fields(FIELD(objectSample), FIELD(colorName));
}

void PzTubesMinigame::Tubes::Describe(engine::Type<Tubes>& type) {
  type.Fields(FIELD(tubeObjects), FIELD(colorNames));
}

void PzTubesMinigame::TubesPadding::Describe(engine::Type<TubesPadding>& type) {
  type.Fields(FIELD(top), FIELD(bottom), FIELD(left), FIELD(right));
}

void PzTubesMinigame::Describe(engine::Type<PzTubesMinigame>& type) {
  type.Base<KitPuzzle>()
      .Fields(FIELD(tubeObjects), FIELD(tubeWidth), FIELD(tubeHeight), FIELD(objectWidth),
              FIELD(objectHeight), FIELD(objectDistance), FIELD(objectMoveAboveDistance),
              FIELD(tubeSample), FIELD(spawnParent), FIELD(objectsPositions), FIELD(tubesAmount),
              FIELD(tubesDistance), FIELD(tubes), FIELD(padding), FIELD(objectScaleX),
              FIELD(objectScaleY), FIELD(completed), FIELD(won), FIELD(moveSpeed),
              FIELD(scaleFactor))
      .Operations(OPERATION(Generate));
}

// In the space of spawnParent, which the close-up moves and scales, for a child of it.
Rect PzTubesMinigame::SpriteBounds(const Ref<Node>& object) const {
  Ref<Sprite> sprite = object->Get<Sprite>();
  if (!sprite) sprite = object->GetBelow<Sprite>(Inactive::Include);
  const Rect own = sprite ? sprite->LocalBounds() : Rect{};
  // Without a sprite the result is an empty rectangle at the object's position. Otherwise bounds
  // of -0.5 to 0.5 at scale 2 and position 3 become 2 to 4.
  const Vec2 scale = object->LocalScale(), at = object->LocalPosition();
  return {at + own.min * scale, at + own.max * scale};
}

void PzTubesMinigame::Generate() {
  // Once a tube has its node, a further call does nothing, so the rack isn't built twice.
  if (tubes.Any([](const Tubes& tube) { return bool(tube.tubeObjects); })) return;
  if (!tubeSample || tubeObjects.empty() || !tubeObjects[0].objectSample) {
    return LogError("PZ: PzTubesMinigame needs a tube and an object to copy");
  }
  // Measured on copies, as a template has no size of its own.
  for (const auto& [sample, width, height] :
       {std::tuple{tubeSample, &tubeWidth, &tubeHeight},
        {tubeObjects[0].objectSample, &objectWidth, &objectHeight}}) {
    const Ref<Node> probe = sample->Instantiate(spawnParent);
    const Vec2 size = SpriteBounds(probe).Size();
    probe->SetActive(false);
    probe->Destroy();
    *width = size.x;
    *height = size.y;
  }
  objectScaleX = (tubeWidth - (padding.left + padding.right)) / objectWidth;
  objectScaleY = (tubeHeight - (padding.top + padding.bottom)) / tubeHeight;
  // One factor serves both axes, so objects keep their proportions: 1.5 and 0.9 give 0.9.
  scaleFactor = std::min(objectScaleX, objectScaleY);
  // The order matters: positions need scaleFactor, and the objects need both the positions and the
  // tube nodes.
  SetObjectPositions();
  GenerateTubes();
  GenerateObjects();
  List<List<std::string>> places;
  for (const Tubes& tube : tubes) places.Add(tube.colorNames);
  rules = ColourTubes::FromPlaces(places);
}

// Centres are measured from the tube's lower left corner, and the last place is the lowest. With a
// height of 1, a factor of 0.5, bottom padding of 0.2, a distance of 0.1 and 4 places, place 3 is
// at 0.45, place 2 at 1.05 and place 0 at 2.25.
void PzTubesMinigame::SetObjectPositions() {
  objectsPositions.assign(Capacity(), Vec3());
  float y = objectHeight * 0.5f * scaleFactor + padding.bottom;
  Log("current spawn object location is {}", y);
  for (int place = Capacity() - 1; place >= 0; --place) {
    objectsPositions[place] = {padding.left + objectWidth * scaleFactor * 0.5f, y, 0};
    y += objectHeight * scaleFactor + objectDistance;
  }
}

void PzTubesMinigame::GenerateTubes() {
  // Tubes are placed by their centres, with the first one's left edge at 0: a width of 2 and a
  // distance of 1 give 1, 4, 7.
  float x = tubeWidth / 2;
  for (int i = 0; i < tubes.Count(); ++i) {
    const Ref<Node> tube = tubeSample->Instantiate(spawnParent);
    tube->name = fmt::format("Tube{}", i + 1);
    tube->SetLocalPosition({x, tubeHeight / 2, 0});
    DrawAsPartOf(tube, spawnParent);
    tubes[i].tubeObjects = tube;
    x += tubesDistance + tubeWidth;
  }
}

void PzTubesMinigame::GenerateObjects() {
  for (const Tubes& tube : tubes) {
    const Rect bounds = SpriteBounds(tube.tubeObjects);
    // Goes from the lowest place up, so the top object becomes the last child, the one Lift takes.
    for (int place = Capacity() - 1; place >= 0; --place) {
      const std::string& name = tube.colorNames[place];
      const Ref<Template> sample = name.empty() ? nullptr : GetObjectByColorName(name);
      if (!sample) continue;
      const Ref<Node> object = sample->Instantiate(tube.tubeObjects);
      object->name = name;  // objects of one kind have one name
      const Vec3 at = objectsPositions[place];
      const Vec3 inRack{bounds.min.x + at.x, bounds.min.y + at.y, at.z - 0.01f};
      // Turns a place in spawnParent's space into one local to the tube: 5 in a tube at 4 with
      // scale 2 becomes 0.5. This holds for a tube without rotation.
      object->SetLocalPosition((inRack - tube.tubeObjects->LocalPosition()) /
                               tube.tubeObjects->LocalScale());
      const Vec3 scale = object->LocalScale();
      object->SetLocalScale({scale.x * scaleFactor, scale.y * scaleFactor, 1});
      DrawAsPartOf(object, spawnParent);
    }
  }
}

Ref<Template> PzTubesMinigame::GetObjectByColorName(const std::string& name) const {
  for (const TubeObjects& kind : tubeObjects) {
    if (kind.colorName == name) return kind.objectSample;
  }
  return nullptr;
}

// Matches the tube nodes themselves, so a hit on anything else gives -1 and Pressed ignores it.
int PzTubesMinigame::TubeIndex(const Ref<Node>& object) const {
  for (int i = 0; object && i < tubes.Count(); ++i) {
    if (tubes[i].tubeObjects == object) return i;
  }
  return -1;
}

void PzTubesMinigame::Pressed(Vec3, const Hit& hit) {
  if (!hit) return;
  const Ref<Node> object = hit.GetNode(), parent = object->Parent();
  Log("Clicked object is {}", object->name);
  Log("Clicked objects parent is {}", parent ? parent->name : "");
  if (!TakesInput() || won) return;
  const int tube = TubeIndex(object);
  if (tube < 0) return;
  // Tested before the rules, so pressing the source tube again returns the object instead of
  // counting as a drop.
  if (object == selectedTube) return PutBack();
  if (!selectedTube && rules.CanLift(tube)) return Lift(tube);
  if (selectedTube && rules.CanDrop(tube)) Drop(tube);
}

// Leaves rules untouched, so PutBack has nothing to undo there; the move is entered in Drop.
void PzTubesMinigame::Lift(int tube) {
  selectedTube = tubes[tube].tubeObjects;
  selectedObject = selectedTube->Child(selectedTube->ChildCount() - 1);
  selectedObject->SetParent(spawnParent);
  // Read after the change of parent, because Glide takes its stops in spawnParent's space.
  selectedObjectInitialLocation = selectedObject->LocalPosition();
  upPosition = {selectedObjectInitialLocation.x, tubeHeight + objectMoveAboveDistance,
                selectedObjectInitialLocation.z};
  Glide(selectedObject, {selectedObjectInitialLocation, upPosition});
}

void PzTubesMinigame::PutBack() {
  // Copied for the callback, which runs when the glide is over.
  const Ref<Node> lifted = selectedObject, home = selectedTube;
  Glide(lifted, {upPosition, selectedObjectInitialLocation}, [this, lifted, home] {
    lifted->SetParent(home);
    Deselect();
  });
}

void PzTubesMinigame::Drop(int tube) {
  moveToTube = tubes[tube].tubeObjects;
  rules.Move(TubeIndex(selectedTube), tube);
  const Rect bounds = SpriteBounds(moveToTube);
  // The lifted object isn't among the children yet, so the count gives the next free place: with a
  // capacity of 4 and two objects inside, 4 - 1 - 2 is place 1, the third from below.
  const Vec3 at = objectsPositions[Capacity() - 1 - moveToTube->ChildCount()];
  const Ref<Node> object = selectedObject, target = moveToTube;
  const float z = object->LocalPosition().z;
  const Vec3 above{bounds.Centre().x, bounds.max.y + objectMoveAboveDistance, z};
  const Vec3 landing{bounds.min.x + at.x, bounds.min.y + at.y, z};
  Glide(object, {object->LocalPosition(), above, landing}, [this, object, target] {
    // Joining on arrival makes it the last child, and so the top of this tube for the next Lift.
    object->SetParent(target);
    Deselect();
  });
}

void PzTubesMinigame::Deselect() {
  selectedTube = nullptr;
  selectedObject = nullptr;
}

// Through `stops` in the space of spawnParent, at moveSpeed.
void PzTubesMinigame::Glide(const Ref<Node>& object, List<Vec3> stops,
                            std::function<void()> arrived) {
  // Holds the distance covered at each stop; at least two stops are needed. For (0, 0), (0, 3),
  // (4, 3) it is 0, 3, 7, so a share of 0.5 means 3.5: the second leg, an eighth of the way along,
  // at (0.5, 3).
  List<float> reach{0};
  for (int i = 1; i < stops.Count(); ++i)
    reach.Add(reach.back() + Distance(stops[i - 1], stops[i]));
  const float length = reach.back();
  const auto way = [object, stops, reach, length](float share, Vec3) {
    int leg = 1;
    while (leg + 1 < stops.Count() && reach[leg] < share * length) ++leg;
    const float span = reach[leg] - reach[leg - 1];
    // A leg of no length counts as finished, which avoids a division by zero.
    const float t = span > 0 ? Clamp01((share * length - reach[leg - 1]) / span) : 1;
    object->SetLocalPosition(Lerp(stops[leg - 1], stops[leg], t));
  };
  BlockInputForMove();
  MovePiece(object, spawnParent->ToWorld(stops.back()), length / moveSpeed, way,
            std::move(arrived));
}

void PzTubesMinigame::WinCheck() {
  // Drop enters the move in rules before the object lands, so a set selectedTube delays the win
  // until then. Empty stacks mean that no rack has been generated.
  if (won || !rules.Won() || rules.stacks.empty() || selectedTube) return;
  Log("DONE");
  won = true;
  Win(&completed);
}

}  // namespace game::kit
