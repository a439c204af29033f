#pragma once
#include "platform/render/PixelImage.h"

#include <array>
#include <cstdint>

namespace platform {

// The bilinear blend of the four pixels around the normalized position (u from the left edge, v from the
// bottom edge, pixel centres at (i + 0.5) / size); positions past the edges take the edge pixels.
std::array<std::uint8_t, 4> SampleBilinear(const PixelImage& image, float u, float v);

// The picture at w x h: each pixel the average of the pixels it covers (nearest when enlarged).
PixelImage ResizeByArea(const PixelImage& image, int w, int h);

// Every alpha byte to 255: a picture without transparency (screen captures are RGB).
void MakeOpaque(PixelImage& image);

} // namespace platform
