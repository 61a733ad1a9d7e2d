#pragma once

#include "game/level_puzzles/common/level_puzzle.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/puzzles/drag/placement_rules.h"

namespace engine {
class Sprite;
}

namespace game::level_puzzles {

// A piece of a TrayPuzzle. It is a child of the tray, or of the place that it lies on.
class TrayPiece : public Component {
 public:
  // What the pieces of every tray show, and their places want.
  NESTED_ENUM(Picture, None, Tooth, Sun, Scorpion, Scarab, Mosquito, Letter, Lamp, Heart, Guitar,
              Computer, Cat, Butterfly, Bone, Bird, Bee, Symbol_1, Symbol_2, Symbol_3, Symbol_4,
              Symbol_5, Symbol_6);
  static constexpr int kRestingOrder = 5, kDraggedOrder = 6;
  static void Describe(Type<TrayPiece>& type);

  void Select();
  void Deselect();
  // Lifts it out of the tray's window, and clips it to that again.
  void PartTaken() { SetMasked(false); }
  void PartReleased() { SetMasked(true); }
  void SetRenderOrder(int order);
  virtual void SetUpColliderState(bool on);
  // Undoes the lifting, for the board or for the tray.
  void Settle(bool onBoard);
  void SetUpElementInScroll() { Settle(false); }

  Picture puzzlePiece = Picture::None;

 protected:
  virtual List<Ref<Sprite>> MaskedSprites() const;

 private:
  void SetMasked(bool masked);
};

// A place on the board, which wants one picture.
class TrayPlace : public Component {
 public:
  static void Describe(Type<TrayPlace>& type);

  // Just in front of the place.
  Vec3 PiecePosition() const { return node->Position() - Vec3(0, 0, 0.1f); }

  TrayPiece::Picture puzzlePiece = TrayPiece::Picture::None;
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
  TrayPuzzle() : LevelPuzzle({.exitDelay = 0.45f, .logs = kLogSkipLoudly}) {}
  static void Describe(Type<TrayPuzzle>& type);

  void CheckGameFinished();

 protected:
  void SetUp() override;
  void OnSkipped() override { PutBack(); }
  void OnDisable() override;

  // What a touch on this means: a place that is taken stands for the piece on it. A piece that is
  // still on its way cannot be moved again.
  Ref<TrayPiece> PieceAt(const Hit& hit) const;
  bool IsOnBoard(const TrayPiece& piece) const { return board.IsOnBoard(IndexOf(piece)); }
  // A place of this board, with no piece on it.
  bool IsFree(const TrayPlace& place) const {
    return IndexOf(place) >= 0 && board.PieceOn(IndexOf(place)) < 0;
  }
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
  int IndexOf(const TrayPiece& piece) const { return pieces.IndexOf(Ref(&piece)); }
  int IndexOf(const TrayPlace& place) const { return puzzleTablePlaces.IndexOf(Ref(&place)); }
  const TrayPlace& PlaceOf(const TrayPiece& piece) const;
  // Says whether the piece found somewhere to go.
  bool Drop(TrayPiece& piece, const Hit& releasedOn);
  void DropOnPiece(TrayPiece& piece, TrayPiece& other);
  void ReturnToTray(TrayPiece& piece, std::optional<int> slot = std::nullopt);
  void Settle(TrayPiece& piece) const { piece.Settle(IsOnBoard(piece)); }

  rules::PlacementRules board;
  List<Ref<TrayPiece>> pieces;  // every piece below the board, in order
  List<Ref<TrayPlace>> puzzleTablePlaces;
  Ref<Node> trayArea;    // a drop over it, on a layer of its own, goes back to the tray
  Ref<Collider> border;  // a piece that is dropped outside it goes back
  DragByOffset drag;
};

}  // namespace game::level_puzzles
