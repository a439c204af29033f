// The stored picture of a passed level, as the level list reads it back: any bytes through the decoder,
// the opaque fill and the resize the capture uses; a picture it takes must come back the same from its
// own encoding.
#include "game/state/ScreenShots.h"
#include "platform/render/ImageSampling.h"
#include "platform/render/PngCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    if (size > 65536) return -1;
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::optional<platform::PixelImage> picture = platform::DecodePng(bytes);
    if (!picture) return 0;
    Require(picture->width > 0 && picture->height > 0, "a decoded picture has pixels");
    Require(picture->rgba.size() == static_cast<std::size_t>(picture->width) * picture->height * 4,
            "four bytes a pixel");
    platform::MakeOpaque(*picture);
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) Require(picture->rgba[i] == 255, "opaque");
    const platform::PixelImage small = game::ResizeScreenShot(*picture, 150);
    Require(std::max(small.width, small.height) == 150 && std::min(small.width, small.height) >= 1,
            "the longer side becomes the resize bound");
    Require(small.rgba.size() == static_cast<std::size_t>(small.width) * small.height * 4, "resized pixels");
    const std::vector<std::uint8_t> again = platform::EncodePng(small);
    Require(!again.empty(), "a resized picture encodes");
    const std::optional<platform::PixelImage> back = platform::DecodePng(again);
    Require(back && back->width == small.width && back->height == small.height && back->rgba == small.rgba,
            "a PNG the game writes reads back as the same pixels");
    return 0;
}
