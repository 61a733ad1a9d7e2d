#pragma once

#include "game/level/minigames/minigame_object.h"
#include "game/prelude.h"
#include "game/puzzles/core/puzzle_core.h"
#include "game/shell/sound/sound_manager.h"

namespace game::level_puzzles {

using shell::PlaySound;
using shell::SoundItem;

// What tells one room's puzzle from another's, apart from its play. A sound of None is silence.
// What a puzzle of one room is beside its play: its name in analytics, the lines that it logs, its
// sounds and delays, and what it does with the music and the current minigame.
struct PuzzleTraits {
  // The lines logged at the win and at a skip; an empty one is not logged. A skip line that ends
  // in ": " is followed by the name of the skipped minigame.
  struct Logs {
    std::string_view win, skip;
  };

  // Its name in analytics, where it is reported as started, completed or skipped. May be empty.
  std::string_view id;
  bool becomesCurrentAtStart = false;
  bool mutesMusic = false;      // while it is open, for a puzzle with a melody of its own
  bool hearsReactions = false;  // through OnReaction, from a second after it opens
  float exitDelay = 0.2f;       // seconds from FreeExitSoon until the close-up can be left

  Logs logs = {{}, "Minigame skipped!"};
  SoundItem winSound = SoundItem::E3Correct;
  bool finishedByLevel = false;  // the win leaves the finishing to the room's reactions
  // The win makes the puzzle's own minigame the current one and finishes it, for a puzzle that may
  // be open while another is current. Close, after a skip, still finishes the current one.
  bool winEndsOwnMinigame = false;

  SoundItem skipSound = SoundItem::E3Correct;
  float skipDelay = 0.5f;                  // seconds from a skip to Close
  SoundItem closeSound = SoundItem::None;  // after a win and a skip alike
};

// The lines that several families of room puzzles log, beside the default.
constexpr PuzzleTraits::Logs kLogFinishAndSkip{"Minigame finished!", "Minigame skipped!"};
constexpr PuzzleTraits::Logs kLogGameFinished{"GAME FINISHED!!!!", "MiniGameSkipped !!!!"};
constexpr PuzzleTraits::Logs kLogSkipLoudly{{}, "MiniGameSkipped !!!!"};
constexpr PuzzleTraits::Logs kLogSkipByName{{}, "MiniGameSkipped: "};

// The base of the puzzles that are written for one room. A subclass overrides the input hooks and
// calls Win. However it ends, by a win or a skip, its minigame is finished exactly once.
class LevelPuzzle : public core::PuzzleCore {
 public:
  explicit LevelPuzzle(PuzzleTraits traits) : traits(traits) {}
  static void Describe(Type<LevelPuzzle>& type);

  void MiniGameSkipped(const std::string& miniGameId) override;
  // Finishes the current minigame, or its own when none is current.
  void Close();
  void EnableExitZZ();

  PuzzleTraits traits;

 protected:
  // An override of these two calls this class's first.
  void OnEnable() override;
  void OnDisable() override;

  // Once, before the first frame.
  virtual void SetUp() {}
  // Before the minigame is finished.
  virtual void OnWon() {}
  virtual void OnSkipped() {}
  virtual void OnExitFreed() {}
  virtual void OnReaction(const std::string& /*reactionId*/) {}

  // Does nothing once the puzzle is over.
  void Win();
  // Wins now, or just after the close-up opens again if it has shut: for a win that a delayed
  // call finds.
  void WinWhenOpen();
  // Keeps the close-up open, until FreeExitSoon's delay has passed.
  void BlockExit();
  void FreeExitSoon();

  // The one that content names, or else the nearest at or above this node.
  Ref<level::MinigameObject> OwnMinigame() const;

 private:
  void OnStart() final;
  void InitListener();
  void Report(const std::string& state) const;

  Ref<level::MinigameObject> minigameObject;
  static constexpr float kReopenedWinSeconds = 0.1f;

  bool closed = false;
  bool winWhenEnabled = false;
  bool musicState = false;  // the music was on, and this puzzle has muted it
};

}  // namespace game::level_puzzles
