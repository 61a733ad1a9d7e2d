#pragma once

#include "engine/graphics/image.h"
#include "engine/physics/collider.h"
#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/path/wheel_paths.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace game::kit {

class PzWheelsAndRopesWheel;

// A grid of wheels, some of them special, in pairs of one colour. The finger draws a rope from a
// special wheel through the wheels beside one another to its pair; then the wheels of the path
// turn and its ropes play. Crossing another colour's path cuts it. Won when every pair is joined.
// The wheels tell it when the finger moves onto them; see WheelPaths for the rules.
class PzWheelsAndRopes : public KitPuzzle {
 public:
  struct SpecialWheel {
    static void Describe(Type<SpecialWheel>& type);

    int index = 0;  // the group; its place in the list
    Ref<Node> tokenToSpawn;
    Ref<Image> tokenSprite;  // what an ordinary wheel shows while it lies on this group's path
    bool isConnected = false;
    List<Vec2> spawnCells;  // (row, column)
    Color ropeColor = Color(1, 1, 1, 1);
    PzEventSystem onConnect, onDeconnect;
    List<Ref<Node>> spin;
    List<Ref<Animator>> ropeAnim;
    float spinDegree = 5;  // a frame
  };

  struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  static void Describe(Type<PzWheelsAndRopes>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;
  // From the wheel itself.
  void Entered(const PzWheelsAndRopesWheel& wheel);

  void ReleasedOn(Ref<PzWheelsAndRopesWheel> wheel);
  void StopSpin(int specialID);
  bool CanConnect(Vec2 selectedGridID) const;
  Ref<Image> GetSpecialMarkedSprite(int index) const;
  Color GetSpecialColor(int index) const;
  int GetSpecialIndex(Ref<Node> go) const;
  Ref<Node> CheckSpecials(int row, int column) const;
  void GenerateGrid();
  void ResetMG();
  void PopulateWheelsList();
  bool IsFinished() const { return isFinished; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }

  void Rebuild();
  int IndexOf(const PzWheelsAndRopesWheel* wheel) const;
  SpecialWheel* RecordOf(int group);
  // Plays what the rules did, and shows them.
  void Follow();
  void ShowWheels();
  void LayRopes();
  void LayFingerRope(Vec2 finger);
  Ref<Node> CreateRope(int wheel, int group, int order);
  // In the rope container's space. Limited, it reaches no further than one wheel on.
  void DrawRope(const Ref<Node>& ropeParent, Vec2 from, Vec2 to, bool infinity) const;
  Vec2 InContainer(Vec3 world) const;
  void Spin(int startIndex);
  Routine SpinCo(int record);

  Ref<Node> gridParent;
  Vec2 gridSize;  // rows, columns
  Padding padding;
  Ref<Node> ropeContainer;
  Ref<Node> rope;  // with a sliced sprite, and an Animator with the bool "Play"
  int ropeOrder = 50, ropePlacedOrder = 15;
  Ref<Node> defaultTokenToSpawn;
  List<SpecialWheel> specialsToSpawn;
  float spinDegree = 5;
  PzEventSystem onFinish, onClick;
  int selectedSpecialWheel = -1;
  Vec2 lastSelectedGridID;
  Ref<PzWheelsAndRopesWheel> startWheel, lastSelectedWheel, currentWheel;
  float originalDistance = 1, originalRopeWidth = 0.5f;
  Ref<Sprite> ropeRenderer;
  int ropeint = 0;
  bool canReset = false;
  bool isDragging = false;
  bool isFinished = false;
  List<Ref<PzWheelsAndRopesWheel>> wheels, specialWheels;

  WheelPaths paths;
  List<Ref<Node>> laidRopes;  // by the wheel where each begins
  Ref<Node> fingerRope;
  int fingerWheel = -1;
  List<RoutineHandle> spinning;  // by record
};

// A wheel of the grid. It hears the finger move onto it; its own input hooks do nothing.
class PzWheelsAndRopesWheel : public level::MiniGameInputController,
                              public ColliderPointerListener {
 public:
  static void Describe(Type<PzWheelsAndRopesWheel>& type);

  // The controller's.
  void FinishMinigame(bool includeEvents);

  bool isSpecial = false;
  int specialID = 0;
  int markedID = -1;
  Vec2 gridPosition;  // (row, column)
  Ref<PzWheelsAndRopes> wheelsMgController;
  Ref<Image> startSprite;
  Ref<Sprite> renderer;
  Ref<PzWheelsAndRopesWheel> nextWheel, previousWheel;
  Ref<Sprite> rope;
  Ref<Node> ropeParent;
  float width = 0;  // half the wheel's
  Quat startRot;

 private:
  void OnCreate() override;
  void OnColliderEntered() override;
};

}  // namespace game::kit
