/*
 * Rasterises shapes described by distance functions into a float pixel buffer and writes the
 * result as PNG. Callers work in units that the canvas scales by its unit size, while blur and
 * softness are in pixels. Paint colours carry straight alpha, but the buffer is premultiplied:
 * Blend converts on the way in, sampling, blurring, tinting and masking rely on it, and ToRgba8
 * divides it out again for SavePng. Drawing calls composite over what is already there, so the
 * order of calls is the order of layers.
 */
#include "Canvas.h"

#include <png.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

// Takes 0xRRGGBB; bits above the lowest 24 are ignored, and alpha comes from the second argument
// alone. 0xFF8A1C gives red 1, green 138/255 = 0.54 and blue 28/255 = 0.11.
Color Hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Blends all four channels and does not clamp t, so callers keep it within 0 to 1. With straight
// colours, a fade to nothing should keep the same RGB at alpha 0, or the other colour shows
// through on the way.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is left alone and nothing is clamped, so a factor above 1 can push channels past 1 until
// ToRgba8 limits them.
Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// Replaces the alpha rather than multiplying it, so any transparency the colour had is dropped.
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Paint LinearGradient(Vec2 from, Color c0, Vec2 to, Color c1) {
    const Vec2 axis = to - from;
    // The squared length turns the projection below into a 0 to 1 fraction, so the two points must
    // differ. From y 0.1 to 0.9, a point at y 0.3 gives 0.2 * 0.8 / 0.64 = 0.25. Points beyond
    // either end take that end's colour.
    const float len2 = Dot(axis, axis);
    return [=](Vec2 p) { return Mix(c0, c1, std::clamp(Dot(p - from, axis) / len2, 0.0f, 1.0f)); };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    // The radius must be above zero, as it is the divisor; beyond it the outer colour continues.
    return [=](Vec2 p) { return Mix(inner, outer, std::clamp(Length(p - centre) / radius, 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height, float unitPixels)
    : width_(width), height_(height), unitPixels_(unitPixels),
      pixels_(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

// Turns unit bounds into a half-open pixel rectangle clipped to the canvas. On a 256-pixel unit,
// bounds 0.1 to 0.9 with margin 2 give 23 up to but not including 233. A shape wholly off the
// canvas yields an empty range.
Canvas::PixelRange Canvas::Range(const Bounds& b, float marginPixels) const {
    auto clampX = [&](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, width_); };
    auto clampY = [&](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, height_); };
    // Very large or infinite bounds are cut to these limits first, because converting a float
    // beyond the range of int is undefined.
    const float lo = -1e7f, hi = 1e7f;
    return {clampX(std::max(b.minX * unitPixels_, lo) - marginPixels),
            clampY(std::max(b.minY * unitPixels_, lo) - marginPixels),
            clampX(std::min(b.maxX * unitPixels_, hi) + marginPixels + 1),
            clampY(std::min(b.maxY * unitPixels_, hi) + marginPixels + 1)};
}

// Source-over with a straight source colour and a premultiplied target. White at half coverage on
// an empty pixel is stored as 0.5 in all four channels. Coordinates are not checked here; the
// callers' loops stay within the canvas.
void Canvas::Blend(int x, int y, Color s, float coverage) {
    const float a = std::clamp(s.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Color& d = At(x, y);
    const float keep = 1 - a;
    d = {s.r * a + d.r * keep, s.g * a + d.g * keep, s.b * a + d.b * keep, a + d.a * keep};
}

// Coverage falls linearly from 1 to 0 over softness pixels centred on the outline. Softness is a
// divisor and must be above zero.
void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
    const PixelRange r = Range(shape.bounds, softness + 1);
    // Distances change by at most one pixel per pixel, so one sample at a tile's centre tells
    // whether the whole tile is outside, wholly covered, or on the edge.
    constexpr int kTile = 8;
    // Half the diagonal of a tile, rounded up slightly from 0.70711 so the test errs towards
    // sampling. Tiles clipped at the range's edge are smaller, which keeps the bound valid for
    // them.
    const float reach = kTile * 0.7072f;
    for (int ty = r.y0; ty < r.y1; ty += kTile) {
        for (int tx = r.x0; tx < r.x1; tx += kTile) {
            const int x1 = std::min(tx + kTile, r.x1), y1 = std::min(ty + kTile, r.y1);
            const Vec2 mid{(tx + x1) * 0.5f / unitPixels_, (ty + y1) * 0.5f / unitPixels_};
            const float dc = shape.distance(mid) * unitPixels_;
            // Even the nearest point of the tile is at least half the soft edge outside, where
            // coverage is zero.
            if (dc - reach >= softness * 0.5f) continue;
            const bool covered = dc + reach <= -softness * 0.5f;
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    const Vec2 p{(x + 0.5f) / unitPixels_, (y + 0.5f) / unitPixels_};
                    float coverage = 1;
                    if (!covered) {
                        // With softness 1, a pixel centre on the outline gets 0.5, half a pixel
                        // inside gets 1 and half a pixel outside gets 0.
                        coverage = std::clamp(0.5f - shape.distance(p) * unitPixels_ / softness, 0.0f, 1.0f);
                    }
                    if (coverage > 0) Blend(x, y, paint(p), coverage);
                }
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, Color color, float softness) {
    Fill(
        shape, [color](Vec2) { return color; }, softness);
}

// With blur 8 the shape grows by 2 pixels and gets an edge 8 pixels wide, so the shadow is solid
// from 2 pixels inside the original outline and gone 6 pixels outside it. The lower limit of 1
// keeps Fill from dividing by zero.
void Canvas::Shadow(const Shape& shape, Vec2 offset, float blurPixels, Color color) {
    // A wide linear edge around the outline reads as a soft blur and costs one pass.
    Fill(Translate(Offset(shape, blurPixels * 0.25f / unitPixels_), offset), color,
         std::max(blurPixels, 1.0f));
}

// Evaluates the paint at pixel centres and blends the result, so earlier drawing shows through
// wherever the paint is not opaque.
void Canvas::PaintEach(const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Blend(x, y, paint({(x + 0.5f) / unitPixels_, (y + 0.5f) / unitPixels_}), 1);
        }
    }
}

Color Canvas::SamplePremultiplied(float x, float y) const {
    // Pixel centres sit at half coordinates. After this shift x = 3.5 becomes 3.0 and returns
    // pixel 3 unmixed.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto get = [&](int px, int py) {
        // Beyond the edge counts as transparent, so a scaled picture fades out at its border
        // instead of smearing its last row. Premultiplied values keep that mix from darkening the
        // colour.
        if (px < 0 || py < 0 || px >= width_ || py >= height_) return Color{0, 0, 0, 0};
        return At(px, py);
    };
    const Color top = Mix(get(x0, y0), get(x0 + 1, y0), fx);
    const Color bottom = Mix(get(x0, y0 + 1), get(x0 + 1, y0 + 1), fx);
    return Mix(top, bottom, fy);
}

// Scales the source into the given pixel rectangle, clipped to this canvas. Width and height must
// be above zero. The source should be another canvas, since target pixels are written while later
// ones are still being sampled.
void Canvas::Draw(const Canvas& src, float dx, float dy, float w, float h, float opacity) {
    const float sx = src.width_ / w, sy = src.height_ / h;
    // Shrinking by more than 2x averages several taps so thin strokes do not break up.
    const int taps = std::clamp(static_cast<int>(std::ceil(std::max(sx, sy) / 2)), 1, 4);
    const int x0 = std::max(0, static_cast<int>(std::floor(dx))),
              y0 = std::max(0, static_cast<int>(std::floor(dy)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(dx + w)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(dy + h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Color sum{0, 0, 0, 0};
            for (int ty = 0; ty < taps; ++ty) {
                for (int tx = 0; tx < taps; ++tx) {
                    const float u = (x + (tx + 0.5f) / taps - dx) * sx,
                                v = (y + (ty + 0.5f) / taps - dy) * sy;
                    const Color c = src.SamplePremultiplied(u, v);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            const float k = opacity / (taps * taps);
            // Opacity scales all four channels because the samples are premultiplied. For the same
            // reason the blend below does not multiply the colour by alpha again, as Blend does.
            const Color s{sum.r * k, sum.g * k, sum.b * k, sum.a * k};
            Color& d = At(x, y);
            const float keep = 1 - s.a;
            d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
        }
    }
}

// A square average split into a row pass and a column pass, costing two runs of 2 * radius + 1
// reads per pixel instead of that number squared. A radius of zero or less leaves the canvas
// unchanged.
void Canvas::BoxBlur(int radius) {
    if (radius <= 0) return;
    std::vector<Color> line;
    auto pass = [&](int count, int length, auto index) {
        line.resize(length);
        for (int i = 0; i < count; ++i) {
            // The line is copied first, because results go back into the same pixels and later
            // averages must still read the unblurred values.
            for (int j = 0; j < length; ++j) line[j] = pixels_[index(i, j)];
            for (int j = 0; j < length; ++j) {
                Color sum{0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    // Past either end the edge pixel is repeated, so the divisor stays constant
                    // and opaque borders do not fade.
                    const Color& c = line[std::clamp(j + k, 0, length - 1)];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
                const float n = 2.0f * radius + 1;
                pixels_[index(i, j)] = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            }
        }
    };
    pass(height_, width_, [&](int row, int col) { return static_cast<std::size_t>(row) * width_ + col; });
    // The index arguments swap roles here: the outer loop walks columns and the inner one runs
    // down the rows.
    pass(width_, height_, [&](int col, int row) { return static_cast<std::size_t>(row) * width_ + col; });
}

// Multiplies into a copy, so white takes on the tint and black stays black. The colour channels
// also take the tint's alpha to remain premultiplied: opaque white tinted red at 0.5 becomes (0.5,
// 0, 0, 0.5).
Canvas Canvas::Tinted(Color color) const {
    Canvas out = *this;
    for (Color& c : out.pixels_)
        c = {c.r * color.r * color.a, c.g * color.g * color.a, c.b * color.b * color.a, c.a * color.a};
    return out;
}

// Visits the whole canvas rather than the shape's bounds, because pixels outside the shape are the
// ones to clear. The edge is one pixel wide, as in a Fill with softness 1.
void Canvas::MaskWith(const Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 p{(x + 0.5f) / unitPixels_, (y + 0.5f) / unitPixels_};
            const float coverage = std::clamp(0.5f - shape.distance(p) * unitPixels_, 0.0f, 1.0f);
            Color& c = At(x, y);
            c = {c.r * coverage, c.g * coverage, c.b * coverage, c.a * coverage};
        }
    }
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    // Adding 0.5 before the cast rounds to the nearest value instead of down, so 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        // PNG stores straight alpha, so the colour is divided by it. Fully transparent pixels
        // become all zeros instead of dividing by zero.
        const float inv = a > 0 ? 1.0f / a : 0.0f;
        out[i * 4 + 0] = byte(c.r * inv);
        out[i * 4 + 1] = byte(c.g * inv);
        out[i * 4 + 2] = byte(c.b * inv);
        out[i * 4 + 3] = byte(a);
    }
    return out;
}

// Written for a quick decode rather than the smallest file: the game decodes its pictures while the
// player waits for the first frame, and unfiltered rows at a fast zlib level inflate in about a third
// of the time of the best compression, for files about a fifth larger.
void Canvas::SavePng(const std::filesystem::path& path) const {
    // Converted before the jump point below is set, so the vector's lifetime is not cut across by
    // a jump.
    const std::vector<std::uint8_t> rgba = ToRgba8();
    // The file closes itself on every way out, including the throws. Binary mode prevents newline
    // translation on Windows.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.string().c_str(), "wb"),
                                                                  std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // A failed first allocation leaves info null too, so one check covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot write " + path.string() + ": out of memory");
    }
    // libpng reports a failure by jumping back here; nothing with a destructor is made after this.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path.string());
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // Rows are packed without padding, width * 4 bytes apart. The casts make the offset a size_t
    // product rather than an int one.
    for (int y = 0; y < height_; ++y)
        png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Output is buffered, so a full disk may show up no earlier than this flush. The closing
    // handle discards its result, which makes this the last chance to report it.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()))
        throw std::runtime_error("cannot write " + path.string());
}

// Makes one unit equal the side, so the same 0 to 1 coordinates fit any size.
Canvas Square(int size) {
    return Canvas(size, size, static_cast<float>(size));
}

void GlossyDisc(Canvas& canvas, Color light, Color dark, float gloss) {
    canvas.Shadow(Circle({0.5f, 0.52f}, 0.44f), {0, 0.012f}, 10, {0, 0, 0, 0.35f});
    canvas.Fill(Circle(kMid, 0.45f), Hex(0xFFFFFF));
    canvas.Fill(Circle(kMid, 0.41f), LinearGradient({0.5f, 0.1f}, light, {0.5f, 0.9f}, dark));
    canvas.Fill(Ellipse({0.5f, 0.3f}, 0.3f, 0.16f),
                LinearGradient({0.5f, 0.14f}, Hex(0xFFFFFF, gloss), {0.5f, 0.46f}, Hex(0xFFFFFF, 0)));
}

// The shadow's offset is in units and scales with the canvas, while its blur of 6 is in pixels and
// looks tighter on larger ones.
void InkWithShadow(Canvas& canvas, const Shape& shape, Color ink, float shadow) {
    canvas.Shadow(shape, {0.006f, 0.014f}, 6, {0, 0, 0, shadow});
    canvas.Fill(shape, ink);
}

} // namespace assetgen
