#include "lab/checks/level_checks.h"
#include "lab/lint.h"

namespace lab {

const List<ContentCheck>& ContentChecks() {
  static const List<ContentCheck> checks = {
      // One line for each file in checks/.
      CheckLevels,
  };
  return checks;
}

}  // namespace lab
