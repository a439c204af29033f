#pragma once
// Which font draws the game's text: found through fontconfig for the interface language, or given by
// the player and then checked against that language.

#include <string>

namespace platform {

// One face of a font file (a collection such as a .ttc holds several, one per script or weight).
struct FontFace {
    std::string path;
    int index = 0;
};

// The fontconfig language the texts of a language code need. English texts sit beside Chinese ones
// (the language can change while the game runs), so English asks for Simplified Chinese as well.
const char* FontLanguageTag(int pLanguage);

// Starts reading fontconfig's configuration and font list on a thread of its own (a few milliseconds),
// so that the first FindFontFor or FontRefusal finds it read. Nothing without fontconfig.
void PreloadFontList();

// The installed font fontconfig matches for the language (the game's packaged choices first), or an
// empty path when no installed font can show it.
FontFace FindFontFor(int pLanguage);

// "" when the face can show the language's texts; otherwise a plain reason naming the file.
std::string FontRefusal(const FontFace& pFace, int pLanguage);

} // namespace platform
