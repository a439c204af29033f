#pragma once
// Signed-distance shapes: negative inside, in the drawing units of the canvas they are filled on.
// Distances give exact one-pixel anti-aliased edges without supersampling.

#include <functional>
#include <vector>

namespace assetgen {

struct Vec2 {
    float x = 0, y = 0;
};

inline constexpr float kPi = 3.14159265358979323846f;
inline const Vec2 kMid{0.5f, 0.5f};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
float Length(Vec2 v);
float Dot(Vec2 a, Vec2 b);
Vec2 Rotate(Vec2 v, float radians);

struct Bounds {
    float minX = -1e9f, minY = -1e9f, maxX = 1e9f, maxY = 1e9f;
};

struct Shape {
    std::function<float(Vec2)> distance;
    Bounds bounds;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radiusX, float radiusY);
// A band of half-width halfWidth along a circle.
Shape RingShape(Vec2 centre, float radius, float halfWidth);
// A band along a circular arc from angle a0 to a1 (radians, y down, clockwise positive), round caps.
Shape Arc(Vec2 centre, float radius, float halfWidth, float a0, float a1);
Shape RoundedBox(Vec2 centre, Vec2 half, float cornerRadius, float angle = 0);
Shape Capsule(Vec2 a, Vec2 b, float halfWidth);
Shape Polygon(std::vector<Vec2> points);
Shape Star(Vec2 centre, float outer, float inner, int points, float angle = 0);
Shape Heart(Vec2 centre, float size);
// Arrow from tail to tip: shaft of half-width shaftHalf, head of length headLength and half-width headHalf.
Shape Arrow(Vec2 tail, Vec2 tip, float shaftHalf, float headLength, float headHalf);

Shape Union(Shape a, Shape b);
Shape UnionAll(std::vector<Shape> parts);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
// Grows (positive) or shrinks the shape; growing rounds its corners.
Shape Offset(Shape s, float amount);
Shape Translate(Shape s, Vec2 by);
Shape RotateAbout(Shape s, Vec2 centre, float angle);

} // namespace assetgen
