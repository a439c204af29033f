// assetgen OUTPUT_DIR [--contact-sheet FILE.png]
// assetgen --icons OUTPUT_DIR APP_ID
// Draws and synthesises every sprite, sound and music clip the game names by asset key, or the
// application icon in the desktop's sizes.
#include "AppIcon.h"
#include "ContactSheet.h"
#include "Generators.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

int Usage() {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--contact-sheet FILE.png]\n"
                         "       assetgen --icons OUTPUT_DIR APP_ID\n");
    // Status 2 marks a wrong command line, as opposed to 1 for a run that failed.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Tested first because the contact-sheet form also has four arguments; otherwise "--icons"
    // would be taken for the output directory and the call would end in Usage.
    if (argc == 4 && std::string(argv[1]) == "--icons") {
        try {
            assetgen::WriteAppIcons(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if (argc != 2 && argc != 4) return Usage();
    std::string contactSheet;
    if (argc == 4) {
        if (std::string(argv[2]) != "--contact-sheet") return Usage();
        contactSheet = argv[3];
    }
    const auto started = std::chrono::steady_clock::now();
    try {
        const char* fontOverride = std::getenv("GRIDSLIDE_FONT");
        // An empty GRIDSLIDE_FONT counts as unset. The renderer is declared before the sink and so
        // is destroyed after it, which keeps it valid for as long as the sink exists.
        const assetgen::TextRenderer text(fontOverride && *fontOverride ? fontOverride : kDefaultFont);
        assetgen::AssetSink sink(argv[1]);
        assetgen::GenerateBalls(sink, text);
        assetgen::GenerateLetters(sink, text);
        assetgen::GenerateBoardIcons(sink, text);
        assetgen::GenerateBoardEffects(sink, text);
        assetgen::GenerateSkinIcons(sink, text);
        assetgen::GenerateMenuSprites(sink, text);
        assetgen::GenerateBackgrounds(sink);
        assetgen::GenerateSounds(sink);
        assetgen::GenerateMusic(sink);
        // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1
        // worker, and holds a 64-thread machine to 8.
        sink.Run(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        sink.Finish();
        // Comes after Finish but inside the try block, so a contact sheet that throws also makes
        // the run exit with 1.
        if (!contactSheet.empty()) assetgen::WriteContactSheet(sink, text, contactSheet);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("assetgen: %zu assets in %s (%.2f s)\n", sink.Keys().size(), argv[1], seconds);
    } catch (const std::exception& e) {
        // A missing font arrives here too, as the exception thrown by the TextRenderer
        // constructor, and its message is what the user sees.
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
