#include "platform/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

std::tm Clock::LocalNow() const {
    if (fixed_) return *fixed_;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomSource::Value01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

int LanguageFromLocale(const std::string& locale) {
    std::string l = locale;
    std::transform(l.begin(), l.end(), l.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l.rfind("zh", 0) != 0) return 0;
    if (l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
        l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos ||
        l.find("-tw") != std::string::npos || l.find("-hk") != std::string::npos)
        return 2;
    return 1;
}

int SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageFromLocale(v);
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        int code = 0;
        if (locales[0].language) {
            std::string name = locales[0].language;
            if (locales[0].country) name += std::string("_") + locales[0].country;
            code = LanguageFromLocale(name);
        }
        SDL_free(locales);
        return code;
    }
    return 0;
}

} // namespace platform
