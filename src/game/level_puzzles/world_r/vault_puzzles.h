#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace engine {
class Skeleton;
}

namespace game::world_r {

using namespace level_puzzles;

// A square of the vault door's panel, whose mark (its first child) a tap shows or hides.
class R_3_MG_Button : public Component {
 public:
  static void Describe(Type<R_3_MG_Button>& type);

  void ChangeState();
  bool Marked() const { return child && child->IsActive(); }

  bool correct = false;  // marked in the solution
  Ref<Node> child;

 private:
  void OnCreate() override;
};

// A panel of squares, open when exactly the right ones are marked.
class R_3_MG_Password_Controller : public LevelPuzzle {
 public:
  R_3_MG_Password_Controller();
  static void Describe(Type<R_3_MG_Password_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  bool GameCompleted() const;
  bool CheckAllButtons(int index) const;

  List<Ref<R_3_MG_Button>> passwordButtons;
  Ref<R_3_MG_Button> currentButton;
  bool canClick = true;

 private:
  void OnWon() override { canClick = false; }
};

// One picture of a sphere's ring.
class R_3_SpherePart : public Component {
 public:
  static void Describe(Type<R_3_SpherePart>&) {}
};

// A ring of a sphere, showing one of its pictures; a tap turns it to the next.
class R_3_SpherePartGroup : public Component {
 public:
  static void Describe(Type<R_3_SpherePartGroup>& type);

  void SwitchPart();

  List<Ref<R_3_SpherePart>> parts;
  int currentIndex = 0;

 private:
  void OnCreate() override;
  void Show(int index, bool shown) const;
};

// A sphere of rings, which opens once every ring shows the same picture.
class R_3_MG_Sphere : public Component {
 public:
  static void Describe(Type<R_3_MG_Sphere>& type);

  bool PuzzleCompleted() const;

  List<Ref<R_3_SpherePartGroup>> groups;
  Ref<Node> opened;  // its picture once open, beside it rather than in it
};

// Spheres shown one after another, each opened by turning its rings alike; the last one opening
// solves it.
class R_3_Sphere_Controller : public LevelPuzzle {
 public:
  R_3_Sphere_Controller();
  static void Describe(Type<R_3_Sphere_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  // Opens the sphere shown after `initDelay` seconds, then shows the one at `index`; past the last
  // one, it is solved.
  void LoadSphere(int index, float initDelay);
  void OpenLastSphere();
  void EnableExitFromZZ() { EnableExitZZ(); }

  List<Ref<R_3_MG_Sphere>> spheres;
  Ref<R_3_SpherePartGroup> currentGroup;
  int currentSphere = 0;
  bool canClick = true;

 private:
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kNextSeconds = 0.5f;

  void OpenSphere();
  void ShowNextSphere();
  void OnSkipped() override;
  static void Show(const Ref<Node>& node, bool shown);
  static void Show(const Component* part, bool shown) { Show(part ? part->node : nullptr, shown); }

  int loading = 0;  // the sphere that LoadSphere brings on
};

// A string of the lyre, with its number, its note and the skeleton that shows it quiver.
class R_3_ZZ_String : public Component {
 public:
  static void Describe(Type<R_3_ZZ_String>& type);

  void PlayAnimation();

  int ID = 0;
  SoundItem sound = SoundItem::None;
  Ref<Skeleton> skeletonAnimation;

 private:
  void OnCreate() override;
};

// A lyre to be played in its tune; a wrong string starts the tune over, and the game's music is
// silent while it is open.
class R_3_ZZ_Krar_Controller : public LevelPuzzle {
 public:
  R_3_ZZ_Krar_Controller();
  static void Describe(Type<R_3_ZZ_Krar_Controller>& type);

  void Pressed(Vec3 position, const Hit& hit) override;

  Ref<R_3_ZZ_String> currentString;
  List<int> order = {5, 1, 5, 2, 4, 3, 4, 6};
  int stringCount = 0;  // notes matched so far
  bool canClick = true;

 private:
  void OnWon() override { canClick = false; }
  void OnSkipped() override { canClick = false; }
};

}  // namespace game::world_r
