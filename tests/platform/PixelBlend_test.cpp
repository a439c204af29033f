// Pictures are blended onto the software frame four pixels at a time: the sums must be the rounded
// straight-alpha blend, and the same as one pixel at a time for any length and mix of alphas.
#include "platform/render/PixelBlend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using platform::BlendPixelsOver;
using platform::BlendPixelsOverOneByOne;

TEST(PixelBlend, GivesTheRoundedStraightAlphaBlend) {
    struct Case {
        std::uint32_t dst, src, expected;
    };
    const std::vector<Case> cases{
        {0x80402010u, 0x00FFFFFFu, 0x80402010u}, // transparent: the frame as it was
        {0x80402010u, 0xFF112233u, 0xFF112233u}, // opaque: the picture, alpha full
        {0x80402010u, 0x80FF0080u, 0xC0A01048u}, // half: rounded to nearest, alpha grows
        {0x00FFFFFFu, 0x01000000u, 0x01FEFEFEu}, // the faintest touch darkens by one
        {0xFF123456u, 0xFE654321u, 0xFF654321u},
    };
    for (const Case& c : cases) {
        // Padded to five pixels, so that both the four-at-a-time path and the tail see each case; a
        // source with red and blue in each other's places gives the same.
        const std::uint32_t swapped =
            (c.src & 0xFF00FF00u) | ((c.src >> 16) & 0xFFu) | ((c.src & 0xFFu) << 16);
        for (const auto& [src, order] : {std::pair{c.src, platform::SourceOrder::Same},
                                         std::pair{swapped, platform::SourceOrder::RedBlueSwapped}}) {
            std::vector<std::uint32_t> dst(5, c.dst), from(5, src);
            BlendPixelsOver(dst.data(), from.data(), dst.size(), order);
            for (std::uint32_t pixel : dst) EXPECT_EQ(pixel, c.expected) << std::hex << c.dst << " " << src;
        }
    }
}

TEST(PixelBlend, AFadedPictureBlendsAsItsFadedPixelsWould) {
    // An opaque pixel at half strength blends as a half-transparent one; a faint one fades away.
    std::vector<std::uint32_t> faded(5, 0x80402010u), halfAlpha(5, 0x80402010u), gone(5, 0x80402010u);
    const std::vector<std::uint32_t> opaque(5, 0xFFFF0080u), half(5, 0x80FF0080u), faint(5, 0x01FFFFFFu);
    BlendPixelsOver(faded.data(), opaque.data(), 5, platform::SourceOrder::Same, 128);
    BlendPixelsOver(halfAlpha.data(), half.data(), 5);
    BlendPixelsOver(gone.data(), faint.data(), 5, platform::SourceOrder::Same, 100);
    EXPECT_EQ(faded, halfAlpha);
    EXPECT_EQ(gone, std::vector<std::uint32_t>(5, 0x80402010u));
}

TEST(PixelBlend, FourAtATimeMatchesOneByOne) {
    std::mt19937 random(25);
    for (size_t length = 0; length < 14; ++length) {
        std::vector<std::uint32_t> src(length), dst(length);
        for (size_t i = 0; i < length; ++i) {
            dst[i] = static_cast<std::uint32_t>(random());
            // Runs of wholly transparent and opaque pixels among the rest, as a soft spark has.
            const std::uint32_t alpha = i % 5 < 2 ? 0u : i % 5 == 2 ? 255u : random() % 256;
            src[i] = (alpha << 24) | (static_cast<std::uint32_t>(random()) & 0xFFFFFFu);
        }
        for (const platform::SourceOrder order :
             {platform::SourceOrder::Same, platform::SourceOrder::RedBlueSwapped})
            for (const std::uint8_t strength : {255, 128, 7}) {
                std::vector<std::uint32_t> expected = dst, blended = dst;
                BlendPixelsOverOneByOne(expected.data(), src.data(), length, order, strength);
                BlendPixelsOver(blended.data(), src.data(), length, order, strength);
                EXPECT_EQ(blended, expected) << "length " << length << ", strength " << int{strength};
            }
    }
}

} // namespace
