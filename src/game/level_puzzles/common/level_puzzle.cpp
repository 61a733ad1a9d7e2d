/*
 * Runs the life that room puzzles share: the start, the music and reactions while enabled, and the
 * end by a win or a skip. Win and MiniGameSkipped both have to pass FinishOnce, so whichever comes
 * first shuts out the other. Close then ends the minigame, with `closed` guarding against a second
 * time. Delayed steps go through After, and some are cancelled when the state they relied on
 * changes.
 */
#include "game/level_puzzles/common/level_puzzle.h"

#include "game/level/minigames/minigame_controller.h"
#include "game/level/reactions/reaction_controller.h"
#include "game/services/analytics/event_logging_controller.h"

namespace game::level_puzzles {
namespace {

using level::MinigameController;
using level::ReactionController;
using shell::SoundManager;

constexpr float kListenerDelaySeconds = 1;

}  // namespace

void LevelPuzzle::Describe(Type<LevelPuzzle>& type) {
  type.Base<PuzzleCore>()
      .Fields(FIELD(minigameObject))
      .Operations(OPERATION(Close), OPERATION(EnableExitZZ),
                  OPERATION_AS("EnableExitFromZZ", [](LevelPuzzle& self) { self.EnableExitZZ(); }))
      .Expects([](const LevelPuzzle& self, Expectations& expect) {
        shell::Plays(expect, {self.traits.winSound, self.traits.skipSound, self.traits.closeSound});
      });
}

void LevelPuzzle::OnStart() {
  if (traits.becomesCurrentAtStart) MinigameController::instance->SetMinigame(OwnMinigame());
  // Has to come before Report, which sends this name.
  if (!traits.id.empty()) actualMiniGameID = traits.id;
  Report("started");
  SetUp();
}

void LevelPuzzle::OnEnable() {
  PuzzleCore::OnEnable();
  if (traits.hearsReactions) After(kListenerDelaySeconds, &LevelPuzzle::InitListener);
  musicState = traits.mutesMusic && SoundManager::musicOn;
  if (musicState) SoundManager::instance->SetMusicTemporarily(false);
  // The exchange allows one try for each opening; WinWhenOpen sets the flag again if the win still
  // cannot be taken.
  if (std::exchange(winWhenEnabled, false)) After(kReopenedWinSeconds, &LevelPuzzle::WinWhenOpen);
}

// A win found by a delayed call after the close-up began to shut finishes no minigame then: there
// is none.
void LevelPuzzle::WinWhenOpen() {
  if (node->IsActiveInHierarchy() && MinigameController::instance->IsMiniGameOpened()) return Win();
  winWhenEnabled = true;
}

void LevelPuzzle::OnDisable() {
  PuzzleCore::OnDisable();
  // A close-up shut within the first second still has this call pending; left alone, it would add
  // the listener after the removal below.
  Cancel(&LevelPuzzle::InitListener);
  if (ReactionController::instance) ReactionController::instance->hint.RemoveAll(this);
  if (std::exchange(musicState, false)) SoundManager::instance->SetMusicTemporarily(true);
}

void LevelPuzzle::InitListener() {
  ReactionController::instance->hint.Add(
      this, [this](const std::string& id, level::CompletionType) { OnReaction(id); });
}

void LevelPuzzle::Win() {
  if (!FinishOnce()) return;
  if (!traits.logs.win.empty()) Log("{}", traits.logs.win);
  OnWon();
  if (traits.winEndsOwnMinigame) {
    // This path does not go through Close, so it sets the flag itself; otherwise a later Close
    // would finish whichever minigame is current by then. With finishedByLevel neither branch
    // runs, and Close can still do its work later.
    closed = true;
    MinigameController::instance->SetEndFinish(OwnMinigame());
  } else if (!traits.finishedByLevel) {
    Close();
  }
  PlaySound(traits.winSound);
  Report("completed");
}

// Every enabled puzzle hears of a skip, and closes itself.
void LevelPuzzle::MiniGameSkipped(const std::string& miniGameId) {
  if (!FinishOnce()) return;

  if (const std::string_view line = traits.logs.skip; !line.empty())
    Log("{}{}", line, line.ends_with(": ") ? miniGameId : "");
  MiniGameInputController::MiniGameSkipped(miniGameId);
  OnSkipped();
  After(traits.skipDelay, &LevelPuzzle::Close);
  PlaySound(traits.skipSound);
}

// Ends the current minigame, whichever it is. With none, as when the close-up was shut in the delay
// after a skip, it ends its own, so that the skip is not lost.
void LevelPuzzle::Close() {
  // The result is ignored on purpose: after a win or a skip the puzzle is over already, while a
  // direct call to Close ends it here, so that no win or skip can follow.
  FinishOnce();
  if (std::exchange(closed, true)) return;
  PlaySound(traits.closeSound);
  const auto controller = MinigameController::instance;
  const Ref<level::MinigameObject> own = OwnMinigame();
  if (!controller->IsMiniGameOpened() && own) {
    controller->SetEndFinish(own);
  } else {
    controller->Finish();
  }
}

void LevelPuzzle::BlockExit() {
  isAnimationActive = true;
  // With a delay of 0.2 seconds, a block that comes 0.1 seconds after FreeExitSoon would otherwise
  // be lifted 0.1 seconds later.
  Cancel(&LevelPuzzle::EnableExitZZ);
}

void LevelPuzzle::FreeExitSoon() {
  // The delay restarts with each call: at 0.2 seconds, two calls 0.1 apart free the exit 0.3
  // seconds after the first.
  Cancel(&LevelPuzzle::EnableExitZZ);
  After(traits.exitDelay, &LevelPuzzle::EnableExitZZ);
}

void LevelPuzzle::EnableExitZZ() {
  isAnimationActive = false;
  OnExitFreed();
}

Ref<level::MinigameObject> LevelPuzzle::OwnMinigame() const {
  return minigameObject ? minigameObject : node->GetAbove<level::MinigameObject>();
}

// A puzzle with no id in its traits sends nothing, whatever actualMiniGameID holds.
void LevelPuzzle::Report(const std::string& state) const {
  const auto logger = services::EventLoggingController::instance;
  if (logger && !traits.id.empty()) logger->LogMiniGameState(actualMiniGameID, state);
}

}  // namespace game::level_puzzles
