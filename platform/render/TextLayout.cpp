/*
 * Splits a text with colour tags into coloured runs, then wraps those runs into lines no wider
 * than a limit where the text can be broken. ParseRichText yields the runs that LayoutLines takes,
 * and the two share no state. LayoutLines cuts the runs into glyphs, one per UTF-8 character, and
 * two passes set breakAfter on them: first the general rules, then the link rules, which overwrite
 * the general ones. The greedy wrap that follows reads only those marks and the widths given by
 * the caller's measure function.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#ifdef GRIDSLIDE_UNIBREAK
#include <linebreak.h>
#endif

namespace platform {

namespace {
// Six digits get an opaque alpha byte, so both forms unpack alike as RRGGBBAA: "ff8000" becomes
// 0xff8000ff, giving 1.0, 0.502, 0.0 and alpha 1.0. On failure out is left as it was.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (*end) return false;
    if (hex.size() == 6) v = (v << 8) | 0xff;
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
           (v & 0xff) / 255.0f};
    return true;
}

// The lead byte alone gives the length: 0xe4 >> 4 is 0xe, so 3 bytes. A stray continuation byte
// counts as 1, which keeps the caller's loop moving forward.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;
}

struct Glyph {
    std::string s;
    Color c;
    bool breakAfter;     // a line may end after this glyph
    bool inLink = false; // part of a link: a break before the link is taken first
};

// Where a line may end, by the Unicode line-breaking rules (UAX #14): never before closing
// punctuation such as "，" or "」", never after opening punctuation, between CJK ideographs freely.
void MarkBreakOpportunities(std::vector<Glyph>& glyphs) {
#ifdef GRIDSLIDE_UNIBREAK
    std::string all;
    for (const Glyph& g : glyphs) all += g.s;
    std::vector<char> breaks(all.size());
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    if (!all.empty())
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(all.data()), all.size(), nullptr, breaks.data());
    // The library puts the verdict for a character at its last byte, so end - 1 is the index to
    // read once the glyph's size is added.
    size_t end = 0;
    for (Glyph& g : glyphs) {
        end += g.s.size();
        g.breakAfter = breaks[end - 1] == LINEBREAK_ALLOWBREAK || breaks[end - 1] == LINEBREAK_MUSTBREAK;
    }
#else
    // Without the library, the core of the rules for the game's texts: after a space, and around
    // wide (CJK) glyphs unless closing punctuation follows or opening punctuation precedes.
    static const std::string_view kClosing[] = {"，", "。", "、", "；", "：", "？", "！",
                                                "」", "』", "】", "）", "》", "…",  ",",
                                                ".",  ";",  ":",  "?",  "!",  ")",  "]"};
    static const std::string_view kOpening[] = {"「", "『", "【", "（", "《", "(", "["};
    const auto in = [](const auto& set, const std::string& g) {
        return std::find(std::begin(set), std::end(set), g) != std::end(set);
    };
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        const std::string& g = glyphs[i].s;
        const std::string& next = glyphs[i + 1].s;
        // Three or more UTF-8 bytes stand for a wide glyph here. Between narrow glyphs only a
        // space gives a break, so "well-known" stays whole.
        const bool wide = g.size() >= 3 || next.size() >= 3;
        // In a row of spaces only the last one is marked, because a glyph followed by a space is
        // refused.
        glyphs[i].breakAfter = next != " " && !in(kClosing, next) && !in(kOpening, g) && (g == " " || wide);
    }
    if (!glyphs.empty()) glyphs.back().breakAfter = true;
#endif
}
bool StartsWith(const std::vector<Glyph>& glyphs, size_t at, std::string_view prefix) {
    for (char c : prefix) {
        if (at >= glyphs.size() || glyphs[at].s.size() != 1 ||
            std::tolower(static_cast<unsigned char>(glyphs[at].s[0])) != c)
            return false;
        ++at;
    }
    return true;
}

// A link is read and copied whole: the general rules would break it after "?", "-" or "=" like prose.
// Inside a link a line may end only after a "/" of its path.
void KeepLinksWhole(std::vector<Glyph>& glyphs) {
    // Wide glyphs bound a link as spaces do, since CJK text often runs into it without a space.
    const auto space = [](const Glyph& g) { return g.s == " " || g.s == "\n" || g.s.size() >= 3; };
    for (size_t start = 0; start < glyphs.size(); ++start) {
        if (start > 0 && !space(glyphs[start - 1])) continue;
        if (!StartsWith(glyphs, start, "http://") && !StartsWith(glyphs, start, "https://") &&
            !StartsWith(glyphs, start, "www."))
            continue;
        size_t end = start;
        while (end < glyphs.size() && !space(glyphs[end])) ++end;
        for (size_t k = start; k < end; ++k) glyphs[k].inLink = true;
        for (size_t k = start; k + 1 < end; ++k)
            glyphs[k].breakAfter = glyphs[k].s == "/" && k > start && glyphs[k - 1].s != "/" &&
                                   glyphs[k + 1].s != "/"; // never inside "://"
        start = end;
    }
}
} // namespace

// The bottom of the stack is base and is not popped. A tag that doesn't parse, or a "/color" with
// nothing open, falls through and is kept as literal text. "a<color=#ff0000>b</color>c" gives a in
// base, b in red, c in base.
std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool richText) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    if (!value.empty() && (value.front() == '\'' || value.front() == '"'))
                        value = value.substr(1);
                    if (!value.empty() && (value.back() == '\'' || value.back() == '"')) value.pop_back();
                    if (!value.empty() && value.front() == '#') value = value.substr(1);
                    Color c;
                    if (ParseHexColor(value, c)) {
                        // Flush before the stack changes, because the pending text belongs to the
                        // colour that was on top until now.
                        flush();
                        stack.push_back(c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

// With maxWidth of 0 or less only newlines end a line.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, int maxWidth,
                                  const std::function<int(const std::string&)>& measure) {
    std::vector<Glyph> glyphs;
    for (const auto& run : runs)
        for (size_t i = 0; i < run.text.size();) {
            // The clamp keeps a character cut off at the end of a run from reaching past it.
            const size_t len =
                std::min(Utf8Length(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
            glyphs.push_back({run.text.substr(i, len), run.color, false});
            i += len;
        }
    MarkBreakOpportunities(glyphs);
    KeepLinksWhole(glyphs);

    std::vector<TextLine> lines;
    std::vector<Glyph> line;
    auto lineText = [&](size_t n) {
        std::string s;
        for (size_t k = 0; k < n; ++k) s += line[k].s;
        return s;
    };
    // Moves the first n glyphs out as a finished line, joining neighbours of one colour; the rest
    // stay in line and begin the next one.
    auto emit = [&](size_t n) {
        size_t shown = n;
        while (shown > 0 && line[shown - 1].s == " ") --shown; // spaces at a break hang, unseen
        TextLine out;
        for (size_t k = 0; k < shown; ++k) {
            if (!out.empty() && out.back().color == line[k].c)
                out.back().text += line[k].s;
            else
                out.push_back({line[k].s, line[k].c});
        }
        lines.push_back(std::move(out));
        line.erase(line.begin(), line.begin() + static_cast<long>(n));
        while (!line.empty() && line.front().s == " ") line.erase(line.begin());
    };
    for (Glyph& g : glyphs) {
        if (g.s == "\n") {
            emit(line.size());
            continue;
        }
        const bool space = g.s == " ";
        line.push_back(std::move(g));
        // A space can't overflow, as it would hang at the break. A lone glyph wider than maxWidth
        // stays, so each wrap takes at least one glyph.
        if (space || maxWidth <= 0 || line.size() < 2 || measure(lineText(line.size())) <= maxWidth) continue;
        // End the line at its last break opportunity; a run with none breaks where it overflows.
        // Within a link only when nothing before it on the line can end it.
        size_t breakAt = 0, inLinkAt = 0;
        // k is the number of glyphs kept. With width 5 and one unit per glyph, "ab cd e" overflows
        // at 7; the break after the second space gives k = 6, so "ab cd" is emitted and "e"
        // carries over.
        for (size_t k = line.size() - 1; k > 0 && breakAt == 0; --k) {
            if (!line[k - 1].breakAfter) continue;
            if (line[k - 1].inLink && line[k].inLink) {
                if (inLinkAt == 0) inLinkAt = k;
            } else {
                breakAt = k;
            }
        }
        if (breakAt == 0) breakAt = inLinkAt;
        if (breakAt == 0) breakAt = line.size() - 1;
        emit(breakAt);
    }
    // Empty text still yields one empty line, while a final newline adds none.
    if (!line.empty() || lines.empty()) emit(line.size());
    return lines;
}

} // namespace platform
