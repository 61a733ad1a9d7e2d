#pragma once

#include "game/puzzles/board/colour_tubes.h"
#include "game/puzzles/common/kit_puzzle.h"

namespace game::kit {

using kit::KitPuzzle;
using level::PzEventSystem;

// Tubes of coloured objects: a tap lifts the top object of a tube, and a tap on another tube with
// room drops it there, until each tube that holds anything holds four of one kind.
class PzTubesMinigame : public KitPuzzle {
 public:
  struct TubeObjects {
    static void Describe(engine::Type<TubeObjects>& type);

    Ref<Template> objectSample;
    std::string colorName;
  };
  struct Tubes {
    static void Describe(engine::Type<Tubes>& type);

    Ref<Node> tubeObjects;
    List<std::string> colorNames;  // the starting stack from the top place down; "" for none
  };
  struct TubesPadding {
    static void Describe(engine::Type<TubesPadding>& type);

    float top = 0, bottom = 0, left = 0, right = 0;
  };

  static void Describe(engine::Type<PzTubesMinigame>& type);

  // Builds the tubes and their stacks, once.
  void Generate();
  void Pressed(Vec3 position, const Hit& hit) override;

 private:
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void WinCheck() override;

  void SetObjectPositions();
  void GenerateTubes();
  void GenerateObjects();
  Ref<Template> GetObjectByColorName(const std::string& name) const;
  int TubeIndex(const Ref<Node>& object) const;
  void Deselect();
  void Lift(int tube);
  void PutBack();
  void Drop(int tube);
  // The object is spawnParent's child on its way.
  void Glide(const Ref<Node>& object, List<Vec3> stops, std::function<void()> arrived = {});
  Rect SpriteBounds(const Ref<Node>& object) const;
  int Capacity() const { return tubes.empty() ? 0 : tubes[0].colorNames.Count(); }

  List<TubeObjects> tubeObjects;
  float tubeWidth = 0, tubeHeight = 0;
  float objectWidth = 0, objectHeight = 0;
  float objectDistance = 0;
  float objectMoveAboveDistance = 0;
  Ref<Template> tubeSample;
  Ref<Node> spawnParent;
  Ref<Node> selectedObject;
  List<Vec3> objectsPositions;  // in a tube from its sprite's lower left corner; 0 is the top
  int tubesAmount = 0;
  float tubesDistance = 0;
  List<Tubes> tubes;
  TubesPadding padding;
  float objectScaleX = 1, objectScaleY = 1;
  Vec3 selectedObjectInitialLocation;
  PzEventSystem completed;
  bool won = false;
  float moveSpeed = 5;  // units a second
  float scaleFactor = 1;
  Ref<Node> selectedTube;
  Ref<Node> moveToTube;
  Vec3 upPosition;

  ColourTubes rules;
};

}  // namespace game::kit
