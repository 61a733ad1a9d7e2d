#include "game/level_puzzles/world_s/mixing.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"

namespace game::world_s {
namespace {

constexpr float kPourReach = 3;    // world units from the pouring point, on a board at full size
constexpr float kPourTilt = 140;   // degrees about the screen's axis
constexpr float kFollowRate = 20;  // the share of the way that a bottle goes in a second
constexpr float kExitSeconds = 1;
constexpr int kSolvedLevel = 4;  // the fill level that a skip shows

}  // namespace

Cell_S_MixingMG::Cell_S_MixingMG()
    : LevelPuzzle({.id = "Cell_S5_acid",
                   .exitDelay = kExitSeconds,
                   .logs = kLogFinishAndSkip,
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true,
                   .skipSound = SoundItem::None}) {}

void Cell_S_MixingMG::Describe(Type<Cell_S_MixingMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(liquid), FIELD(nitricCount), FIELD(hydroCount), FIELD(fillCooldown),
              FIELD(nitric), FIELD(hydro), FIELD(rotationPos), FIELD(nitricPos), FIELD(hydroPos),
              FIELD(finished), FIELD(started), FIELD(COOLDOWN), FIELD(FIRST_SIP), FIELD(RESETING))
      .Operations(OPERATION(ResetMix))
      .Expects([](const Cell_S_MixingMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::S5WaterInGlass, SoundItem::S5WrongMinigame});
      });
}

float Cell_S_MixingMG::BoardScale() const {
  return rotationPos ? rotationPos->LossyScale().x : 1.0f;
}

bool Cell_S_MixingMG::OverTheGlass(const Node& bottle) const {
  if (!rotationPos) return false;
  const Vec3 at = bottle.Position(), mouth = rotationPos->Position();
  return Distance(Vec2(at.x, at.y), Vec2(mouth.x, mouth.y)) <= kPourReach * BoardScale();
}

void Cell_S_MixingMG::CheckIfStarted() {
  if (!started && nitric && hydro && nitric->IsActiveInHierarchy() &&
      hydro->IsActiveInHierarchy()) {
    started = true;
  }
}

void Cell_S_MixingMG::OnFrame() {
  CheckIfStarted();
  const float share = std::min(1.0f, kFollowRate * DeltaTime());
  for (const auto& [bottle, rest] : {std::pair(nitric, nitricPos), std::pair(hydro, hydroPos)}) {
    if (!bottle || !rest) continue;
    if (!heldObj) {
      bottle->SetPosition(Lerp(bottle->Position(), rest->Position(), share));
    }
    // One carried away from the glass stands up again.
    if (!(heldObj && OverTheGlass(*heldObj))) {
      bottle->SetRotation(Lerp(bottle->Rotation(), rest->Rotation(), share));
    }
  }
}

void Cell_S_MixingMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (finished || !started || RESETING || !hit || !Contains(hit.GetNode()->name, "Acid")) return;
  BlockExit();
  heldObj = hit.GetNode();
  drag.Grab(heldObj, position);
}

void Cell_S_MixingMG::Holding(Vec3 position) {
  LevelPuzzle::Holding(position);
  if (!heldObj || finished || !started || RESETING) return;
  drag.Follow(position);
  if (!OverTheGlass(*heldObj)) return;

  const float share = std::min(1.0f, kFollowRate * DeltaTime());
  heldObj->SetRotation(Lerp(heldObj->Rotation(), TurnZ(kPourTilt), share));
  if (std::exchange(FIRST_SIP, false)) COOLDOWN = GameTime() + fillCooldown;
  if (COOLDOWN > GameTime()) return;
  if (Contains(heldObj->name, "Hydrochloric")) {
    hydroCount += kPourStep;
  } else if (Contains(heldObj->name, "Nitric")) {
    nitricCount += kPourStep;
  }
  COOLDOWN = GameTime() + fillCooldown;
  // Only a step that pours changes the glass; one held beside it is silent.
  Liquid();
  CheckIfFinished();
}

void Cell_S_MixingMG::Liquid() {
  PlaySound(SoundItem::S5WaterInGlass);
  const int total = static_cast<int>(nitricCount) + static_cast<int>(hydroCount);
  if (total <= 0) return;
  if (total == kOverflow) {
    heldObj = nullptr;
    if (const Ref<Animator> animator = node->Get<Animator>()) animator->SetTrigger("Reset");
    RESETING = true;
    return;
  }
  const std::string text = std::to_string(total);
  for (const Ref<Node>& level : liquid) {
    if (!level) continue;
    if (Contains(level->name, text)) {
      level->SetActive(true);
      return;
    }
    level->SetActive(false);
  }
}

void Cell_S_MixingMG::CheckIfFinished() {
  if (finished || hydroCount == 0 || nitricCount == 0) return;
  Log("{}", hydroCount / nitricCount);
  if (hydroCount / nitricCount != 3.0f) return;
  heldObj = nullptr;
  finished = true;
  Win();
}

// The win comes while a bottle is held, and the release after it frees nothing, so the close-up
// is freed here.
void Cell_S_MixingMG::OnWon() { FreeExitSoon(); }

void Cell_S_MixingMG::Released(Vec3 position, bool isClick, const Hit& hit) {
  LevelPuzzle::Released(position, isClick, hit);
  if (finished || !started) return;
  heldObj = nullptr;
  FIRST_SIP = true;
  FreeExitSoon();
}

void Cell_S_MixingMG::ResetMix() {
  nitricCount = hydroCount = 0;
  FIRST_SIP = true;
  RESETING = false;
  if (!liquid.empty() && liquid.back()) liquid.back()->SetActive(false);
  PlaySound(SoundItem::S5WrongMinigame);
}

// The emptying is an animation of the close-up, which ends with it: the glass is empty then, or
// the board would wait for good.
void Cell_S_MixingMG::OnDisable() {
  LevelPuzzle::OnDisable();
  heldObj = nullptr;
  if (RESETING) ResetMix();
}

void Cell_S_MixingMG::OnSkipped() {
  for (const Ref<Node>& level : liquid) {
    if (level) level->SetActive(false);
  }
  if (liquid.HasIndex(kSolvedLevel) && liquid[kSolvedLevel]) liquid[kSolvedLevel]->SetActive(true);
}

}  // namespace game::world_s
