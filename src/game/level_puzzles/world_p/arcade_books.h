#pragma once

#include "engine/animation/tween.h"
#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_p {

using namespace level_puzzles;

// A figure of the arcade, which rises from its hole, stays up a moment and sinks again. Its heights
// are in its parent's space, since a close-up moves and changes its size.
class P_3_MG_Figure : public Component {
 public:
  static void Describe(Type<P_3_MG_Figure>& type);

  void Pop(float stayTime, float inOutTime);
  // A hit: 1 when the figure was up, and then it drops into its hole at once; else 0.
  int Push();
  void Sink();
  void Up();
  void Down();
  void Playing();

  bool front = false;
  bool down = true;
  bool up = false;
  float stayTimer = 0;
  float stayTime = 0.9f;
  float inOutTime = 0.5f;

 private:
  void OnFrame() override;
  float UpHeight() const { return front ? -0.25f : 0.25f; }
  float DownHeight() const { return front ? -1.6f : -1.135f; }
  void MoveTo(float height, void (P_3_MG_Figure::*arrived)());
  void Rest();

  Tween movingUp;
  Tween movingDown;
};

// Hit the figures while they are up: waves of them pop at random, one and then two at a time, and
// then one at ever less even intervals; the fifteenth hit wins. Two chains of lamps blink while it
// runs, and it plays a tune of its own.
class P_3_MG_ArcadeController : public LevelPuzzle {
 public:
  P_3_MG_ArcadeController();
  static void Describe(Type<P_3_MG_ArcadeController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void PopFigures();
  int GetAvailableFigure(int currentFigure);
  void PopFigure(int index, float stayTime = 0.9f, float inOutTime = 0.5f);
  bool NoAvailableFigures() const;
  void UpdateNumbers(int figure);
  void HideAllFigures();
  void AllLightsOn();

  List<Ref<P_3_MG_Figure>> figures;
  List<Ref<Node>> numbers;
  Ref<Node> smallLower;
  Ref<Node> smallCenter;
  Ref<Node> smallHigher;
  Ref<Node> lights1;
  Ref<Node> lights2;
  Ref<P_3_MG_Figure> currentFigure;
  bool canClick = true;
  int figuresToWin = 15;
  int figuresCount = 0;
  float timer = 0;
  float delay = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnWon() override;
  void OnSkipped() override;
  void ShutDown();
  Routine AnimateSmallLights();
  Routine AnimateBigLights();

  RoutineHandle smallLights;
  RoutineHandle bigLights;
};

// A book of the shelf; its first child is the book pulled out.
class P_3_MG_Book : public Component {
 public:
  static void Describe(Type<P_3_MG_Book>& type);
  void SetActive(bool status);

  bool correct = false;
};

// The shelf opens when three books pulled out in a try are all the right ones; any other three
// slide back together after a moment.
class P_3_MG_BookshelfController : public LevelPuzzle {
 public:
  P_3_MG_BookshelfController();
  static void Describe(Type<P_3_MG_BookshelfController>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  bool GameCompleted() const;
  void ResetBooks();

  List<Ref<P_3_MG_Book>> books;
  Ref<P_3_MG_Book> currentBook;
  bool canClick = true;
  List<Ref<P_3_MG_Book>> activeBooks;

 private:
  void OnSkipped() override;
  void BooksBack();
};

}  // namespace game::world_p
