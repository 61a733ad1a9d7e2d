/*
 * Plays a level by copying what the hint hand does on the screen. FollowHints is the main loop: on
 * each move it waits for calm, tops up the wallet, answers dialogs and skips puzzles, or else lets
 * FollowHand copy a tap or a drag. When nothing comes of that, it asks for a hint or shakes.
 * WhyHintIsAstray stands apart and judges a hint against the open close-up. The game's state is
 * read straight from its singletons, so a level must be running before play begins.
 */
#include "lab/hint_follower.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/economy/hints/hint_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/level/camera/camera_move_controller.h"
#include "game/level/input/input_manager.h"
#include "game/level/progress/level_order.h"
#include "game/level/zoom/zoom_zone_click_object.h"
#include "game/level/zoom/zoom_zone_controller.h"
#include "game/shell/hub/ui_manager.h"
#include "lab/aim.h"

namespace lab {
namespace {

using game::economy::EconomyManager;
using game::economy::HintHandController;
using game::economy::HintManager;
using game::level::InputManager;
using game::level::InteractableCollection;
using game::level::ZoomZoneClickObject;
using Pose = HintHandController::Pose;

constexpr float kPatience = 6;  // seconds: a reaction, the camera's move and the hand's lead-in
constexpr float kDialogSeconds = 0.5f;
constexpr float kSkipSeconds = 1.5f;
constexpr int kMostMoves = 200;
// Compared with <=, so the fifth fruitless try since the last success ends FollowHints.
constexpr int kMostFruitlessTries = 4;

bool IsOver() { return !game::level::LevelOrder::instance->IsLevelInProgress(); }

bool IsCalm() {
  return !InputManager::instance->isBlockerActive() &&
         !InputManager::instance->IsMiniGameAnimationInProgress() &&
         !game::level::CameraMoveController::instance->isCameraMoving();
}

Vec2 Fingertip(const Node& hand) { return Camera::Main()->WorldToScreen(hand.Position()); }

// Only one that can be seen: a parked hand goes on posing, and a door's hint does not move the
// camera.
Ref<Node> HandIn(Pose pose) {
  const HintHandController& hands = *HintHandController::instance;
  // The first match wins: the controller's own node goes before the asset bar's hand, and that
  // before the UI's.
  for (const Ref<Node>& hand : {Ref<Node>(hands.node), hands.assetBarHand, hands.uiHand}) {
    const bool isInView = Camera::Main()->PixelRect().Contains(Fingertip(*hand));
    // The pose is read back from the animator, whose integer parameter holds the number of a Pose.
    const int shown = hand->Get<Animator>()->GetInteger(hands.animatorParameter);
    if (isInView && shown == static_cast<int>(pose)) return hand;
  }
  return nullptr;
}

// Strokes alternate, the first towards +x: 1 second makes ten of them. The pointer ends `pixels`
// to one side, not back at `around`.
void Waggle(Player& player, Vec2 around, float pixels, float seconds) {
  constexpr float kStrokeSeconds = 0.1f;
  for (int stroke = 0; stroke * kStrokeSeconds < seconds; ++stroke) {
    player.MoveTo(around + Vec2(stroke % 2 ? -pixels : pixels, 0), kStrokeSeconds);
  }
}

// Watches the drag to its end first. Says false if the hand broke it off.
bool CopyDrag(Player& player, const Node& hand) {
  // Taken before the wait, while the hand is still where the drag begins.
  const Vec2 from = Fingertip(hand);
  bool holds = false;
  player.WaitUntil([&] {
    holds |= bool(HandIn(Pose::Hold));
    return !HandIn(Pose::Grab) && !HandIn(Pose::Hold);
  });
  // Only in the Release pose is the fingertip at the place of the drop. If the hand has left Grab
  // and Hold for anything else, there is no end point to copy.
  if (!HandIn(Pose::Release)) return false;
  const Vec2 to = Fingertip(hand);
  if (!holds) {
    player.Drag(from, to);
    return true;
  }
  // A drag in which the hand held still is played in steps: press, move, then stay within 12
  // pixels of the target for 6 seconds before letting go.
  player.Press(from);
  player.Frames(2);
  player.MoveTo(to, 0.4f);
  Waggle(player, to, 12, kPatience);
  player.Release();
  return true;
}

Ref<Node> Shown(Player& player, std::string_view name) {
  const Ref<Node> node = player.Find(name);
  return node && node->IsActiveInHierarchy() ? node : nullptr;
}

bool TapIfShown(Player& player, std::string_view name, float settleSeconds) {
  const Ref<Node> button = Shown(player, name);
  if (!button) return false;
  player.Tap(ScreenPointOf(*button));
  player.Wait(settleSeconds);
  return true;
}

// A paid skip asks first. A tap that the skip button did not take is tried again on the next move.
bool SkipPuzzle(Player& player) {
  if (!TapIfShown(player, "SkipPuzzle", kDialogSeconds)) return false;
  // The result is ignored, because a skip that costs nothing shows no such button. True therefore
  // means that the skip button was tapped.
  TapIfShown(player, "Yes", kSkipSeconds);
  return true;
}

void AskForHint(Player& player) {
  if (!TapIfShown(player, "HelpButton", kDialogSeconds)) throw Fault("there is no help button");
  // The && stops at the first button that is shown, so one call uses at most one hint.
  if (!TapIfShown(player, "UseHint", 0) && !TapIfShown(player, "UseFreeHint", 0)) {
    throw Fault("the help dialog offers no hint");
  }
}

// The one step that the hand cannot show.
void Shake(Player& player) {
  const Vec2 centre = Camera::Main()->PixelRect().Centre();
  player.Press(centre);
  Waggle(player, centre, 60, 1);
  player.Release();
}

// Adds a hint or a skip only when there is none left, so repeated calls do not pile them up.
void TopUpWallet() {
  const auto wallet = EconomyManager::instance->inventory;
  if (!wallet->HasHints(1)) wallet->AddHints(1);
  if (!wallet->HasSkips(1)) wallet->AddSkips(1);
  EconomyManager::refreshInventory();
}

std::string LastHint(Player& player) {
  std::string last = "none";
  for (const std::string& line : player.history["log"]) {
    if (IsHintShown(line) || IsHintDetour(line)) last = line;
  }
  return last;
}

}  // namespace

bool FollowHand(Player& player) {
  const auto showsGesture = [] { return IsCalm() && (HandIn(Pose::Tap) || HandIn(Pose::Grab)); };
  bool copied = false;
  // The wait also succeeds when the level ends, hence the second IsOver. A drag that was broken
  // off leaves `copied` false, and the loop waits for the next gesture.
  while (!copied && player.WaitUntil([&] { return IsOver() || showsGesture(); }, kPatience) &&
         !IsOver()) {
    if (const Ref<Node> hand = HandIn(Pose::Tap)) {
      player.Tap(Fingertip(*hand));
      copied = true;
    } else {
      // The wait has just ended on a Tap or a Grab, so without a Tap there must be a Grab to
      // dereference. No frame may pass between the two.
      copied = CopyDrag(player, *HandIn(Pose::Grab));
    }
  }
  return copied;
}

void TryOneHint(Player& player) {
  if (IsOver() || !game::shell::UIManager::instance->IsGameplayOnlyActive()) return;
  TopUpWallet();
  // Unlike in AskForHint, a missing button is no fault here; FollowHand still looks for a gesture.
  if (TapIfShown(player, "HelpButton", kDialogSeconds)) TapIfShown(player, "UseHint", 0);
  FollowHand(player);
}

void FollowHints(Player& player) {
  int fruitlessTries = 0;
  for (int move = 0; move < kMostMoves && fruitlessTries <= kMostFruitlessTries; ++move) {
    player.WaitUntil([] { return IsOver() || IsCalm(); });
    if (IsOver()) return;
    TopUpWallet();
    if (TapIfShown(player, "GotIt", kDialogSeconds)) continue;
    if (TapIfShown(player, "SkipTutorialPuzzle", kSkipSeconds)) continue;
    if (SkipPuzzle(player) || FollowHand(player)) {
      fruitlessTries = 0;
    } else if (!IsOver() && !Shown(player, "SkipPuzzle") && !Shown(player, "GotIt")) {
      // The two take turns: at counts 0, 2 and 4 it asks for a hint, at 1 and 3 it shakes. A move
      // on which "SkipPuzzle" or "GotIt" has just appeared is not counted, as the next move can
      // tap it.
      fruitlessTries++ % 2 == 0 ? AskForHint(player) : Shake(player);
    }
  }
  throw Fault("the hints do not lead to the level's end; the last was: " + LastHint(player));
}

std::string WhyHintIsAstray(bool isDetour) {
  const auto zones = game::level::ZoomZoneController::instance;
  const auto hints = HintManager::instance;
  // A level that is being left may hold zones that are already gone.
  if (!zones || !hints || zones->zoomZones.empty() || !zones->zoomZones.back()) return "";
  const List<HintManager::Step> steps = hints->OpenSteps();
  if (steps.empty() || steps.front().condition->interactableNames.empty()) return "";
  const HintManager::Step& next = steps.front();
  // What the step is done on: the target of a drop, the one thing of any other kind.
  const std::string& target = next.condition->interactableNames.back();
  const ZoomZoneClickObject& open = *zones->zoomZones.back();
  const bool isInOpenZone = open.node->GetAllBelow<InteractableCollection>().Any(
      [&](const Ref<InteractableCollection>& object) {
        // An object matches by its own name or, if it opens a close-up, by the id of that zone.
        const auto opener = object->node->Get<ZoomZoneClickObject>();
        return object->interactableName == target || (opener && opener->zoomZoneId == target);
      });
  // Two pairs are astray: a detour although the step is done in the open zone (true, true), and a
  // hint shown although its target is not there (false, false). The mixed pairs are in order.
  if (isDetour == isInOpenZone) {
    return fmt::format("the step {} is done on {}, {} the open close-up {}, and its task names {}",
                       next.collection->taskCollectionName, target, isInOpenZone ? "in" : "not in",
                       open.zoomZoneId, next.task->zoomZone);
  }
  return "";
}

List<std::string> LevelNames(const PlayerOptions& options) {
  Player player(options);
  // The result goes unused; the call brings the game up before LevelOrder::instance is read.
  player.Game();
  List<std::string> names;
  for (const auto& level : game::level::LevelOrder::instance->defaultLevels)
    names.Add(level->levelName);
  return names;
}

}  // namespace lab
