#pragma once

#include <map>

#include "engine/core/enums.h"
#include "engine/graphics/sprite.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_t {

using namespace level_puzzles;

ENUM(ButtonDirection, Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft);

// The three looks of the buttons of one direction: idle, offered and done.
struct SpriteSettings {
  static void Describe(Type<SpriteSettings>& type);

  ButtonDirection direction = ButtonDirection::Up;
  Ref<Image> whiteButton;
  Ref<Image> pinkButton;
  Ref<Image> redButton;
};

// Holds the looks of every direction, for the buttons of the board.
class Cell_T_2_Utility : public Component {
 public:
  static void Describe(Type<Cell_T_2_Utility>& type);

  const SpriteSettings* GetSettings(ButtonDirection direction) const;
  // Where a direction points, x to the right and y up; the diagonals are not of unit length.
  static Vec2 DirectionToVector(ButtonDirection direction);

  static inline Ref<Cell_T_2_Utility> instance;
  List<SpriteSettings> settingsList;

 private:
  void OnCreate() override;
  std::map<ButtonDirection, SpriteSettings> buttonDictionary;
};

// A button marked with an arrow: idle, offered (it lies along the arrow of the last one done), or
// done.
class Cell_T_2_Button : public Component {
 public:
  static void Describe(Type<Cell_T_2_Button>& type);

  void Reset_Button();
  void SetHighlight(bool value);
  void SetCompleted(bool value);
  Vec2 GetRawDirection() const { return Cell_T_2_Utility::DirectionToVector(direction); }
  void TakeSettings();

  ButtonDirection direction = ButtonDirection::Up;
  bool isHighlighted = false;
  bool isCompleted = false;
  SpriteSettings settings;
  Ref<Sprite> spriteRenderer;

 private:
  void OnCreate() override;
  void Show(const Ref<Image>& image);
};

// A board of arrow buttons. The first press makes any button done; after it only the buttons along
// the arrow of the last one done are offered, and pressing one of them makes it done in turn. Won
// when every button is done; when nothing is offered the board starts over half a second later,
// and the reset button starts it over at once.
class Cell_T_2_Button_MG : public LevelPuzzle {
 public:
  Cell_T_2_Button_MG();
  static void Describe(Type<Cell_T_2_Button_MG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  bool CheckIfStarted() const;
  void AddHighlight(const Ref<Cell_T_2_Button>& button);
  void Reset_Btn();

  List<Ref<Cell_T_2_Button>> buttons;
  Ref<Node> resetBtn;
  bool firstMove = true;
  bool finished = false;
  bool started = false;

 private:
  static constexpr float kRayLength = 10;  // in the board's own units
  static constexpr float kStuckSeconds = 0.5f;

  void SetUp() override;
  void AddCompleted(const Ref<Cell_T_2_Button>& button);
  void HighlightRow(const Node& from, Vec2 direction);
  bool CheckIfFinished();
  // Starts the board over; a delayed call, so that a close-up shut meanwhile still gets it.
  void Restart_Corountine(float delay);
  void Restart();
};

}  // namespace game::world_t
