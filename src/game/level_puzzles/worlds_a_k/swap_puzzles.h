#pragma once

#include "game/level_puzzles/common/select_and_swap.h"

// The rooms' select-and-swap puzzles, each with its kind of part.
namespace game::worlds_a_k {

using namespace level_puzzles;

class CarToyPart_1_5 : public SwapPart {
 public:
  void SetSpriteRenderer() override;
};

// A toy whose parts start in the order in which they are listed.
class CarToyController_1_5 : public SwapPuzzle {
  void Deal() override;
};

class BookPart_E_5 : public SwapPart {
 public:
  BookPart_E_5() { highlight = "state"; }
  void SetSpriteRenderer() override;
};

// The strips of a picture in a book.
class BookController_E_5 : public CarToyController_1_5 {};

class Book_D_1 : public CarToyPart_1_5 {};

// Books on a shelf. Content says which slot each starts in.
class BookShelfController_D_1 : public SwapPuzzle {
  void Deal() override;
  bool TakesTaps() const override { return !IsOver(); }
};

// Gems in settings. Two of one colour are interchangeable.
class GemsMGController_I_4 : public SwapPuzzle {
 public:
  NESTED_ENUM(GemsType, None, Orange, Purple, Blue, Red, Green, Yellow, Pink, Light_Blue);

  GemsMGController_I_4();
  static void Describe(Type<GemsMGController_I_4>& type);

  void CheckGameFinished() override;

 private:
  List<List<int>> AcceptedSlots() const override;

  List<GemsType> finalGemsOrder;  // by slot
};

// Places that stand empty until the room hands each an animal, in their order; then two taps swap
// two, until each slot shows the animal that it wants.
class JigsawMGController_C_1 : public SwapPuzzle {
 public:
  NESTED_ENUM(AnimalType, None, Koala, Spider, Snake, Bat, Kangoo);

  JigsawMGController_C_1();
  static void Describe(Type<JigsawMGController_C_1>& type);

  // Shows the animal of that name on the first empty place.
  void PlaceElementOnEmptyPlace(const std::string& animal);
  // Once every place shows an animal, they can be swapped.
  void CheckAllPartsDroped();
  void CheckGameFinished() override;

 private:
  void Deal() override;
  List<List<int>> AcceptedSlots() const override;
  bool TakesTaps() const override { return filled; }

  List<AnimalType> flagTypes;  // by slot
  bool filled = false;
};

// Its children show the animals, in the order of their kinds, None apart.
class JigsawPart_C_1 : public SwapPart {
 public:
  JigsawPart_C_1();
  static void Describe(Type<JigsawPart_C_1>& type);

  void SetSpriteRenderer() override;
  void SetUpColliders(bool on) { SetTouchable(*node, on); }
  bool CheckFieldISEmpty() const;
  void SetUpAnimal(JigsawMGController_C_1::AnimalType animal);

  JigsawMGController_C_1::AnimalType animalType = JigsawMGController_C_1::AnimalType::None;
};

class Gems_Part_I_4 : public SwapPart {
 public:
  Gems_Part_I_4();
  static void Describe(Type<Gems_Part_I_4>& type);

  void SetSpriteRenderer() override;

  GemsMGController_I_4::GemsType gemsType = GemsMGController_I_4::GemsType::None;
};

class MarblePart_H_5 : public SwapPart {
 public:
  MarblePart_H_5() { logsMoves = false; }
  void SetSpriteRenderer() override;
};

// Marbles in a row, which are looked at a moment after every touch.
class MarbleMGController_H_5 : public SwapPuzzle {
 public:
  MarbleMGController_H_5() { rules.id = "Cell_H5_pearls"; }
  static void Describe(Type<MarbleMGController_H_5>& type);

  void MGSolved() { mgFinished = true; }

 private:
  void Deal() override;
  bool TakesTaps() const override { return !mgFinished; }
  void WinCheck() override {}
  void OnExitFreed() override;

  bool mgFinished = false;
};

class FuseSingleState : public SwapPart {
 public:
  FuseSingleState() { logsMoves = false; }
  static void Describe(Type<FuseSingleState>& type);

  void SetSpriteRenderer() override;
  void ShowState(bool correct);

 private:
  Ref<Node> correctState;
  Ref<Node> wrongState;
};

// Fuses that light up, and can no longer be moved, once they are in their own slot.
class FuseMiniGameController : public SwapPuzzle {
 public:
  void CheckGameFinished() override;

 private:
  void ShowRules() override;
};

// Its `flagID` is its group. Its last child is the highlight.
class HexagonPart_1_4 : public SwapPart {
 public:
  void SetSpriteRenderer() override;

 private:
  void ShowSelected(bool selected) override;
};

// Hexagons, dealt at random, that have to be sorted into three zones.
class HexagonPuzzleController_1_4 : public SwapPuzzle {
 public:
  HexagonPuzzleController_1_4();
  static void Describe(Type<HexagonPuzzleController_1_4>& type);

  void SolvePuzzle() {}

 private:
  void Deal() override;
  List<List<int>> AcceptedSlots() const override;
};

}  // namespace game::worlds_a_k
