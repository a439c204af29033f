#pragma once
#include "platform/render/PixelImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// PNG bytes of an RGBA picture; empty on failure.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// Longest side of a picture DecodePng takes: well above a stored screenshot (a few hundred pixels),
// and at most 16 MB of pixels for a picture that claims more.
inline constexpr std::uint32_t kMaxPngSide = 2048;
// The picture in PNG bytes; nullopt when they are not a PNG, or one with no pixels or a side beyond
// kMaxPngSide.
std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes);
bool WritePngFile(const PixelImage& image, const std::string& path);

} // namespace platform
