#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Blends `count` pixels of `src` over `dst`. Both hold 32-bit pixels with the colour channels in the
// same places and alpha in the top byte. With a the source pixel's alpha, each colour channel becomes
// (src * a + dst * (255 - a)) / 255 and alpha becomes (255 * a + dst alpha * (255 - a)) / 255, both
// rounded to nearest.
void BlendPixelsOver(std::uint32_t* dst, const std::uint32_t* src, std::size_t count);

// The same sums one pixel at a time: what BlendPixelsOver gives wherever it runs.
void BlendPixelsOverOneByOne(std::uint32_t* dst, const std::uint32_t* src, std::size_t count);

} // namespace platform
