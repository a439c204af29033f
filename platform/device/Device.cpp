/*
 * Supplies the clock, the random numbers and the language choice. The clock answers with a fixed
 * time if one is set, else with real time plus an offset. The language code comes from the locale
 * variables, and SDL's preferred locales are asked only when those give -1.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::tm Clock::LocalNow() const {
    if (fixed_) return *fixed_;
    std::time_t t = std::time(nullptr) + offsetSeconds_;
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void Clock::StartAt(const std::tm& start) {
    // mktime rewrites its argument, so it gets a copy; -1 lets it work out whether summer time
    // applies.
    std::tm copy = start;
    copy.tm_isdst = -1;
    // LocalNow prefers a fixed time, which would hide the new offset.
    fixed_.reset();
    offsetSeconds_ = std::mktime(&copy) - std::time(nullptr);
}

std::optional<std::tm> ParseLocalDateTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The %c catches trailing text: a full match converts six fields, while "12:00:00x" at the end
    // converts seven and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                    &tail) != 6)
        return std::nullopt;
    if (year < 1970 || year > 9999 || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 ||
        second < 0)
        return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is checked first, so the table index stays within 0 to 11. February 2024 allows 29
    // days, February 2023 only 28.
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    // mktime may shift a time that a summer-time change skips, so only the two derived fields are
    // copied back and the typed hour stays.
    std::tm normalised = local;
    std::mktime(&normalised); // fills in the weekday and day of the year
    local.tm_wday = normalised.tm_wday;
    local.tm_yday = normalised.tm_yday;
    return local;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomSource::Value01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

// Case is folded first, so "zh_TW.UTF-8" is searched as "zh_tw.utf-8" and gives 2; "zh_CN" gives 1
// and "fr_FR" gives 0.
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

namespace {
bool IsPosixLocale(const std::string& locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0 || locale.rfind("C@", 0) == 0;
}
} // namespace

int SystemLanguageFrom(const std::function<const char*(const char*)>& pGetenv) {
    const auto value = [&](const char* name) {
        const char* v = pGetenv(name);
        return std::string(v ? v : "");
    };
    std::string messages;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = value(var);
        // An empty variable counts as unset, so the next one is tried.
        if (!messages.empty()) break;
    }
    if (messages.empty()) return -1;
    // The C library ignores LANGUAGE under the C locale, and otherwise takes its first language that
    // has texts (English or Chinese here); a list with none of them leaves the texts untranslated.
    if (IsPosixLocale(messages)) return 0;
    const std::string list = value("LANGUAGE");
    if (list.empty()) return LanguageFromLocale(messages);
    // With LANGUAGE "de:zh_TW:en", "de" is passed over and "zh_TW" returns 2. After the last
    // entry, start is one past the size and the loop ends.
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(':', start), list.size());
        const std::string entry = list.substr(start, end - start);
        start = end + 1;
        if (entry.rfind("en", 0) == 0 &&
            (entry.size() == 2 || !std::isalpha(static_cast<unsigned char>(entry[2]))))
            return 0;
        if (entry.rfind("zh", 0) == 0) return LanguageFromLocale(entry);
    }
    return 0;
}

int SystemLanguage() {
    const int fromEnvironment = SystemLanguageFrom([](const char* name) { return std::getenv(name); });
    if (fromEnvironment >= 0) return fromEnvironment;
    // No locale in the environment (the browser, other systems): what the system says it prefers.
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
