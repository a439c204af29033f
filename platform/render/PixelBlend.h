#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Where the source keeps its colour channels, next to the destination's.
enum class SourceOrder {
    Same,
    RedBlueSwapped, // red where the destination keeps blue and blue where it keeps red
};

// Blends `count` pixels of `src` over `dst`. Both hold 32-bit pixels with alpha in the top byte. With a
// the source pixel's alpha, each colour channel becomes (src * a + dst * (255 - a)) / 255 and alpha
// becomes (255 * a + dst alpha * (255 - a)) / 255, both rounded to nearest. With `strength` below 255
// each source alpha is first scaled by strength / 255 (rounded): the picture faded as a whole.
void BlendPixelsOver(std::uint32_t* dst, const std::uint32_t* src, std::size_t count,
                     SourceOrder order = SourceOrder::Same, std::uint8_t strength = 255);

// The same sums one pixel at a time: what BlendPixelsOver gives wherever it runs.
void BlendPixelsOverOneByOne(std::uint32_t* dst, const std::uint32_t* src, std::size_t count,
                             SourceOrder order = SourceOrder::Same, std::uint8_t strength = 255);

} // namespace platform
