#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// One line to the debug log (standard error). Kept off the hot path.
void Log(std::string_view message);

// Sends log lines somewhere else (tests read them); an empty function restores standard error.
void SetLogSink(std::function<void(std::string_view)> sink);

// "Kind: message" for an exception: the kind is the exception's own name.
std::string DescribeException(const std::exception& error);

} // namespace platform
