#pragma once
#include "platform/render/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TextRun {
    std::string text;
    Color color;
};
using TextLine = std::vector<TextRun>;

// Splits `<color='#RRGGBB'>...</color>` markup into coloured runs (tags nest; unknown tags stay text).
std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool richText);

// Breaks runs into lines at '\n' and, when `maxWidth` > 0, at the last place the Unicode line-breaking
// rules allow before the text would overflow (after spaces, between CJK ideographs, never before
// closing punctuation). `measure` gives the pixel width of a string.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, int maxWidth,
                                  const std::function<int(const std::string&)>& measure);

} // namespace platform
