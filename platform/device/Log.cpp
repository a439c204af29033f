/*
 * Sends each log line to one replaceable sink, or to standard error while the sink is empty, and
 * turns exceptions into text.
 */
#include "platform/device/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

namespace {
std::function<void(std::string_view)>& Sink() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static std::function<void(std::string_view)> sink;
    return sink;
}
} // namespace

void Log(std::string_view message) {
    if (Sink()) {
        Sink()(message);
        return;
    }
    std::fprintf(stderr, "gridslide: %.*s\n", static_cast<int>(message.size()), message.data());
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    Sink() = std::move(sink);
}

std::string DescribeException(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, so free releases the name; if it fails, the raw name
    // is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string kind = status == 0 && demangled ? demangled.get() : mangled;
    return kind + ": " + error.what();
}

} // namespace platform
