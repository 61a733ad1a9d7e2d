#pragma once

#include "game/level/actions/event_to_invoke.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/rotate/pointing_rules.h"

namespace game::kit {

// Mirrors, lamps or arrows that a tap turns to face their next target. It is won when each faces
// its own; one that depends on others reports whether they all do. Nothing is latched: taps go
// on turning after the win. A piece's beam shows while the light reaches it, that is while all
// that it depends on face right, and runs on to whatever it faces, right or wrong.
class PzLightReflection : public KitPuzzle {
 public:
  struct RotatableObject {
    static void Describe(Type<RotatableObject>& type);

    Ref<Node> rotatableObject;  // tapped; its art points along its local +y
    List<Ref<Node>> lookAtPositions;
    Ref<Node> correctLookAt;
    Ref<Node> currentlyLookingAt;
    int correctDepenencies = 0;  // of its dependants, right at the last count
    int lookAtCount = 0;
    level::EventToInvoke onCorrectPlacement;
    level::EventToInvoke onWronfPlacement;
    List<Ref<Node>> dependants;
    Ref<Node> beam;  // a child along its +y, or none
  };

  static void Describe(Type<PzLightReflection>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void RotateObject(int index);
  void SetRotation(Ref<Node> go, Ref<Node> target);
  void CheckPosition(int index);
  void CheckDependencies();
  bool CheckState(Ref<Node> go) const;
  void CheckIFinished();
  void CheckOtherObjectPosition(Ref<Node> go);
  void CheckAllOtherObjectsPositions(Ref<Node> go);
  void FinishMinigame(bool includeEvents);

 private:
  void OnStart() override;
  int IndexOf(const Ref<Node>& go) const;
  void Play(const level::EventToInvoke& event);
  void PlayFinishEvents();
  void DrawBeams();

  List<RotatableObject> objectsToRotate;
  List<level::EventToInvoke> finishEvents;
  PzEventSystem onClick, onRotate;
  float beamLength = 1;  // of the beams' art at scale 1, in units

  PointingRules pointing;
};

}  // namespace game::kit
