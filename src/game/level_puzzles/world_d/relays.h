#pragma once

#include "game/level/reactions/reaction_controller.h"
#include "game/prelude.h"

// Small scene components that pass reactions on, for rooms that need a step of code between two.
namespace game::world_d {

// Hears the reactions from a second after it is switched on until it is switched off.
class ReactionListener : public Component {
 public:
  static void Describe(Type<ReactionListener>& type);

  void InitListener();
  virtual void CheckReaction(const std::string& reactionId, level::CompletionType type) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Waits for the three goods to be placed, then starts the scales.
class Cell_D_2_Controller : public ReactionListener {
 public:
  static void Describe(Type<Cell_D_2_Controller>& type);

  void CheckReaction(const std::string& reactionId, level::CompletionType type) override;

  bool callEventOnce = true;
  bool coffe_collected = false, bananas_collected = false, chocolate_collected = false;
};

// Shows, of its children, the picture that the goods keypad has chosen for one kind of goods.
class RefreshGoods : public ReactionListener {
 public:
  static void Describe(Type<RefreshGoods>& type);

  void CheckReaction(const std::string& reactionId, level::CompletionType type) override;
  void SetUpField();

 protected:
  explicit RefreshGoods(PerWorld<int>& chosen) : chosen(chosen) {}

 private:
  PerWorld<int>& chosen;
};

class RefreshCoffe : public RefreshGoods {
 public:
  RefreshCoffe();
};

class RefreshBananas : public RefreshGoods {
 public:
  RefreshBananas();
};

class RefreshChocolate : public RefreshGoods {
 public:
  RefreshChocolate();
};

}  // namespace game::world_d
