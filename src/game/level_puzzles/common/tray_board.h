#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"

namespace engine {
class Sprite;
}

namespace game::level_puzzles {

// A piece of a TrayPuzzle. It is a child of the tray, or of the place that it lies on.
class TrayPiece : public GlidingPiece {
 public:
  static constexpr int kRestingOrder = 5, kDraggedOrder = 6;
  static void Describe(Type<TrayPiece>& type);

  virtual int Picture() const = 0;

  void Select();
  void Deselect();
  // Lifts it out of the tray's window, and clips it to that again.
  void PartTaken() { SetMasked(false); }
  void PartReleased() { SetMasked(true); }
  void SetRenderOrder(int order);
  virtual void SetUpColliderState(bool on) { SetTouchable(on); }
  // Undoes the lifting, for wherever it lies now.
  void Settle();
  virtual void SetUpElementInScroll();

  bool elementOnBoard = false;
  bool elementInScroll = true;

 protected:
  virtual List<Ref<Sprite>> MaskedSprites() const;

 private:
  void SetMasked(bool masked);
  void OnArrived() override { Settle(); }
};

// A place on the board, which expects one picture.
class TrayPlace : public Component {
 public:
  virtual int Picture() const = 0;

  Ref<TrayPiece> Occupant() const;
  // Just in front of the place.
  Vec3 PiecePosition() const { return node->Position() - Vec3(0, 0, 0.1f); }
};

// The row of pieces that are not on the board. Its local x is how far it is scrolled.
class Tray : public Component {
 public:
  static void Describe(Type<Tray>& type);

  // Closes the row up and scrolls to suit its length.
  void SetUpScroll();
  void SetUpScrollElements();
  // Beside the piece that it was dropped nearest to.
  void ReturnElementToScroll(Ref<TrayPiece> piece);
  void ReturnElementOnSpecificPlaceInScroll(Ref<TrayPiece> piece, int index);
  void ScrollLeft();
  void ScrollRight();

 protected:
  virtual void FitToLength() = 0;
  // Holds the tray still at this local x.
  void Park(float x);

  float startPos = 0;  // slot i lies at startPos - i * distance
  float distance = 0;
  float scrollMoveDistance = 1;
  float scrollSpeed = 1;  // of the remaining way, per second
  float newScrollPos = 0;
  float marginLeft = 0;
  float marginRight = 0;

 private:
  void OnFrame() override;
  void SetScroll(float x);
};

// Pieces are dragged between a tray and the places of a board, until each place holds its picture.
class TrayPuzzle : public LevelPuzzle {
 public:
  TrayPuzzle() : LevelPuzzle({.exitDelay = 0.45f}) {}
  static void Describe(Type<TrayPuzzle>& type);

  void CheckGameFinished();

 protected:
  void OnSkipped() override { PutBack(); }
  void OnDisable() override;

  // What a touch on this means: a place that is taken stands for the piece on it.
  static Ref<TrayPiece> PieceAt(const Hit& hit);
  // Says whether there was a piece to take hold of.
  bool Grab(Vec3 position, const Hit& hit);
  void DragHeld(Vec3 position);
  void DropHeld(const Hit& releasedOn);
  void PutBack();
  void PutOn(TrayPiece& piece, const TrayPlace& place);
  void Exchange(TrayPiece& first, TrayPiece& second);
  void FinishMove();

  Ref<Tray> scroller;
  Ref<TrayPiece> tempBlock;  // the piece that is held

 private:
  // Says whether the piece found somewhere to go.
  bool Drop(TrayPiece& piece, const Hit& releasedOn);
  void DropOnPiece(TrayPiece& piece, TrayPiece& other);

  List<Ref<TrayPlace>> puzzleTablePlaces;
  Ref<Collider> border;  // a piece that is dropped outside it goes back
  DragByOffset drag;
};

}  // namespace game::level_puzzles
