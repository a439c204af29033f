/*
 * Builds the text table at compile time from the rows of TextTable.inc, and finds and fills texts
 * from it. Text uses the key's number as the row index, and the keyed TextFormat passes what it
 * finds to the template version.
 */
#include "game/texts/Texts.h"

namespace game {

namespace {

#define GRIDSLIDE_TEXT(id, english, simplified, traditional)                                                 \
    TextRow{TextId::id, #id, {english, simplified, traditional}},
// The header makes the TextId enumerators from the same rows, so row order and key order agree,
// which Text relies on.
constexpr std::array<TextRow, static_cast<std::size_t>(TextId::Count)> kTextTable = {{
#include "game/texts/TextTable.inc"
}};
#undef GRIDSLIDE_TEXT

} // namespace

const std::array<TextRow, static_cast<std::size_t>(TextId::Count)>& TextTable() {
    return kTextTable;
}

int TextLanguageColumn(int pLanguageCode) {
    if (pLanguageCode == 0) return 0;
    if (pLanguageCode == 1) return 1;
    return 2;
}

const char* Text(TextId pId, int pLanguageCode) {
    // TextId::Count is no key: it would index past the last row.
    return kTextTable[static_cast<std::size_t>(pId)].byLanguage[TextLanguageColumn(pLanguageCode)];
}

std::string TextFormat(const char* pTemplate, std::initializer_list<std::string_view> pArguments) {
    std::string out;
    for (const char* c = pTemplate; *c; ++c) {
        // One digit only, so "{0}" to "{9}"; the checks stop at the terminator before reading
        // beyond it.
        if (*c == '{' && c[1] >= '0' && c[1] <= '9' && c[2] == '}') {
            const std::size_t index = static_cast<std::size_t>(c[1] - '0');
            // With one argument, "{1}" stays in the text as written.
            if (index < pArguments.size()) {
                out += *(pArguments.begin() + index);
                // The loop adds the third step; inserted arguments are not searched for
                // placeholders.
                c += 2;
                continue;
            }
        }
        out += *c;
    }
    return out;
}

std::string TextFormat(TextId pId, int pLanguageCode, std::initializer_list<std::string_view> pArguments) {
    return TextFormat(Text(pId, pLanguageCode), pArguments);
}

std::vector<std::vector<std::string>> TextsByLanguage(std::initializer_list<TextId> pIds) {
    std::vector<std::vector<std::string>> columns(kTextLanguageCount);
    for (int language = 0; language < kTextLanguageCount; ++language)
        for (TextId id : pIds) columns[language].push_back(Text(id, language));
    return columns;
}

} // namespace game
