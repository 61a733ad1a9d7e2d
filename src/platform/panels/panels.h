#pragma once

#include "engine/prelude.h"

namespace platform {

// Provides the services that show something of their own over the game: ads, game services and
// the review prompt. Their looks are the templates in content/platform/.
void ProvidePanels(engine::Host& host);

// Builds one of those templates as the last child of `parent` (none: the top level).
engine::Ref<engine::Node> BuildPanel(const std::string& name,
                                     const engine::List<engine::Json::Member>& arguments,
                                     const engine::Ref<engine::Node>& parent = nullptr);

}  // namespace platform
