/*
 * Moves a gun from waypoint to waypoint and, on a press of the trigger, fires from the flute
 * nearest to where it stands. OnFrame drives the travel and halts while the gun waits, a shot
 * plays out or the game is over. A shot is a set of timers: the spray's sound, the ant's fall and
 * last UnPause, which sets the gun going again. The exit is blocked from the press until UnPause
 * or OnWon frees it.
 */
#include "game/level_puzzles/world_f/ant_shooting.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "game/level_puzzles/common/mechanics.h"

namespace game::world_f {
namespace {

constexpr int kAntsToWin = 3;
constexpr int kNoFlute = 4;
constexpr int kDefaultLayer = 1;
constexpr float kArrivalDistance = 0.1f;

// Seconds after a shot.
constexpr float kHitSoundDelay = 0.6f, kAntFallDelay = 1, kPauseAfterMiss = 1.5f,
                kPauseAfterHit = 2;

// The spray's direction in degrees, from the left, centre and right.
constexpr float kHitAngles[] = {306, 319, 350};
constexpr float kMissAngles[] = {320, 350, 317};

// Gives 0, 1 or 2 for left, centre and right, the index into the angle tables and Effects();
// SetUpFlute counts from 1. An x of -0.5 gives 1, and so flute 2.
int FiringPosition(float gunX) { return gunX < -1.36f ? 0 : gunX < 1.4f ? 1 : 2; }

}  // namespace

void WayPoint_F_2::Describe(Type<WayPoint_F_2>& type) {
  type.Fields(FIELD(waitSeconds), FIELD(speedOut));
}

AntMGController::AntMGController()
    : LevelPuzzle({.logs = kLogSkipByName,
                   .winSound = SoundItem::WygranaWminigrze,
                   .skipSound = SoundItem::WygranaWminigrze}) {}

void AntMGController::Describe(Type<AntMGController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(flute_left), FIELD(flute_centar), FIELD(flute_right), FIELD(gunPoint),
              FIELD(trigger), FIELD(ants), FIELD(wayPoints), FIELD(speed), FIELD(isCircular),
              FIELD(inReverse), FIELD(currentIndex), FIELD(isWaiting), FIELD(flute_left_effect),
              FIELD(flute_centar_effect), FIELD(flute_right_effect), FIELD(antCounter),
              FIELD(mgFinished))
      .Operations(OPERATION(SetUpFlute), OPERATION(Pause), OPERATION(UnPause), OPERATION(HitSound))
      .Expects([](const AntMGController&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::PrzegranaWminigrze, SoundItem::F2_Correct,
                              SoundItem::ZabijanieTermitow});
      });
}

void AntMGController::SetUp() { SetUpFlute(kNoFlute); }

void AntMGController::OnFrame() {
  if (wayPoints.empty() || isWaiting || isShooting || mgFinished) return;
  const WayPoint_F_2& waypoint = *wayPoints[currentIndex];
  const Vec3 from = gunPoint->Position(), to = waypoint.node->Position();
  if (Distance(from, to) <= kArrivalDistance) return Arrive(waypoint);
  gunPoint->SetPosition(MoveTowards(from, to, speed * DeltaTime()));
}

void AntMGController::Arrive(const WayPoint_F_2& waypoint) {
  if (waypoint.waitSeconds > 0) {
    isWaiting = true;
    // UnPause can end a wait early and leave its timer running. Without the cancel, that old timer
    // could cut the new wait short.
    Cancel(&AntMGController::Pause);
    After(waypoint.waitSeconds, &AntMGController::Pause);
  }
  // At speed 3, a stop with speedOut 5 stores the 3 and sets 5; a following stop with speedOut 0
  // brings the 3 back and empties the store.
  if (waypoint.speedOut > 0) {
    speedStorage = std::exchange(speed, waypoint.speedOut);
  } else if (speedStorage != 0) {
    speed = std::exchange(speedStorage, 0);
  }
  NextWaypoint();
}

void AntMGController::NextWaypoint() {
  const auto next = [this] { return currentIndex + (inReverse ? -1 : 1); };
  // An open path turns round at its ends: three stops are visited as 0, 1, 2, 1, 0. Since
  // inReverse starts true, the first arrival at 0 flips it. On a circular path Modulo wraps the
  // index instead, from 0 to 2 in reverse.
  if (!isCircular && !wayPoints.HasIndex(next())) inReverse = !inReverse;
  currentIndex = Modulo(next(), wayPoints.Count());
}

void AntMGController::Pressed(Vec3, const Hit& hit) {
  if (mgFinished || isShooting || !hit || hit.GetNode() != trigger) return;
  BlockExit();
  FireFromFlute();
}

void AntMGController::FireFromFlute() {
  // Stays set until UnPause, so a second press cannot fire while this shot's timers run.
  isShooting = true;
  gunPoint->SetActive(false);
  const int position = FiringPosition(gunPoint->LocalPosition().x);
  SetUpFlute(position + 1);

  const Hit target = ProbeFrom(*gunPoint, kDefaultLayer, 0.1f);
  const bool antHit = target && ants.Contains(target.GetNode());
  ShowEffect(position, antHit);
  if (antHit) {
    After(kAntFallDelay, [this, ant = target.GetNode()] { AntHited(ant); });
  } else {
    PlaySound(SoundItem::PrzegranaWminigrze);
  }
  // The pause after a hit outlasts the ant's fall, 2 seconds against 1, so a winning hit is
  // counted before UnPause is due.
  After(antHit ? kPauseAfterHit : kPauseAfterMiss, &AntMGController::UnPause);
}

void AntMGController::ShowEffect(int position, bool antHit) {
  const auto effects = Effects();
  // A hit from the centre sprays at 319 degrees, a miss from there at 350.
  effects[position]->Get<Particles>()->direction = (antHit ? kHitAngles : kMissAngles)[position];
  for (const Ref<Node>& effect : effects) effect->SetActive(effect == effects[position]);
  After(kHitSoundDelay, &AntMGController::HitSound);
}

void AntMGController::AntHited(const Ref<Node>& ant) {
  // With its collider off, the fallen ant is out of the way of later probes and cannot be counted
  // twice.
  ant->Get<Collider>()->SetEnabled(false);
  ant->Get<Animator>()->SetEnabled(true);
  PlaySound(SoundItem::F2_Correct);
  Log("Ant counter: {}", ++antCounter);
  if (antCounter >= kAntsToWin) Win();
}

void AntMGController::OnWon() {
  mgFinished = true;
  // The last shot's UnPause is still pending here, so the flutes are hidden and the exit is freed
  // below in its place.
  Cancel(&AntMGController::UnPause);
  SetUpFlute(kNoFlute);
  EnableExitZZ();
}

void AntMGController::UnPause() {
  EnableExitZZ();
  if (mgFinished) return;
  isShooting = isWaiting = false;
  gunPoint->SetActive(true);
  SetUpFlute(kNoFlute);
}

void AntMGController::SetUpFlute(int index) {
  flute_left->SetActive(index == 1);
  flute_centar->SetActive(index == 2);
  flute_right->SetActive(index == 3);
  // A chosen flute leaves the sprays alone, as ShowEffect sets them; only an index outside 1 to 3
  // puts them out.
  if (index >= 1 && index <= 3) return;
  for (const Ref<Node>& effect : Effects()) effect->SetActive(false);
}

std::array<Ref<Node>, 3> AntMGController::Effects() const {
  return {flute_left_effect, flute_centar_effect, flute_right_effect};
}

}  // namespace game::world_f
