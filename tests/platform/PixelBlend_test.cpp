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
        // Padded to five pixels, so that both the four-at-a-time path and the tail see each case.
        std::vector<std::uint32_t> dst(5, c.dst), src(5, c.src);
        BlendPixelsOver(dst.data(), src.data(), dst.size());
        for (std::uint32_t pixel : dst) EXPECT_EQ(pixel, c.expected) << std::hex << c.dst << " " << c.src;
    }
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
        std::vector<std::uint32_t> expected = dst;
        BlendPixelsOverOneByOne(expected.data(), src.data(), length);
        BlendPixelsOver(dst.data(), src.data(), length);
        EXPECT_EQ(dst, expected) << "length " << length;
    }
}

} // namespace
