#pragma once
// A floating-point RGBA raster with premultiplied alpha, filled with signed-distance shapes.

#include "Shapes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

// Straight (not premultiplied) colour, channels 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
Color Hex(std::uint32_t rgb, float alpha = 1);
Color Mix(Color a, Color b, float t);
Color Scale(Color c, float k); // scales r, g, b only
Color WithAlpha(Color c, float alpha);

using Paint = std::function<Color(Vec2)>;
Paint LinearGradient(Vec2 from, Color c0, Vec2 to, Color c1);
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

class Canvas {
public:
    // Shapes and paints are given in units; one unit is unitPixels pixels (icons draw in 0..1).
    Canvas(int width, int height, float unitPixels = 1);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float UnitPixels() const { return unitPixels_; }

    // Blends paint over the canvas where the shape covers it; softness widens the edge (in pixels).
    void Fill(const Shape& shape, const Paint& paint, float softness = 1);
    void Fill(const Shape& shape, Color color, float softness = 1);
    // A blurred, offset copy of the shape in the colour, for drop shadows and glows.
    void Shadow(const Shape& shape, Vec2 offset, float blurPixels, Color color);
    // Paints every pixel with a function of its position in units (straight colour, blended over).
    void PaintEach(const Paint& paint);
    // Draws another canvas over this one into the destination rectangle (pixels), bilinear.
    void Draw(const Canvas& src, float x, float y, float w, float h, float opacity = 1);
    // Bilinear sample at pixel coordinates, premultiplied.
    Color SamplePremultiplied(float x, float y) const;
    void BoxBlur(int radius);
    // A copy with colour channels multiplied by the colour (white ink becomes that colour).
    Canvas Tinted(Color color) const;
    // Multiplies alpha by a mask function of the unit position (e.g. to clip to a shape).
    void MaskWith(const Shape& shape);

    // Straight 8-bit RGBA, rows top to bottom.
    std::vector<std::uint8_t> ToRgba8() const;
    void SavePng(const std::filesystem::path& path) const;

    Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    void Blend(int x, int y, Color straight, float coverage);
    struct PixelRange {
        int x0, y0, x1, y1;
    };
    PixelRange Range(const Bounds& bounds, float marginPixels) const;

    int width_, height_;
    float unitPixels_;
    std::vector<Color> pixels_; // premultiplied
};

// A square canvas whose unit is its side.
Canvas Square(int size);
// The glossy round badge behind buttons and icons: white rim, gradient face, highlight.
void GlossyDisc(Canvas& canvas, Color light, Color dark, float gloss = 0.45f);
// A pictogram in `ink` over a soft drop shadow.
void InkWithShadow(Canvas& canvas, const Shape& shape, Color ink = Hex(0xFFFFFF), float shadow = 0.3f);

} // namespace assetgen
