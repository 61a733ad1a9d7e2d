#pragma once

// What every component needs. This header is precompiled.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/content/assets.h"
#include "engine/core/enums.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/per_world.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "engine/host/host.h"
#include "engine/host/request.h"
#include "engine/reflect/callbacks.h"
#include "engine/reflect/registry.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
