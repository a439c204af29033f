// The software renderer blends its translucent fills itself: what it leaves must be what SDL's own
// blended fill leaves, pixel for pixel, for any alpha, fractional edges, a clip and the frame's edges.
#include "platform/assets/Assets.h"
#include "platform/render/FontDiscovery.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;

struct Fill {
    Rect px;
    Color color;
    bool clipped;
};

TEST(BlendedFill, LeavesWhatSdlsBlendedFillLeaves) {
    constexpr int width = 64, height = 48;
    const Rect clip{10, 6, 30, 20};
    const std::vector<Fill> fills{
        {{0, 0, 64, 48}, {0.2f, 0.6f, 0.9f, 1}, false},          // opaque ground
        {{3.7f, 2.2f, 40.5f, 30.9f}, {1, 0, 0, 0.5f}, false},    // fractional edges
        {{-5, -5, 20, 20}, {0, 1, 0.3f, 0.25f}, false},          // off the frame's corner
        {{50, 40, 30, 30}, {0.9f, 0.9f, 0.1f, 0.8f}, false},     // past the far edges
        {{0, 0, 64, 48}, {0, 0, 0, 0.004f}, true},               // almost nothing, clipped
        {{5, 10, 50, 4}, {1, 1, 1, 0.66f}, true},                // crosses the clip
        {{20, 12, 0.4f, 0.4f}, {0.1f, 0.2f, 0.3f, 0.9f}, false}, // under a pixel: still one pixel
    };
    const AssetStore assets(GRIDSLIDE_ASSETS_DIR);
    std::unique_ptr<Renderer> ours = MakeSdlRenderer(nullptr, width, height, assets, FindDefaultFont());

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(frame.get()),
                                                                      SDL_DestroyRenderer);
    ASSERT_TRUE(sdl);
    SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
    const auto byte = Color::ToByte;
    for (const Fill& fill : fills) {
        ours->SetClip(fill.clipped ? &clip : nullptr);
        ours->FillRect(fill.px, fill.color);
        const SDL_Rect sdlClip{10, 6, 30, 20};
        SDL_RenderSetClipRect(sdl.get(), fill.clipped ? &sdlClip : nullptr);
        SDL_SetRenderDrawColor(sdl.get(), byte(fill.color.r), byte(fill.color.g), byte(fill.color.b),
                               byte(fill.color.a));
        const SDL_FRect r{fill.px.x, fill.px.y, fill.px.w, fill.px.h};
        SDL_RenderFillRectF(sdl.get(), &r);
    }
    ours->SetClip(nullptr);
    ours->Present();
    SDL_RenderFlush(sdl.get());

    const std::optional<PixelImage> got = ours->ReadPixels({0, 0, width, height});
    ASSERT_TRUE(got);
    const auto* want = static_cast<const Uint8*>(frame->pixels);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 4; ++x)
            if (got->rgba[static_cast<size_t>(y * width * 4 + x)] != want[y * frame->pitch + x]) ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
