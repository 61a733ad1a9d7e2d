#pragma once

#include <string>

namespace app {

std::string VersionName();
// The checkout that this program was built from; its content/ is the default content.
std::string SourceFolder();

}  // namespace app
