#pragma once
#include <cstdint>

namespace platform {

// Colour with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
    }
};

// Colour with 8-bit channels, as the vertices of a text mesh carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    }
};

// A colour stop of a vertical gradient (a camera's background).
struct GradientKey {
    Color color;
    float time = 0; // 0 top .. 1 bottom
};

} // namespace platform
