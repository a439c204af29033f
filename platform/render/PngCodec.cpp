#include "platform/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <memory>

namespace platform {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr ToSurface(const PixelImage& image) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4,
                    static_cast<size_t>(image.width) * 4);
    return s;
}

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size a PNG's header gives; nullopt when the bytes do not start as a PNG.
std::optional<PngSize> ReadPngSize(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the first chunk, which must be the header: length, "IHDR", width, height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto word = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    return PngSize{word(16), word(20)};
}
} // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    SurfacePtr surface = ToSurface(image);
    if (!surface) return {};
    // A PNG of raw pixels is never larger than the pixels plus its headers.
    const size_t raw = static_cast<size_t>(image.width) * image.height * 4;
    const size_t capacity = raw + raw / 64 + static_cast<size_t>(image.height) + 4096;
    std::vector<std::uint8_t> buffer(capacity);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!out) return {};
    if (IMG_SavePNG_RW(surface.get(), out, 0) != 0) {
        SDL_RWclose(out);
        return {};
    }
    Sint64 written = SDL_RWtell(out);
    SDL_RWclose(out);
    if (written <= 0) return {};
    buffer.resize(static_cast<size_t>(written));
    return buffer;
}

std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes) {
    // Only a PNG, and only of a size worth showing: the header is read before anything is decoded, so
    // that neither another format's loader nor a picture claiming millions of pixels gets the bytes.
    const std::optional<PngSize> size = ReadPngSize(bytes);
    if (!size || size->width == 0 || size->height == 0 || size->width > kMaxPngSide ||
        size->height > kMaxPngSide)
        return std::nullopt;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return std::nullopt;
    SurfacePtr loaded(IMG_LoadPNG_RW(in));
    SDL_RWclose(in);
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    return image;
}

bool WritePngFile(const PixelImage& image, const std::string& path) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace platform
