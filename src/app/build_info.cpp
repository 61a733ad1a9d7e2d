/*
 * Wraps two build macros in functions, so callers need no macros.
 */
#include "app/build_info.h"

namespace app {

std::string VersionName() { return VERSION_NAME; }
std::string SourceFolder() { return SOURCE_FOLDER; }

}  // namespace app
