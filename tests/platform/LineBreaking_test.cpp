// Where text lines break: the Unicode rules over the game's own texts, at the sizes of the boxes that
// show them.
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

using platform::LayoutLines;
using platform::ParseRichText;

namespace {

// Punctuation a line may not begin with, and punctuation it may not end with.
const std::set<std::string> kClosing = {"，", "。", "、", "；", "：", "？", "！", "」", "』", "】", "）",
                                        "》", "…",  ",",  ".",  ";",  ":",  "?",  "!",  ")",  "]"};
const std::set<std::string> kOpening = {"「", "『", "【", "（", "《", "(", "["};

std::string FirstGlyph(const std::string& s) {
    if (s.empty()) return s;
    const unsigned char lead = static_cast<unsigned char>(s[0]);
    return s.substr(0, lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4);
}

std::string LastGlyph(const std::string& s) {
    size_t start = s.size();
    while (start > 0 && (static_cast<unsigned char>(s[--start]) & 0xc0) == 0x80) {
    }
    return s.substr(start);
}

std::string Joined(const platform::TextLine& line) {
    std::string text;
    for (const auto& run : line) text += run.text;
    return text;
}

// Lines that start with closing or end with opening punctuation, with the text they came from.
std::vector<std::string> Faults(const std::string& text, int width,
                                const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> faults;
    const auto lines = LayoutLines(ParseRichText(text, {}, true), width, measure);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Joined(lines[i]);
        if (i > 0 && kClosing.count(FirstGlyph(line))) faults.push_back("starts \"" + line + "\"");
        if (i + 1 < lines.size() && kOpening.count(LastGlyph(line)))
            faults.push_back("ends \"" + line + "\"");
    }
    return faults;
}

TEST(LineBreakingTest, LinksBreakOnlyAfterASlashOfTheirPath) {
    const auto glyphs = [](const std::string& s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xc0) != 0x80;
        return n * 10;
    };
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Url:\nhttps://gridslide.org/app?id=org.gridslide.game",
         300,
         {"Url:", "https://gridslide.org/", "app?id=org.gridslide.game"}},
        {"Url: https://gridslide.org/app?id=org.gridslide.game",
         500,
         {"Url:", "https://gridslide.org/app?id=org.gridslide.game"}},
        {"网址：https://gridslide.org/app/rate?id=x-y",
         260,
         {"网址：", "https://gridslide.org/app/", "rate?id=x-y"}},
        {"see www.grid-slide.org/a-b-c now", 200, {"see", "www.grid-slide.org/", "a-b-c now"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const auto& line : LayoutLines(ParseRichText(c.text, {}, true), c.width, glyphs))
            got.push_back(Joined(line));
        EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
    }
}

TEST(LineBreakingTest, PunctuationStaysWithItsWordAtEveryWidth) {
    const auto glyphs = [](const std::string& s) { // 10 px a glyph, whatever its bytes
        int n = 0;
        for (unsigned char c : s) n += (c & 0xc0) != 0x80;
        return n * 10;
    };
    const char* texts[] = {"只要「全部关卡」都过关，\n\n横幅广告就可以删除 !!",
                           "恭喜您，全部關卡已過關，橫幅廣告已經移除了", "【提示】：请点击按钮？好！",
                           "Stars (10) buy a hint, or an ad."};
    for (const char* text : texts)
        for (int width = 50; width <= 200; width += 10) // wider than the longest unbreakable cluster
            EXPECT_EQ(Faults(text, width, glyphs), std::vector<std::string>{}) << text << " at " << width;
    // Ideographs break anywhere, spaces hang at the end of a line, markup keeps its colours.
    const auto lines =
        LayoutLines(ParseRichText("一二三四 <color='#FF0000'>五六</color>", {}, true), 45, glyphs);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Joined(lines[0]), "一二三四");
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].text, "五六");
    EXPECT_EQ(lines[1][0].color, (platform::Color{1, 0, 0, 1}));
}

// The string literals of a C++ source, escapes read (comments and character literals skipped).
std::vector<std::string> StringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (code[i] == '\'' || code[i] == '"') {
            const char quote = code[i];
            std::string text;
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\' && i + 1 < code.size()) {
                    ++i;
                    text += code[i] == 'n' ? '\n' : code[i];
                } else {
                    text += code[i];
                }
            }
            if (quote == '"') literals.push_back(text);
        }
    }
    return literals;
}

// Every text literal of the game with a Chinese character (or full-width punctuation) in it.
std::vector<std::string> GameChineseTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GRIDSLIDE_SOURCE_DIR "/game")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue; // the text table is an .inc
        std::ifstream in(entry.path());
        std::stringstream source;
        source << in.rdbuf();
        for (std::string& text : StringLiterals(source.str())) {
            // Lead bytes of U+3000 to U+9FFF and of the full-width forms (U+FF00).
            const bool chinese = std::any_of(text.begin(), text.end(), [](char c) {
                const auto b = static_cast<unsigned char>(c);
                return (b >= 0xe3 && b <= 0xe9) || b == 0xef;
            });
            if (chinese) texts.push_back(std::move(text));
        }
    }
    return texts;
}

TEST(LineBreakingTest, TheGamesChineseTextsBreakByTheRulesInTheirBoxes) {
    const std::string font = platform::FindDefaultFont();
    if (font.empty()) GTEST_SKIP() << "no Chinese font installed";
    ASSERT_EQ(TTF_Init(), 0);
    const auto texts = GameChineseTexts();
    ASSERT_GT(texts.size(), 100u) << "the game's texts were not found";
    // The dialog's message (820 canvas units wide, type 46) and title ribbon (760, type 60), at the
    // default window (half the canvas) and at the full canvas size.
    struct Box {
        int width, pixelSize;
    };
    for (const Box box : {Box{410, 23}, Box{820, 46}, Box{380, 30}, Box{760, 60}}) {
        const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(
            TTF_OpenFont(font.c_str(), box.pixelSize), TTF_CloseFont);
        ASSERT_TRUE(face);
        const auto measure = [&](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(face.get(), s.c_str(), &w, &h);
            return w;
        };
        for (const std::string& text : texts)
            EXPECT_EQ(Faults(text, box.width, measure), std::vector<std::string>{})
                << text << " in a box " << box.width << " px wide";
    }
    TTF_Quit();
}

} // namespace
