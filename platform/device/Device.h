#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace platform {

// Local date and time, replaceable so that date-dependent behaviour can be tested on any day.
class Clock {
public:
    std::tm LocalNow() const;
    // Stands still at `fixed` (tests); none: the real clock again.
    void SetFixed(std::optional<std::tm> fixed) { fixed_ = fixed; }
    // Runs on from `start` (local time) as real time passes (--clock).
    void StartAt(const std::tm& start);

private:
    std::optional<std::tm> fixed_;
    std::time_t offsetSeconds_ = 0;
};

// "YYYY-MM-DD HH:MM:SS" as a local date and time; none when the text is not one (31 February too).
std::optional<std::tm> ParseLocalDateTime(const std::string& text);

// The one random source of the game; reseedable so runs can be repeated.
class RandomSource {
public:
    RandomSource() : engine_(std::random_device{}()) {}
    void Seed(unsigned seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive).
    int Range(int minInclusive, int maxExclusive);
    float Value01();

private:
    std::mt19937 engine_;
};

// 0 English, 1 Simplified Chinese, 2 Traditional Chinese, from a locale name such as "zh_TW.UTF-8".
int LanguageFromLocale(const std::string& locale);
// The language code the C library's rules give for these variables: the message locale is the first
// of LC_ALL, LC_MESSAGES, LANG that is set; C or POSIX is English; otherwise LANGUAGE's first English
// or Chinese entry, or the message locale itself when LANGUAGE is unset. -1 when no locale is set.
int SystemLanguageFrom(const std::function<const char*(const char*)>& pGetenv);
// The system's language code: from the environment, else SDL's preferred locales, else English.
int SystemLanguage();

} // namespace platform
