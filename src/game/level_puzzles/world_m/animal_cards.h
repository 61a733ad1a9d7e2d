#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Label;
}

namespace game::world_m {

using namespace level_puzzles;

// A place for a card: the card lies in it as its child.
class M_2_MG_Slot : public Component {
 public:
  static void Describe(Type<M_2_MG_Slot>& type);

  bool IsEmpty() const { return node->ChildCount() == 0; }
};

// Two slots, one over the other, that want the cards of one animal: upright above, upside down
// below.
struct M_2_MG_SlotPair {
  static void Describe(Type<M_2_MG_SlotPair>& type);

  int ID = 0;
  Ref<M_2_MG_Slot> top, bottom;
};

// An animal card. A double one stands for two, and leaves a copy of itself where it is moved.
class M_2_MG_Card : public Component {
 public:
  static void Describe(Type<M_2_MG_Card>& type);

  void Select();
  void Deselect() { SetScale(); }
  void Flip();
  void SetScale();
  void MoveToSlot(const Ref<M_2_MG_Slot>& slot);
  void UpdateText();

  int ID = 0;
  bool stacked = false;
  float flipValue = 1;  // 1 upright, -1 upside down
  Ref<Label> countText;

 private:
  void OnStart() override;
};

// Animal cards in slots, to be sorted into pairs of slots. A tap selects a card; a second tap on it
// turns it upside down, one on another card exchanges the two, and one on an empty slot moves it
// there. Won when each pair holds two cards of its animal, the upper upright and the lower not.
class M_2_MG_BoardController : public LevelPuzzle {
 public:
  M_2_MG_BoardController();
  static void Describe(Type<M_2_MG_BoardController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  void Drop_Cards() { cardsDropped = true; }
  void SelectCard();
  void DeselectCard();
  void SwapCards();
  void CheckGameCompleted();
  bool GameCompleted() const;

  List<M_2_MG_SlotPair> slotPairs;
  Ref<M_2_MG_Card> selectedCard, currentCard;
  Ref<M_2_MG_Slot> currentSlot;
  bool canClick = true;
  bool cardsDropped = false;

 private:
  void MoveSelectedTo(const Ref<M_2_MG_Slot>& slot);
};

}  // namespace game::world_m
