#pragma once
// Renders UTF-8 text (Latin and CJK) into canvases with SDL2_ttf; safe to call from several threads.

#include "Canvas.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class TextRenderer {
public:
    // Throws with a readable message when the font cannot be opened.
    explicit TextRenderer(std::filesystem::path fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text cropped to its inked pixels; an outline of outlinePixels is drawn around it when > 0.
    Canvas Render(const std::string& utf8, int pointSize, Color fill, int outlinePixels = 0,
                  Color outline = {0, 0, 0, 1}) const;

    // Draws the text centred on (cx, cy) in pixels, scaled to fit maxWidth x maxHeight pixels.
    void DrawCentred(Canvas& target, const std::string& utf8, float cx, float cy, float maxWidth,
                     float maxHeight, Color fill, float outlineFraction = 0,
                     Color outline = {0, 0, 0, 1}) const;

private:
    TTF_Font* Font(int pointSize) const;

    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    std::filesystem::path fontPath_;
    mutable std::mutex mutex_; // SDL_ttf fonts are not safe to share between threads
    mutable std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

} // namespace assetgen
