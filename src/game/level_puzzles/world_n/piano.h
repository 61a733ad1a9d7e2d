#pragma once

#include "game/level_puzzles/common/level_puzzle.h"

namespace game::world_n {

using namespace level_puzzles;

// One key of the piano. Its node's name is parts split by "-", of which the fourth is the key's
// number, from 1, and the fifth its note.
class Cell_N_PianoKey : public Component {
 public:
  static void Describe(Type<Cell_N_PianoKey>& type);

  // Sounds the key and shows it pressed, `id` being its number less one, then lets the piano judge.
  void KeyPress(int id);

  SoundItem sound = SoundItem::None;

 private:
  Routine Key_Press(int id);
};

// A piano that first plays its tune: the play button starts a recording, and the note sheet shows
// one note a beat while the key of each lights. The tune played back on the keys wins, judged on
// the last notes played.
class Cell_N_PianoMG : public LevelPuzzle {
 public:
  Cell_N_PianoMG();
  static void Describe(Type<Cell_N_PianoMG>& type);

  void Pressed(Vec3 position, const Hit& hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  // Starts the tune and its notes over.
  void Reset_Game();
  void PlayMelody();
  void Key_Press(const Ref<Cell_N_PianoKey>& key, int id, const std::string& note);
  int GetNextId() const;
  void CheckIfFinished();
  // The end of a key's press.
  void KeyReleased(int id);

  static inline Ref<Cell_N_PianoMG> instance;

  List<Ref<Node>> keys;
  List<Ref<Node>> pressedKeys;  // each key's pressed picture, by its number less one
  List<Ref<Node>> notes;        // the note sheet's marks, a note each
  List<Ref<Node>> notes_keys;   // the key lit for each note of the tune
  int beatsPerMinute = 100;
  Color regularButtonColor;
  Color playingModeButtonColor;

  List<std::string> pattern{"G", "G", "D", "D", "E", "E", "D"};
  List<std::string> playerPattern;  // the last notes played, as many as the tune has at most
  int currentId = -1;               // the note shown last
  bool finished = false;

 protected:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Loop();
  Routine ShowPressedButton();
  void HideNotes();
  void ButtonAtRest();

  float beatDelay = 0.6f;
  Ref<Node> playButton;
  RoutineHandle showing;
  bool judging = false;  // a key is pressed, and the piano has yet to judge the notes
};

}  // namespace game::world_n
