/*
 * Splits script lines into words, hands these out one at a time, and builds the table of
 * everything a script can say. All splitting happens when a line is constructed, so an unclosed
 * quote fails before any word is taken. After that the takers just move `next` forward.
 */
#include "lab/vocabulary.h"

namespace lab {

Line::Line(std::string_view text, std::filesystem::path folder) : folder(std::move(folder)) {
  // A # starts a comment only where a word would start, so `a#b` stays one word.
  while (!(text = Trim(text)).empty() && text[0] != '#') {
    const bool quoted = text[0] == '"';
    const auto closer = std::string_view("\"([").find(text[0]);
    std::size_t length = std::min(text.find_first_of(" \t"), text.size());
    if (closer != std::string_view::npos) {
      // The search starts after the opening character. If there is no closer, npos + 1 wraps round
      // to 0, which the next line catches.
      length = text.find("\")]"[closer], 1) + 1;
      if (length == 0) throw Fault(fmt::format("{} is not closed", text[0]));
    }
    // Quotes are cut off but brackets stay: `"a b"` has length 5 and gives the three characters `a
    // b`, while `(1, 2)` is kept whole.
    words.emplace_back(quoted ? text.substr(1, length - 2) : text.substr(0, length));
    text.remove_prefix(length);
  }
}

std::string Line::Word() {
  if (AtEnd()) throw Fault("an argument is missing");
  return words[next++];
}

// Each separator opens a new part, even at the end of the line. That leaves an empty part, whose
// first Word then throws.
List<Line> Line::Parts(std::string_view separator) {
  List<Line> parts{Line("", folder)};
  while (!AtEnd()) {
    std::string word = Word();
    if (word != separator) {
      parts.back().words.Add(std::move(word));
      continue;
    }
    parts.Add(Line("", folder));
  }
  return parts;
}

std::string Line::Rest() {
  std::string text = Word();
  while (!AtEnd()) text += " " + Word();
  return text;
}

float Line::Number() {
  const std::string word = Word();
  if (const auto number = ParseFloat(word)) return *number;
  throw Fault(fmt::format("\"{}\" is no number", word));
}

bool Line::Accept(std::string_view word) {
  const bool matches = !AtEnd() && words[next] == word;
  next += matches;
  return matches;
}

void Vocabulary::AddHistoryCondition(const std::string& kind) {
  conditions[kind] = [kind](Player& player, Line& line) -> Finding {
    constexpr int kShown = 8;
    const List<std::string>& all = player.history[kind];
    const auto count = std::count(all.begin(), all.end(), line.Word());
    // Of 10 entries, this keeps those from index 2 on.
    const List<std::string> latest(all.end() - std::min(all.Count(), kShown), all.end());
    return {line.Accept("times") ? count == RoundToInt(line.Number()) : count > 0,
            fmt::format("{} times; the latest are: {}", count, Join(latest, ", "))};
  };
}

const Vocabulary& Words() {
  static const Vocabulary words = [] {
    Vocabulary all;
    AddDialogWords(all);
    AddHostWords(all);
    AddInterfaceWords(all);
    AddLevelWords(all);
    AddPictureWords(all);
    AddPlayWords(all);
    AddRoomWords(all);
    AddSceneWords(all);
    AddSoundWords(all);
    return all;
  }();
  return words;
}

}  // namespace lab
