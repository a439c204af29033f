#pragma once
#include "platform/render/PixelImage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// PNG bytes of an RGBA picture; empty on failure.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// The picture in PNG (or any format SDL_image reads) bytes; nullopt when they are not a picture.
std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes);
bool WritePngFile(const PixelImage& image, const std::string& path);

} // namespace platform
