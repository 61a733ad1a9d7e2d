/*
 * Runs three puzzles that share their closing traits: a panel of squares to mark, spheres whose
 * rings must agree, and a lyre to be played in order. The panel and the lyre settle everything
 * within the tap that Pressed receives. The spheres go on through delayed calls, from LoadSphere
 * to OpenSphere to ShowNextSphere, with canClick off in between so that no tap changes a ring
 * while one sphere gives way to the next.
 */
#include "game/level_puzzles/world_r/vault_puzzles.h"

#include "engine/animation/skeleton.h"
#include "game/level/animation/skeleton_playback.h"

namespace game::world_r {
namespace {

constexpr float kSphereExitDelaySeconds = 1.1f;

// A win and a skip alike end with the same chime, when the close-up is told to close.
constexpr PuzzleTraits VaultTraits(std::string_view id, float exitDelay = 0.2f,
                                   bool mutesMusic = false) {
  return {.id = id,
          .mutesMusic = mutesMusic,
          .exitDelay = exitDelay,
          .winSound = SoundItem::None,
          .skipSound = SoundItem::None,
          .closeSound = SoundItem::E3Correct};
}

}  // namespace

void R_3_MG_Button::Describe(Type<R_3_MG_Button>& type) {
  type.Fields(FIELD(correct), FIELD(child))
      .Operations(OPERATION(ChangeState), OPERATION(Marked))
      .Expects([](const R_3_MG_Button&, Expectations& expect) {
        expect.Children(1);
        shell::Plays(expect, SoundItem::C2LockButton);
      });
}

void R_3_MG_Button::OnCreate() {
  // A child set in the scene is kept; only an empty field falls back to the first child.
  if (!child) child = node->Child(0);
}

void R_3_MG_Button::ChangeState() {
  if (child) child->SetActive(!child->IsActive());
  PlaySound(SoundItem::C2LockButton);
}

R_3_MG_Password_Controller::R_3_MG_Password_Controller()
    : LevelPuzzle(VaultTraits("Cell_R3_squares")) {}

void R_3_MG_Password_Controller::Describe(Type<R_3_MG_Password_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(passwordButtons), FIELD(currentButton), FIELD(canClick))
      .Operations(OPERATION(GameCompleted));
}

void R_3_MG_Password_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  const int index = core::IndexOfHit(passwordButtons, hit);
  currentButton = index < 0 ? nullptr : passwordButtons[index];
  if (!currentButton) return;
  currentButton->ChangeState();
  if (GameCompleted()) Win();
}

bool R_3_MG_Password_Controller::GameCompleted() const {
  for (int i = 0; i < passwordButtons.Count(); ++i) {
    if (!CheckAllButtons(i)) return false;
  }
  return true;
}

bool R_3_MG_Password_Controller::CheckAllButtons(int index) const {
  const Ref<R_3_MG_Button>& button = passwordButtons[index];
  // A square marked wrongly fails as surely as one left unmarked, and a missing button never
  // matches.
  return button && button->Marked() == button->correct;
}

void R_3_SpherePartGroup::Describe(Type<R_3_SpherePartGroup>& type) {
  type.Fields(FIELD(parts), FIELD(currentIndex)).Operations(OPERATION(SwitchPart));
}

void R_3_SpherePartGroup::OnCreate() {
  // Whatever the scene left visible, just the picture at currentIndex stays shown, which
  // SwitchPart relies on since it hides only that one.
  for (int i = 0; i < parts.Count(); ++i) Show(i, false);
  Show(currentIndex, true);
}

void R_3_SpherePartGroup::Show(int index, bool shown) const {
  if (index >= 0 && index < parts.Count() && parts[index]) parts[index]->node->SetActive(shown);
}

void R_3_SpherePartGroup::SwitchPart() {
  Show(currentIndex, false);
  // With three pictures the index runs 0, 1, 2 and back to 0, as 2 + 1 reaches the count.
  currentIndex = currentIndex + 1 >= parts.Count() ? 0 : currentIndex + 1;
  Show(currentIndex, true);
  PlaySound(SoundItem::R3SphereRotate);
}

void R_3_MG_Sphere::Describe(Type<R_3_MG_Sphere>& type) {
  type.Fields(FIELD(groups), FIELD(opened)).Operations(OPERATION(PuzzleCompleted));
}

// Any picture counts, so long as every ring shows the first ring's.
bool R_3_MG_Sphere::PuzzleCompleted() const {
  if (groups.empty() || !groups[0]) return false;
  const int first = groups[0]->currentIndex;
  return groups.All([first](const Ref<R_3_SpherePartGroup>& group) {
    return group && group->currentIndex == first;
  });
}

R_3_Sphere_Controller::R_3_Sphere_Controller()
    : LevelPuzzle(VaultTraits({}, kSphereExitDelaySeconds)) {}

void R_3_Sphere_Controller::Describe(Type<R_3_Sphere_Controller>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(spheres), FIELD(currentGroup), FIELD(currentSphere), FIELD(canClick))
      .Operations(OPERATION(OpenLastSphere), OPERATION(EnableExitFromZZ))
      .Expects([](const R_3_Sphere_Controller&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::R3SphereRotate, SoundItem::R3SphereOpen});
      });
}

void R_3_Sphere_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  currentGroup = hit ? hit.GetNode()->Get<R_3_SpherePartGroup>() : nullptr;
  if (currentGroup) {
    BlockExit();
    currentGroup->SwitchPart();
    const bool inRange = currentSphere >= 0 && currentSphere < spheres.Count();
    if (inRange && spheres[currentSphere] && spheres[currentSphere]->PuzzleCompleted()) {
      // Taps stop here, not in OpenSphere, because the rings could otherwise be turned out of line
      // during the wait before it runs.
      canClick = false;
      LoadSphere(currentSphere + 1, kOpenSeconds);
    }
  }
  FreeExitSoon();
}

// Delayed calls, not a routine, so that a close-up shut on the way does not leave the gate shut.
void R_3_Sphere_Controller::LoadSphere(int index, float initDelay) {
  loading = index;
  After(initDelay, &R_3_Sphere_Controller::OpenSphere);
}

void R_3_Sphere_Controller::OpenSphere() {
  // LoadSphere is public and does not stop taps itself, so a call from elsewhere has them stopped
  // here.
  canClick = false;
  if (currentSphere >= 0 && currentSphere < spheres.Count() && spheres[currentSphere]) {
    // The opened picture lies outside the sphere's node, so hiding the sphere does not hide it
    // too.
    Show(spheres[currentSphere].Get(), false);
    Show(spheres[currentSphere]->opened, true);
  }
  PlaySound(SoundItem::R3SphereOpen);
  // With three spheres, solving the one at index 2 loads index 3, which is past the end and wins.
  // ShowNextSphere is not scheduled then, so canClick stays false.
  if (loading >= spheres.Count()) {
    WinWhenOpen();  // the opened last sphere stays shown
    return;
  }
  Show(spheres[loading].Get(), true);
  After(kNextSeconds, &R_3_Sphere_Controller::ShowNextSphere);
}

void R_3_Sphere_Controller::ShowNextSphere() {
  // currentSphere still names the sphere just opened; moving it on before this line would hide the
  // wrong picture and leave the old one over the new sphere.
  if (currentSphere >= 0 && currentSphere < spheres.Count() && spheres[currentSphere])
    Show(spheres[currentSphere]->opened, false);
  canClick = true;
  currentSphere = loading;
}

void R_3_Sphere_Controller::OnSkipped() {
  // A skip may come between two delayed calls. Left pending, they could show another sphere over
  // the final picture or turn taps back on.
  Cancel(&R_3_Sphere_Controller::OpenSphere);
  Cancel(&R_3_Sphere_Controller::ShowNextSphere);
  canClick = false;
  OpenLastSphere();
}

void R_3_Sphere_Controller::OpenLastSphere() {
  for (const Ref<R_3_MG_Sphere>& sphere : spheres) {
    if (!sphere) continue;
    // Rings are hidden one by one, as are the opened pictures, so the end looks the same whichever
    // sphere was current at the skip.
    for (const Ref<R_3_SpherePartGroup>& group : sphere->groups) Show(group.Get(), false);
    Show(sphere->opened, false);
  }
  if (!spheres.empty() && spheres.back()) Show(spheres.back()->opened, true);
}

void R_3_Sphere_Controller::Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void R_3_ZZ_String::Describe(Type<R_3_ZZ_String>& type) {
  type.Fields(FIELD(ID), FIELD(sound), FIELD(skeletonAnimation))
      .Operations(OPERATION(PlayAnimation))
      .Expects([](const R_3_ZZ_String& self, Expectations& expect) {
        shell::Plays(expect, self.sound);
      });
}

void R_3_ZZ_String::OnCreate() {
  if (!skeletonAnimation) skeletonAnimation = node->GetBelow<Skeleton>(Inactive::Include);
}

// The string quivers once from the start of the animation it has, however it quivered before.
void R_3_ZZ_String::PlayAnimation() {
  if (skeletonAnimation) {
    level::PlayCustomSpineAnimation(*skeletonAnimation,
                                    {.animationName = skeletonAnimation->animationName});
  }
  PlaySound(sound);
}

R_3_ZZ_Krar_Controller::R_3_ZZ_Krar_Controller()
    : LevelPuzzle(VaultTraits({}, 0.2f, /*mutesMusic=*/true)) {}

void R_3_ZZ_Krar_Controller::Describe(Type<R_3_ZZ_Krar_Controller>& type) {
  type.Base<LevelPuzzle>().Fields(FIELD(currentString), FIELD(order), FIELD(stringCount),
                                  FIELD(canClick));
}

// A wrong string is not the first note of a new try.
void R_3_ZZ_Krar_Controller::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!canClick) return;
  currentString = hit ? hit.GetNode()->Get<R_3_ZZ_String>() : nullptr;
  if (!currentString) return;
  ++stringCount;
  currentString->PlayAnimation();
  // The count is raised before the test, so the note just played is compared with
  // order[stringCount - 1]. After 5, 1 the count is 2; playing 5 makes it 3 and matches order[2],
  // while playing 2 sends it back to 0. The bound is tested first to keep the index inside the
  // list.
  if (stringCount > order.Count() || currentString->ID != order[stringCount - 1]) stringCount = 0;
  // Without the test above zero, an empty order would win on the first string touched.
  if (stringCount == order.Count() && stringCount > 0) Win();
}

}  // namespace game::world_r
