#include "app/BrowserProbe.h"

#if GRIDSLIDE_BROWSER

#include "game/scenes/board/MainSceneProgram.h"
#include "platform/engine/Components.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Gui.h"

#include <emscripten.h>

#include <string>

namespace {

SDL_Window* gWindow = nullptr;
platform::Engine* gEngine = nullptr;

// A point of the renderer's pixels in the page's CSS pixels, as "x,y".
const char* PagePoint(platform::Vec2 pScreen) {
    static std::string point;
    int w = 1, h = 1;
    SDL_GetWindowSize(gWindow, &w, &h);
    point = std::to_string(pScreen.x * static_cast<float>(w) / static_cast<float>(gEngine->ScreenWidth())) +
            "," +
            std::to_string(pScreen.y * static_cast<float>(h) / static_cast<float>(gEngine->ScreenHeight()));
    return point.c_str();
}

// The centre of an object in the page's CSS pixels; empty when it is hidden.
const char* PagePoint(const platform::SceneObject* pObject) {
    if (!pObject || !pObject->ActiveInHierarchy()) return "";
    const platform::Rect canvas = pObject->CanvasRect();
    return PagePoint(gEngine->CanvasToScreenPoint({canvas.x + canvas.w / 2, canvas.y + canvas.h / 2}));
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* gridslide_scene() {
    return gEngine ? gEngine->ActiveSceneName().c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const char* gridslide_locate(const char* pPath) {
    return PagePoint(gEngine ? gEngine->Find(pPath) : nullptr);
}

// The text an object shows; empty when it is hidden or has none.
EMSCRIPTEN_KEEPALIVE const char* gridslide_text(const char* pPath) {
    platform::SceneObject* object = gEngine ? gEngine->Find(pPath) : nullptr;
    if (!object || !object->ActiveInHierarchy()) return "";
    if (auto* text = object->Get<platform::Text>()) return text->text.c_str();
    return "";
}

// A button of the last GUI pass (the App Option menu's rows), found by its caption.
EMSCRIPTEN_KEEPALIVE const char* gridslide_locate_gui(const char* pCaption) {
    if (!gEngine) return "";
    for (const auto& button : gEngine->GetGui().LastPassButtons())
        if (button.caption == pCaption)
            return PagePoint(
                platform::Vec2{button.rect.x + button.rect.w / 2, button.rect.y + button.rect.h / 2});
    return "";
}

// The button a player touches to move the board's cell (pRow, pColumn).
EMSCRIPTEN_KEEPALIVE const char* gridslide_locate_cell(int pRow, int pColumn) {
    platform::SceneObject* holder = gEngine ? gEngine->Find("MainSceneProgramObj") : nullptr;
    auto* board = holder ? holder->Get<game::MainSceneProgram>() : nullptr;
    if (!board || pRow < 0 || pRow >= board->gPuzzleYNum || pColumn < 0 || pColumn >= board->gPuzzleXNum)
        return "";
    const int index = board->gPuzzleCurrentButtonIndexs[pRow][pColumn];
    return PagePoint(index < 0 ? nullptr : board->TouchTargetOfButton(index));
}

} // extern "C"

void ExposeToPage(SDL_Window* pWindow, platform::Engine& pEngine) {
    gWindow = pWindow;
    gEngine = &pEngine;
}

#endif
