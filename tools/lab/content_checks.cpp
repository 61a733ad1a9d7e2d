#include "lab/lint.h"

namespace lab {

const List<ContentCheck>& ContentChecks() {
  static const List<ContentCheck> checks = {
      // One line for each file in checks/.
  };
  return checks;
}

}  // namespace lab
