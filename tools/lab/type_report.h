#pragma once

#include "engine/prelude.h"

namespace lab {

// Every registered type, and the bases and records that they lead to, keyed by name: its kind,
// base, fields with their types and defaults, and operations. Needs a running World.
engine::Json DescribeTypes(const engine::Registry& registry);

// The same as a page of Markdown: docs/reference.md.
std::string WriteReference(const engine::Json& types);

}  // namespace lab
