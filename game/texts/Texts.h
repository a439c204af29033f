#pragma once
// Every text the player sees, by key, in each interface language. The rows live in TextTable.inc:
// a key is an enumerator, so a misspelt or missing key does not compile, and each row names one
// literal per language, so a row without a language does not compile either.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The interface languages, in the column order of the table: 0 English, 1 Simplified Chinese,
// 2 Traditional Chinese. A further language is one more column here and in every row.
inline constexpr int kTextLanguageCount = 3;

enum class TextId {
#define GRIDSLIDE_TEXT(id, ...) id,
#include "game/texts/TextTable.inc"
#undef GRIDSLIDE_TEXT
    Count
};

struct TextRow {
    TextId id;
    const char* key;
    std::array<const char*, kTextLanguageCount> byLanguage;
};

// The whole table, in key order (used by the tests and tools that check it).
const std::array<TextRow, static_cast<std::size_t>(TextId::Count)>& TextTable();

// The column of a language code: 0 English, 1 Simplified, anything else Traditional.
int TextLanguageColumn(int pLanguageCode);

// The text of a key in the given language code.
const char* Text(TextId pId, int pLanguageCode);
// The text with "{0}", "{1}", ... replaced by the arguments.
std::string TextFormat(const char* pTemplate, std::initializer_list<std::string_view> pArguments);
std::string TextFormat(TextId pId, int pLanguageCode, std::initializer_list<std::string_view> pArguments);

// One list per language column of the texts of the given keys (settings that hold texts per language).
std::vector<std::vector<std::string>> TextsByLanguage(std::initializer_list<TextId> pIds);

} // namespace game
