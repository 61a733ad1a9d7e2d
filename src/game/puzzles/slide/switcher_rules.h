#pragma once

#include <string>

#include "engine/core/list.h"

namespace game::kit {

using engine::List;

// Sliders that a tap moves one step along their tracks. All go one way, up or down, which turns
// when the tapped slider stands at its top, or at its bottom on the way down: so a slider that
// turns at its top sends the next one tapped down as well.
class SliderRules {
 public:
  struct Slider {
    int segments = 1;  // steps 0 to segments - 1
    int finalSegment = 0;
    int current = 0;
  };

  SliderRules() = default;
  SliderRules(List<Slider> sliders, bool up) : sliders(std::move(sliders)), up(up) {}

  // The step that the slider takes, +1 or -1.
  int Tap(int index);
  int Current(int index) const { return sliders[index].current; }
  bool IsUp() const { return up; }
  bool IsSolved() const;

 private:
  List<Slider> sliders;
  bool up = true;
};

// A dial of symbols that a tap turns on by one, and a button that enters the symbol shown. After
// as many entries as the code is long they are compared with it; a wrong code is forgotten.
class SymbolEntryRules {
 public:
  enum class Outcome { Entered, Complete, Right, Wrong };

  SymbolEntryRules() = default;
  SymbolEntryRules(List<std::string> symbols, int codeLength, std::string code, int position = 0)
      : symbols(std::move(symbols)),
        codeLength(codeLength),
        code(std::move(code)),
        position(position) {}

  // The next symbol's place, after the last the first; -1 for a dial without symbols.
  int Turn();
  // Enters the symbol shown: Entered, or after the code's last entry Complete, which Judge then
  // compares with the code.
  Outcome Submit();
  // Right or Wrong, for a complete entry; a wrong one is forgotten.
  Outcome Judge();
  int Position() const { return position; }
  int Submitted() const { return submitted; }
  const std::string& Entered() const { return entered; }

 private:
  List<std::string> symbols;
  int codeLength = 0;
  std::string code;
  int position = 0;
  int submitted = 0;  // entries of this code so far, counted from 0 again when it is complete
  std::string entered;
};

}  // namespace game::kit
