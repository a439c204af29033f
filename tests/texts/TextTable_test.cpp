#include "game/state/GameSession.h"
#include "game/texts/Texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using game::TextId;

// The "{0}" ... "{9}" a text holds.
std::set<std::string> Placeholders(const std::string& pText) {
    std::set<std::string> found;
    for (std::size_t i = 0; i + 2 < pText.size(); ++i)
        if (pText[i] == '{' && std::isdigit(static_cast<unsigned char>(pText[i + 1])) && pText[i + 2] == '}')
            found.insert(pText.substr(i, 3));
    return found;
}

TEST(TextTable, EveryKeyHasItsRowAndEveryLanguageItsText) {
    const auto& table = game::TextTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const game::TextRow& row = table[i];
        ASSERT_EQ(static_cast<std::size_t>(row.id), i) << "rows out of key order at " << i;
        for (int language = 0; language < game::kTextLanguageCount; ++language) {
            ASSERT_NE(row.byLanguage[language], nullptr) << row.key << " language " << language;
            EXPECT_STRNE(row.byLanguage[language], "") << row.key << " has no text in language " << language;
        }
        // A placeholder filled in one language and not in another would drop a number from a text.
        const auto english = Placeholders(row.byLanguage[0]);
        for (int language = 1; language < game::kTextLanguageCount; ++language)
            EXPECT_EQ(Placeholders(row.byLanguage[language]), english) << row.key << " language " << language;
    }
}

TEST(TextTable, LanguageCodesOtherThanZeroAndOneAreTraditional) {
    game::GameSession session;
    const std::pair<int, const char*> cases[] = {
        {0, "Unlock Level"}, {1, "解锁关卡"}, {2, "解鎖關卡"}, {3, "解鎖關卡"}, {-1, "解鎖關卡"}};
    for (const auto& [code, expected] : cases) {
        session.preferences.gIsChineseLanguage = code;
        EXPECT_STREQ(game::Text(session, TextId::UnlockLevel), expected) << code;
        EXPECT_STREQ(game::Text(TextId::UnlockLevel, code), expected) << code;
    }
}

TEST(TextTable, FormatFillsEachPlaceholderAndLeavesTheRest) {
    game::GameSession session;
    EXPECT_EQ(game::TextFormat("In {0} ~ {1} pass, {0} again", {"6", "10"}), "In 6 ~ 10 pass, 6 again");
    EXPECT_EQ(game::TextFormat("{2} {x} {", {"a"}), "{2} {x} {") << "unknown placeholders stay as they are";
    session.preferences.gIsChineseLanguage = 1;
    EXPECT_EQ(game::TextFormat(session, TextId::WatchAdsForStars, {"3"}),
              "是否「看广告」来获得 3 颗星星数？");
}

// The game's sources but the table itself, by path.
std::vector<std::pair<std::filesystem::path, std::string>> GameSources() {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(GRIDSLIDE_SOURCE_DIR) / "game";
    const fs::path table = game / "texts" / "TextTable.inc";
    std::vector<std::pair<fs::path, std::string>> sources;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file() || entry.path() == table) continue;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources.emplace_back(entry.path(), text.str());
    }
    return sources;
}

// Whether `pText` names `TextId::pKey` itself (not a longer key that starts the same).
bool NamesKey(const std::string& pText, const std::string& pKey) {
    const std::string name = "TextId::" + pKey;
    for (std::size_t at = pText.find(name); at != std::string::npos; at = pText.find(name, at + 1)) {
        const char next = at + name.size() < pText.size() ? pText[at + name.size()] : ' ';
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
    }
    return false;
}

// A row no code asks for is a text translators keep up for nothing.
TEST(TextTable, EveryRowIsUsed) {
    std::string all;
    for (const auto& [path, text] : GameSources()) all += text;
    for (const game::TextRow& row : game::TextTable())
        EXPECT_TRUE(NamesKey(all, row.key)) << row.key << " is not used";
}

// Chinese text anywhere in the game's code but the table is a text that a translation would miss.
TEST(TextTable, NoChineseTextOutsideTheTable) {
    for (const auto& [path, s] : GameSources()) {
        // UTF-8 lead bytes 0xE3..0xE9 start the CJK blocks and their punctuation.
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto byte = static_cast<unsigned char>(s[i]);
            if (byte >= 0xE3 && byte <= 0xE9) {
                ADD_FAILURE() << path << " holds Chinese text at byte " << i;
                break;
            }
        }
    }
}

} // namespace
