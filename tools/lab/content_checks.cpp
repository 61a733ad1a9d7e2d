#include "lab/checks/board_checks.h"
#include "lab/checks/language_checks.h"
#include "lab/checks/level_checks.h"
#include "lab/checks/room_checks.h"
#include "lab/lint.h"

namespace lab {

const List<ContentCheck>& ContentChecks() {
  static const List<ContentCheck> checks = {
      // One line for each file in checks/.
      CheckBoards,
      CheckLanguages,
      CheckLevels,
      CheckRooms,
  };
  return checks;
}

}  // namespace lab
