#pragma once

#include <filesystem>
#include <functional>

#include "lab/player.h"

namespace lab {

// The rest of a script's line, which a word takes its arguments from. Each taker throws when the
// argument is missing or malformed. "Quoted text" and (x, y) count as one argument.
class Line {
 public:
  Line(std::string_view text, std::filesystem::path folder);

  bool AtEnd() const { return next >= words.Count(); }
  std::string Word();
  // All that is left, joined by spaces.
  std::string Rest();
  float Number();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // A file that is named relative to the script.
  std::filesystem::path File() { return folder / Word(); }
  // The words that are left, as a line for each part between two `separator` words.
  List<Line> Parts(std::string_view separator);

 private:
  List<std::string> words;
  int next = 0;
  std::filesystem::path folder;
};

// How a condition stands, and what was found instead if it does not hold.
struct Finding {
  bool holds;
  std::string found;
};

// The words of the script language. A command throws to fail the walk.
struct Vocabulary {
  using Command = std::function<void(Player&, Line&)>;
  using Condition = std::function<Finding(Player&, Line&)>;

  // The condition `KIND TEXT [times N]`, which holds once Player::Note has recorded that text.
  void AddHistoryCondition(const std::string& kind);

  Table<Command> commands;
  Table<Condition> conditions;  // for `expect` and `until`
  // Each runs once for a new Player, to subscribe to what it wants to Note.
  List<std::function<void(Player&)>> observers;
};

const Vocabulary& Words();

// Each file in words/ has one of these.
void AddDialogWords(Vocabulary& words);
void AddHostWords(Vocabulary& words);
void AddInterfaceWords(Vocabulary& words);
void AddLevelWords(Vocabulary& words);
void AddPictureWords(Vocabulary& words);
void AddPlayWords(Vocabulary& words);
void AddRoomWords(Vocabulary& words);
void AddSceneWords(Vocabulary& words);
void AddSoundWords(Vocabulary& words);

}  // namespace lab
