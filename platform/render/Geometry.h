#pragma once
#include <algorithm>
#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
};

// Axis-aligned rectangle; in canvas units y grows upwards, in screen pixels downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const Rect&) const = default;
};

// Whole pixels a clip rectangle keeps, as the renderer cuts it: the corner rounded down, the size up.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // [x0, x1) x [y0, y1)
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelBox Union(const PixelBox& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Rect ToRect() const {
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                static_cast<float>(y1 - y0)};
    }
};

inline PixelBox ClipPixels(const Rect& r) {
    const int x = static_cast<int>(std::floor(r.x)), y = static_cast<int>(std::floor(r.y));
    return {x, y, x + static_cast<int>(std::ceil(r.w)), y + static_cast<int>(std::ceil(r.h))};
}

// Every pixel a draw into `r` may touch, whichever way it is rounded.
inline PixelBox CoveredPixels(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
            static_cast<int>(std::ceil(r.x + r.w)) + 1, static_cast<int>(std::ceil(r.y + r.h)) + 1};
}

inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace platform
