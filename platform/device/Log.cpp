#include "platform/device/Log.h"

#include <cstdio>

namespace platform {

void Log(std::string_view message) {
    std::fprintf(stderr, "gridslide: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace platform
