#include "platform/headless/headless_host.h"

namespace platform {

void ProvideHeadless([[maybe_unused]] engine::Host& host,
                     [[maybe_unused]] const HeadlessOptions& options) {}

}  // namespace platform
