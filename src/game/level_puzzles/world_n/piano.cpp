/*
 * Plays a tune with its notes shown beat by beat, and compares what the player taps with that
 * tune. The play button goes through Reset_Game, which schedules the recording and starts Loop, a
 * chain of routines that moves currentId on once a beat. A tapped key passes from Pressed to
 * Key_Press and on to the key's own routine, which calls KeyReleased after a quarter of a second,
 * and the notes are judged there. The key finds its piano through the static instance.
 */
#include "game/level_puzzles/world_n/piano.h"

#include "engine/graphics/sprite.h"
#include "game/shell/screens/gameplay_screen.h"

namespace game::world_n {
namespace {

using shell::GameplayScreen;
using shell::SoundManager;

constexpr std::string_view kPlayButton = "N2 ZZ Piano buton play clue";
constexpr float kMelodyDelay = 1.5f;  // from the play button to the recording's first note
constexpr float kLitSeconds = 0.25f;
constexpr float kLastNoteRest = 2.5f;
// The index of the tune's seventh and last note, which has to match pattern. With a shorter
// pattern GetNextId would go back to 0 before reaching 6, and Loop would not end by itself.
constexpr int kLastStep = 6;

std::vector<std::string> Parts(const std::string& name) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dash = name.find('-', start);
    // For the last part dash is npos, and substr cuts the oversized length at the end of the name.
    // Two dashes in a row give an empty part, and a name without a dash comes back whole.
    parts.push_back(name.substr(start, dash - start));
    if (dash == std::string::npos) return parts;
    start = dash + 1;
  }
}

void Show(const List<Ref<Node>>& nodes, int index, bool shown) {
  if (nodes.HasIndex(index) && nodes[index]) nodes[index]->SetActive(shown);
}

}  // namespace

void Cell_N_PianoKey::Describe(Type<Cell_N_PianoKey>& type) {
  type.Fields(FIELD(sound))
      .Operations(OPERATION(KeyPress))
      .Expects([](const Cell_N_PianoKey& self, Expectations& expect) {
        shell::Plays(expect, {self.sound});
      });
}

void Cell_N_PianoKey::KeyPress(int id) { Start(Key_Press(id)); }

Routine Cell_N_PianoKey::Key_Press(int id) {
  const Ref<Cell_N_PianoMG> piano = Cell_N_PianoMG::instance;
  PlaySound(sound);
  Show(piano->pressedKeys, id, true);
  co_await Seconds(kLitSeconds);
  piano->KeyReleased(id);
}

Cell_N_PianoMG::Cell_N_PianoMG()
    : LevelPuzzle({.id = "Cell_N2_piano",
                   .mutesMusic = true,
                   .logs = {"Minigame finished!", {}},
                   .winSound = SoundItem::None,
                   .winEndsOwnMinigame = true}) {}

void Cell_N_PianoMG::Describe(Type<Cell_N_PianoMG>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(keys), FIELD(pressedKeys), FIELD(notes), FIELD(notes_keys),
              FIELD(beatsPerMinute), FIELD(regularButtonColor), FIELD(playingModeButtonColor),
              FIELD(playerPattern), FIELD(currentId), FIELD(finished))
      .Operations(OPERATION(Reset_Game), OPERATION(PlayMelody), OPERATION(CheckIfFinished))
      .Expects([](const Cell_N_PianoMG&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::N2RadioMelody});
      });
}

void Cell_N_PianoMG::OnEnable() {
  LevelPuzzle::OnEnable();
  if (GameplayScreen::instance)
    GameplayScreen::instance->SetZoomZoneExitButton_2InteractableState(false);
  // A press that the close-up cut short is judged now.
  if (std::exchange(judging, false)) CheckIfFinished();
}

void Cell_N_PianoMG::OnDisable() {
  LevelPuzzle::OnDisable();
  if (GameplayScreen::instance)
    GameplayScreen::instance->SetZoomZoneExitButton_2InteractableState(true);
  Cancel(&Cell_N_PianoMG::PlayMelody);
  SoundManager::instance->StopSound(SoundItem::N2RadioMelody);
  ButtonAtRest();
  StopAllRoutines();
  HideNotes();
  for (const Ref<Node>& pressed : pressedKeys) {
    if (pressed) pressed->SetActive(false);
  }
}

void Cell_N_PianoMG::Pressed(Vec3 position, const Hit& hit) {
  LevelPuzzle::Pressed(position, hit);
  if (!hit) return;
  const Ref<Node> pressed = hit.GetNode();
  if (pressed->name.find(kPlayButton) != std::string::npos) {
    if (finished) return;
    playButton = pressed;
    if (const auto sprite = playButton->Get<Sprite>()) sprite->color = playingModeButtonColor;
    Reset_Game();
    return;
  }
  // A key plays whenever it is pressed, the recording heard or not, so that no tap goes unanswered.
  if (finished || keys.IndexOf(pressed) < 0) return;
  isAnimationActive = true;
  const std::vector<std::string> parts = Parts(pressed->name);
  if (parts.size() < 5) return;
  // A name such as a-b-c-3-D gives key 3 and note D, and Key_Press passes 2 on as the index. The
  // fourth part must start with a number, or stoi throws.
  Key_Press(pressed->Get<Cell_N_PianoKey>(), std::stoi(parts[3]), parts[4]);
}

void Cell_N_PianoMG::Reset_Game() {
  if (finished) return;
  StopAllRoutines();
  playerPattern.clear();
  HideNotes();
  SoundManager::instance->StopSound(SoundItem::N2RadioMelody);
  // Whole milliseconds are worked out first: 100 beats a minute give 600, or 0.6 seconds, and 70
  // give 857 with the fraction cut off. The floor of 1 keeps a tempo of zero from dividing by
  // zero.
  beatDelay = static_cast<float>(60000 / std::max(beatsPerMinute, 1)) / 1000;
  currentId = -1;
  // A recording still waiting from an earlier press is dropped before the new one is scheduled, or
  // both would play.
  Cancel(&Cell_N_PianoMG::PlayMelody);
  After(kMelodyDelay, &Cell_N_PianoMG::PlayMelody);
  Start(Loop());
}

void Cell_N_PianoMG::PlayMelody() { PlaySound(SoundItem::N2RadioMelody); }

Routine Cell_N_PianoMG::Loop() {
  co_await Seconds(beatDelay);
  // The first note waits for the recording: 0.6 seconds and then 0.9 more make up the 1.5 of
  // kMelodyDelay. Later notes wait one beat each.
  if (currentId == -1 && kMelodyDelay > beatDelay) co_await Seconds(kMelodyDelay - beatDelay);
  currentId = GetNextId();
  Show(notes, currentId, true);
  showing.Stop();
  showing = Start(ShowPressedButton());
  if (currentId != kLastStep) {
    Start(Loop());
    co_return;
  }
  co_await Seconds(kLastNoteRest);
  ButtonAtRest();
}

Routine Cell_N_PianoMG::ShowPressedButton() {
  const int shown = currentId;
  Show(notes_keys, shown, true);
  co_await Seconds(kLitSeconds);
  Show(notes_keys, shown, false);
  isAnimationActive = false;
}

int Cell_N_PianoMG::GetNextId() const {
  const int next = currentId + 1;
  return next == pattern.Count() ? 0 : next;
}

// With seven notes in the tune, one wrong note followed by the whole tune still wins, because the
// eighth note pushes the wrong one off the front of the list.
void Cell_N_PianoMG::Key_Press(const Ref<Cell_N_PianoKey>& key, int id, const std::string& note) {
  // The tune is judged on the last notes played, so that a slip is mended by playing it again.
  playerPattern.Add(note);
  while (playerPattern.Count() > pattern.Count()) playerPattern.erase(playerPattern.begin());
  showing.Stop();
  // Stopping the routine skips its own step that puts the lit key out, so that is done here.
  for (const Ref<Node>& lit : notes_keys) {
    if (lit) lit->SetActive(false);
  }
  judging = true;
  if (key) key->KeyPress(id - 1);
}

void Cell_N_PianoMG::KeyReleased(int id) {
  Show(pressedKeys, id, false);
  isAnimationActive = false;
  judging = false;
  CheckIfFinished();
}

void Cell_N_PianoMG::CheckIfFinished() {
  if (finished) return;
  if (playerPattern == pattern) {
    StopAllRoutines();
    SoundManager::instance->FadeOutSound(SoundItem::N2RadioMelody, 0.1f);
    finished = true;
    // The stopped Loop would have given the button its colour back at its end, so it has to be
    // done here.
    ButtonAtRest();
    Win();
  }
}

void Cell_N_PianoMG::MiniGameSkipped(const std::string& miniGameId) {
  if (IsOver()) return;
  Log("Minigame skipped!");
  Cancel(&Cell_N_PianoMG::PlayMelody);
  SoundManager::instance->StopSound(SoundItem::N2RadioMelody);
  for (const Ref<Node>& key : keys) {
    if (const auto piano = key ? key->Get<Cell_N_PianoKey>() : nullptr)
      SoundManager::instance->FadeOutSound(piano->sound, 0.1f);
  }
  finished = true;
  StopAllRoutines();
  HideNotes();
  LevelPuzzle::MiniGameSkipped(miniGameId);
}

void Cell_N_PianoMG::HideNotes() {
  for (const List<Ref<Node>>* list : {&notes, &notes_keys}) {
    for (const Ref<Node>& shown : *list) {
      if (shown) shown->SetActive(false);
    }
  }
}

void Cell_N_PianoMG::ButtonAtRest() {
  // The button is unknown until its first press, and before that there is no colour to give back.
  if (!playButton) return;
  if (const auto sprite = playButton->Get<Sprite>()) sprite->color = regularButtonColor;
}

}  // namespace game::world_n
