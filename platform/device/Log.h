#pragma once
#include <string_view>

namespace platform {

// One line to the debug log (standard error). Kept off the hot path.
void Log(std::string_view message);

} // namespace platform
