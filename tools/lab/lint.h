#pragma once

#include <functional>

#include "engine/prelude.h"

namespace lab {

using namespace engine;

// Loads every content file that `host` offers, resolves every reference and call, and checks what
// each component declares that its content must hold, with no callback run. Each mistake reads
// "file: place: what is wrong".
List<std::string> Lint(const Registry& registry, Host& host);

// A check that knows what the game expects of its content. It runs in the lint's World, after the
// general checks, with the main scene built but inactive, and reports with LogError.
using ContentCheck = void (*)();
const List<ContentCheck>& ContentChecks();

}  // namespace lab
