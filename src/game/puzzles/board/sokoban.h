#pragma once

#include "game/puzzles/board/box_pushing.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using level::PzEventSystem;

// A pusher that walks the fields of a grid by the shortest way round the boxes, and pushes a box
// beside it one field on, until every target field holds a box.
class PzSokoban : public KitPuzzle {
 public:
  NESTED_ENUM(Type, Free, Blocked);

  struct Field {
    static void Describe(engine::Type<Field>& type);
    // What stands on the field.
    Ref<Node> Child() const { return field && field->ChildCount() ? field->Child(0) : nullptr; }

    Ref<Node> field;
    Type type = Type::Free;
    bool isFinish = false;
    int row = 0, col = 0, listIndex = 0, nodeIndex = -1;
  };

  static void Describe(engine::Type<PzSokoban>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void ResetScene();

 private:
  void OnStart() override;
  const PzEventSystem* FinishEvents() const override { return &onFinish; }
  void WinCheck() override;

  void DefineMatrix();
  int GetIndex(const Ref<Node>& object) const;
  void OnFieldClick(int index);
  void Push(const BoxPushing::Move& push);
  void Walk(const BoxPushing::Move& walk);
  void Travel(List<Vec3> stops);
  Quat Facing(Vec3 travel) const;
  // Sets the box's on-target mark, its first child, to a colour.
  static void Mark(const Ref<Node>& box, Color color);

  int row = 0;
  int col = 0;
  Ref<Node> dolly;
  Ref<Node> resetButton;
  float dollyMovementTime = 0.5f;   // seconds a field
  float dollyRotationTime = 0.25f;  // seconds a turn
  List<Field> field;
  PzEventSystem onClick, onFollowPath, onMoveBox, onFinish, onReset;

  std::optional<BoxPushing> rules;
  int dollyIndex = -1;
  Ref<Node> dollyStartParent;
  Quat dollyStartRot;
  List<Ref<Node>> box, boxParent;
};

}  // namespace game::kit
