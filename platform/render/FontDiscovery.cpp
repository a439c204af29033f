/*
 * Finds a font file and face that can show the Chinese script of a language, and words the reason
 * when a given font cannot. With fontconfig, lookups first wait for any preloading thread, then
 * take the best match or, failing that, the first sorted font that has the script. Without it,
 * fixed paths are tried and SDL_ttf is asked for sample characters. An empty path means no font
 * was found; an empty refusal means the font will do.
 */
#include "platform/render/FontDiscovery.h"

#include "platform/render/Renderer.h"

#include <memory>

#ifdef GRIDSLIDE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>
#else
#include <SDL_ttf.h>

#include <filesystem>
#endif

namespace platform {

// Languages 0 and 1 share the Simplified tag; 2 gets the Traditional one.
const char* FontLanguageTag(int pLanguage) {
    return pLanguage == 0 || pLanguage == 1 ? "zh-cn" : "zh-tw";
}

std::string FindDefaultFont() {
    return FindFontFor(1).path;
}

#ifdef GRIDSLIDE_FONTCONFIG
namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

// The thread reading the font list; waited for before the list is used, and at the latest at exit.
class FontListReader {
public:
    // Destroying a thread that is still joinable would end the program.
    ~FontListReader() { Wait(); }
    // Starts the thread at most once: started_ stays true after the join, so a later call does
    // nothing.
    void Start() {
        std::lock_guard lock(mutex_);
        if (!started_) thread_ = std::thread([] { FcInit(); });
        started_ = true;
    }
    // Returns at once when no thread was started or it was already joined. The lock is held during
    // the join, so a second caller also waits until the list is read; the thread itself never
    // takes this lock.
    void Wait() {
        std::lock_guard lock(mutex_);
        if (thread_.joinable()) thread_.join();
    }

private:
    std::mutex mutex_;
    std::thread thread_;
    bool started_ = false;
};

FontListReader& Reader() {
    static FontListReader reader;
    return reader;
}

// fontconfig ready, read by the preloading thread if one was started.
bool FontListRead() {
    Reader().Wait();
    // The thread drops its own result, so this call reports whether fontconfig is usable. It loads
    // the list itself if nothing was preloaded.
    return FcInit();
}

// Only an exact match passes: for zh-tw, a font that lists just zh-cn gives a different-territory
// result and is turned down.
bool Covers(FcPattern* pFont, const char* pLang) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(pFont, FC_LANG, 0, &langs) != FcResultMatch) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(pLang)) == FcLangEqual;
}

// The file name belongs to the pattern and is copied into the face, so the result outlives it.
// Without an index in the pattern, face 0 is used.
FontFace FaceOf(FcPattern* pFont) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pFont, FC_FILE, 0, &file) != FcResultMatch) return {};
    FcPatternGetInteger(pFont, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

} // namespace

void PreloadFontList() {
    Reader().Start();
}

FontFace FindFontFor(int pLanguage) {
    if (!FontListRead()) return {};
    const char* lang = FontLanguageTag(pLanguage);
    PatternPtr pattern(FcPatternCreate());
    // The fonts the package depends on, in its order; for a collection the face of the right script.
    for (const char* family : {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei",
                               pLanguage == 2 ? "Noto Sans CJK TC" : "Noto Sans CJK SC", "sans-serif"})
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    // Both substitutions must run before matching: the first applies the configured rules, the
    // second fills in what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr best(FcFontMatch(nullptr, pattern.get(), &result));
    // fontconfig returns its nearest font even when that lacks the language, hence the check.
    if (best && Covers(best.get(), lang)) return FaceOf(best.get());
    // The best match lacks the script: the first font in fontconfig's order that has it.
    FcFontSet* sorted = FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result);
    // Stays empty, and so reports no font, if none in the sorted list has the script.
    FontFace face;
    for (int i = 0; sorted && i < sorted->nfont && face.path.empty(); ++i)
        if (Covers(sorted->fonts[i], lang)) face = FaceOf(sorted->fonts[i]);
    if (sorted) FcFontSetDestroy(sorted);
    return face;
}

std::string FontRefusal(const FontFace& pFace, int pLanguage) {
    const std::string name = pFace.path + (pFace.index ? " (face " + std::to_string(pFace.index) + ")" : "");
    if (!FontListRead()) return "cannot check the font " + name + ": fontconfig did not start";
    // The query reads the file directly, so the font need not be installed.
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

#else
// There is no list to read ahead here; callers can call it in either build.
void PreloadFontList() {}

// Without fontconfig: the places the packaged fonts install to, and SDL_ttf's view of the glyphs.
FontFace FindFontFor(int pLanguage) {
    const FontFace candidates[] = {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", pLanguage == 2 ? 3 : 2}};
    // The first existing file wins, so the Noto collection, with face 3 for language 2 and face 2
    // otherwise, is used only when both WenQuanYi files are absent.
    for (const FontFace& face : candidates) {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code error;
        if (std::filesystem::is_regular_file(face.path, error)) return face;
    }
    return {};
}

std::string FontRefusal(const FontFace& pFace, int pLanguage) {
    // SDL_ttf may already be running, so it is started only when needed.
    const bool started = TTF_WasInit() != 0 || TTF_Init() == 0;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        started ? TTF_OpenFontIndex(pFace.path.c_str(), 16, pFace.index) : nullptr, TTF_CloseFont);
    if (!font) return "cannot read the font " + pFace.path + " (not a font file, or no such face)";
    // Characters of the game's own texts in the language's script.
    const char32_t* sample = pLanguage == 2 ? U"關卡過設定遊戲獎勵" : U"关卡过设定游戏奖励";
    // One missing character is enough to refuse the font.
    for (const char32_t* c = sample; *c; ++c)
        if (!TTF_GlyphIsProvided32(font.get(), *c))
            return "the font " + pFace.path + " cannot show " +
                   (pLanguage == 2 ? "Traditional" : "Simplified") + " Chinese, which the game's texts need";
    return {};
}
#endif

} // namespace platform
