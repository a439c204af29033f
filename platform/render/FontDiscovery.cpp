#include "platform/render/FontDiscovery.h"

#include "platform/render/Renderer.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

bool Covers(FcPattern* pFont, const char* pLang) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(pFont, FC_LANG, 0, &langs) != FcResultMatch) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(pLang)) == FcLangEqual;
}

FontFace FaceOf(FcPattern* pFont) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pFont, FC_FILE, 0, &file) != FcResultMatch) return {};
    FcPatternGetInteger(pFont, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace

const char* FontLanguageTag(int pLanguage) {
    return pLanguage == 0 || pLanguage == 1 ? "zh-cn" : "zh-tw";
}

FontFace FindFontFor(int pLanguage) {
    if (!FcInit()) return {};
    const char* lang = FontLanguageTag(pLanguage);
    PatternPtr pattern(FcPatternCreate());
    // The fonts the package depends on, in its order; for a collection the face of the right script.
    for (const char* family : {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei",
                               pLanguage == 2 ? "Noto Sans CJK TC" : "Noto Sans CJK SC", "sans-serif"})
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr best(FcFontMatch(nullptr, pattern.get(), &result));
    if (best && Covers(best.get(), lang)) return FaceOf(best.get());
    // The best match lacks the script: the first font in fontconfig's order that has it.
    FcFontSet* sorted = FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result);
    FontFace face;
    for (int i = 0; sorted && i < sorted->nfont && face.path.empty(); ++i)
        if (Covers(sorted->fonts[i], lang)) face = FaceOf(sorted->fonts[i]);
    if (sorted) FcFontSetDestroy(sorted);
    return face;
}

std::string FindDefaultFont() {
    return FindFontFor(1).path;
}

std::string FontRefusal(const FontFace& pFace, int pLanguage) {
    const std::string name = pFace.path + (pFace.index ? " (face " + std::to_string(pFace.index) + ")" : "");
    if (!FcInit()) return "cannot check the font " + name + ": fontconfig did not start";
    int faces = 0;
    PatternPtr font(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(pFace.path.c_str()), pFace.index, nullptr, &faces));
    if (!font) return "cannot read the font " + name + " (not a font file, or no such face)";
    const char* lang = FontLanguageTag(pLanguage);
    if (!Covers(font.get(), lang))
        return std::string("the font ") + name + " cannot show " +
               (pLanguage == 2 ? "Traditional" : "Simplified") +
               " Chinese, which the game's texts need; choose one that can (fc-list :lang=" + lang + ")";
    return {};
}

} // namespace platform
