#pragma once

#include "game/puzzles/common/kit_puzzle.h"
#include "game/puzzles/core/drag_session.h"

namespace game::kit {

using kit::KitPuzzle;
using kit::PzEvent;
using kit::PzEventSystem;

// Objects dragged onto the spots that each still needs. An object always springs back, and its
// spots' events show it placed; every object done with all its spots wins.
class PzDragOnDropSpot : public KitPuzzle {
 public:
  struct DraggableObject {
    static void Describe(Type<DraggableObject>& type);
    void OnDrop();
    Ref<Node> dropSpot;
    List<PzEvent> onDrop;
    bool isCompleted = false;
  };
  struct Drag {
    static void Describe(Type<Drag>& type);
    bool IsCompleted() const { return dropAmount == dropSpot.Count(); }
    void OnDrop();
    Ref<Node> objToDrag;
    List<DraggableObject> dropSpot;
    PzEventSystem onDrag, onRelease, onComplete;
    Vec3 startLocalPos;
    int dropAmount = 0;
  };

  static void Describe(Type<PzDragOnDropSpot>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &onComplete; }
  // Puts the dragged object back where it started.
  void SpringBack();

  int addLayerOrderOnDrag = 10;
  List<Drag> draggableObject;
  PzEventSystem onComplete;
  bool canClick = true;
  bool isDragging = false;
  int dragId = -1;
  core::DragSession drag;
};

// A loose jigsaw: pieces are dragged freely from where they were grabbed and turned by a quick
// tap, until each lies inside its rectangle at a right angle.
class PzDragPuzzleOffset : public KitPuzzle {
 public:
  struct Pieces {
    static void Describe(Type<Pieces>& type);
    // Within a degree of the right angle, or of the other right one, however the angle wraps.
    bool HasRightAngle(float angle, bool alternativeToo) const;
    bool InArea(Vec3 local) const;
    Ref<Node> puzzlePiece;
    Ref<Sprite> spriteRenderer;
    bool inCorrectArea = false;
    bool isCorrectRotation = false;
    Vec2 minXYArea, maxXYArea;  // in the piece's parent's space
    float correctRotation = 0;
    bool hasAlternativeCorrectRotation = false;
    float alternativeCorrectRotation = 0;
  };

  PzDragPuzzleOffset() { canPlay = false; }
  static void Describe(Type<PzDragPuzzleOffset>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, const Hit& hit) override;

 private:
  static constexpr float kHoldSeconds = 0.1f;

  void OnStart() override;
  void OnDisable() override;
  const PzEventSystem* FinishEvents() const override { return &completed; }
  void StartHolding();
  void SetOrder(Pieces& piece, int order) const;
  void CheckWin();

  List<Pieces> pieces;
  int holdingLayerOrder = 20;
  int releasedLayerOrder = 5;
  Vec3 colClickPoint;
  bool isHolding = false;
  float rotationAngle = 90;  // degrees a tap turns a piece
  PzEventSystem pieceClicked, pieceDropped, completed, rotationClick;
  int clickedIndex = -1;
  float camZ = 0;
  float angle = 0;

  core::DragSession drag;
};

}  // namespace game::kit
