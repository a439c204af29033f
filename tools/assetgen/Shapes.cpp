/*
 * Builds drawable shapes as pairs of a signed-distance function and a box that encloses the shape.
 * The primitives write the distance from their own geometry, while the combining functions take
 * over the distance functions of their arguments, wrap them in a new one and work out a new box.
 * Evaluating a finished shape at a point therefore runs down through nested closures that own
 * everything they need. UnionAll uses the boxes to skip parts, so a box may be too large, but must
 * not be too small.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace {

Bounds Around(Vec2 centre, float rx, float ry) {
    return {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry};
}

Bounds Merge(const Bounds& a, const Bounds& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

// Boxes that do not meet give a result whose minimum exceeds its maximum, which stands for an
// empty area.
Bounds Overlap(const Bounds& a, const Bounds& b) {
    return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
            std::min(a.maxY, b.maxY)};
}

Bounds Grow(const Bounds& b, float by) {
    return {b.minX - by, b.minY - by, b.maxX + by, b.maxY + by};
}

// Distance from p to the box; never more than the distance to a shape inside the box.
float BoxDistance(const Bounds& b, Vec2 p) {
    // With minX 0.2 and maxX 0.8, a point at x = 1.0 gives max(-0.8, 0, 0.2) = 0.2; between the
    // two edges the zero wins.
    const float dx = std::max({b.minX - p.x, 0.0f, p.x - b.maxX});
    const float dy = std::max({b.minY - p.y, 0.0f, p.y - b.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // Position of the nearest point along the segment, clamped so that points beyond an end
    // measure to that end: for a = (0,0), b = (2,0), p = (3,1) the raw value 6/4 becomes 1. A
    // segment of no length uses 0, which avoids 0/0 and measures to a.
    const float t = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * t);
}

} // namespace

Shape Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return Length(p - centre) - radius; }, Around(centre, radius, radius)};
}

Shape Ellipse(Vec2 centre, float radiusX, float radiusY) {
    // Scaled-circle approximation; close enough to exact for the mild ellipses drawn here.
    const float k = std::min(radiusX, radiusY);
    // The outline itself is exact, but distances along the longer axis come out short: with radii
    // 0.3 and 0.15, a point 0.6 to the right of the centre gives (2 - 1) * 0.15 = 0.15 instead of
    // 0.3. Both radii must be non-zero.
    return {[=](Vec2 p) {
                const Vec2 q{(p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY};
                return (Length(q) - 1.0f) * k;
            },
            Around(centre, radiusX, radiusY)};
}

Shape RingShape(Vec2 centre, float radius, float halfWidth) {
    const float outer = radius + halfWidth;
    return {[=](Vec2 p) { return std::abs(Length(p - centre) - radius) - halfWidth; },
            Around(centre, outer, outer)};
}

// Needs a0 <= a1. The box covers the full ring rather than just the swept part.
Shape Arc(Vec2 centre, float radius, float halfWidth, float a0, float a1) {
    const Vec2 e0 = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
    const Vec2 e1 = centre + Vec2{std::cos(a1), std::sin(a1)} * radius;
    const float outer = radius + halfWidth;
    return {[=](Vec2 p) {
                const Vec2 d = p - centre;
                // atan2 answers within -pi..pi, so the angle is shifted by whole turns into a0..a0
                // + 2 pi before it is compared with a1. For a0 = 3 and a1 = 4, a point at -3
                // becomes about 3.28 and lies on the band.
                float angle = std::atan2(d.y, d.x);
                const float twoPi = 2.0f * std::numbers::pi_v<float>;
                while (angle < a0) angle += twoPi;
                while (angle > a0 + twoPi) angle -= twoPi;
                if (angle <= a1) return std::abs(Length(d) - radius) - halfWidth;
                // Outside the sweep the nearer end point counts as a disc of radius halfWidth,
                // which makes the round caps.
                return std::min(Length(p - e0), Length(p - e1)) - halfWidth;
            },
            Around(centre, outer, outer)};
}

Shape RoundedBox(Vec2 centre, Vec2 half, float cornerRadius, float angle) {
    // Half the diagonal, so the box of a turned rectangle holds at whatever angle.
    const float reach = Length(half);
    const float c = std::cos(angle), s = std::sin(angle);
    return {[=](Vec2 p) {
                const Vec2 d = p - centre;
                // Turns the point by -angle instead of turning the box, so the rest can work with
                // upright sides.
                Vec2 q{d.x * c + d.y * s, -d.x * s + d.y * c};
                // Symmetry folds the four quadrants into one. The box is shrunk by cornerRadius
                // here and grown back by the final subtraction, which rounds the corners. With
                // half 0.4 and radius 0.01, a point 0.5 to the right gives q.x = 0.11 and a
                // distance of 0.1.
                q = {std::abs(q.x) - half.x + cornerRadius, std::abs(q.y) - half.y + cornerRadius};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
            },
            angle == 0 ? Around(centre, half.x, half.y) : Around(centre, reach, reach)};
}

Shape Capsule(Vec2 a, Vec2 b, float halfWidth) {
    Bounds bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return {[=](Vec2 p) { return SegmentDistance(p, a, b) - halfWidth; }, Grow(bounds, halfWidth)};
}

// The outline closes itself from the last point to the first. With no points the distance is 1e9
// everywhere and the box stays inverted.
Shape Polygon(std::vector<Vec2> points) {
    // Starts inside out, so the first point sets all four sides.
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& v : points) {
        bounds = {std::min(bounds.minX, v.x), std::min(bounds.minY, v.y), std::max(bounds.maxX, v.x),
                  std::max(bounds.maxY, v.y)};
    }
    return {[pts = std::move(points)](Vec2 p) {
                float nearest = 1e9f;
                bool inside = false;
                // j trails i by one and starts at the last point, which brings in the closing
                // edge.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vec2 a = pts[i], b = pts[j];
                    nearest = std::min(nearest, SegmentDistance(p, a, b));
                    // Crossing-number test along +x.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        // An odd number of crossings means inside. The two height tests must
                        // differ to get here, so b.y - a.y in the division cannot be zero.
                        inside = !inside;
                    }
                }
                return inside ? -nearest : nearest;
            },
            bounds};
}

Shape Star(Vec2 centre, float outer, float inner, int points, float angle) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting pi/2 puts the first tip straight up, as y points down. Five points give ten
        // corners 36 degrees apart, alternating between outer and inner radius.
        const float a = angle - std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(corners));
}

Shape Heart(Vec2 centre, float size) {
    // Two lobes and a point, traced as a polygon from the classic parametric heart curve.
    std::vector<Vec2> outline;
    const int steps = 96;
    for (int i = 0; i < steps; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / steps;
        const float s = std::sin(t);
        const float x = 16 * s * s * s;
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve is 32 units wide, and its y runs from about -17 to 12. Negating y suits the
        // downward axis and the 2.5 centres it vertically; with size 0.5 the lower tip lands (17 -
        // 2.5) * 0.5 / 34, about 0.21, below centre.
        outline.push_back(centre + Vec2{x, -y - 2.5f} * (size / 34.0f));
    }
    return Polygon(std::move(outline));
}

Shape Arrow(Vec2 tail, Vec2 tip, float shaftHalf, float headLength, float headHalf) {
    const Vec2 along = tip - tail;
    const float len = Length(along);
    // Tail and tip must differ, because the direction comes from dividing by their distance.
    const Vec2 dir = along * (1.0f / len);
    const Vec2 side{-dir.y, dir.x};
    const Vec2 neck = tip - dir * headLength;
    // Walks round the outline: up one side of the shaft, out to the barb, over the tip and back
    // along the other side.
    return Polygon({tail + side * shaftHalf, neck + side * shaftHalf, neck + side * headHalf, tip,
                    neck - side * headHalf, neck - side * shaftHalf, tail - side * shaftHalf});
}

Shape Union(Shape a, Shape b) {
    std::vector<Shape> parts;
    parts.push_back(std::move(a));
    parts.push_back(std::move(b));
    return UnionAll(std::move(parts));
}

Shape UnionAll(std::vector<Shape> parts) {
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    // Has to run before the parts are moved into the closure below.
    for (const Shape& s : parts) bounds = Merge(bounds, s.bounds);
    return {[parts = std::move(parts)](Vec2 p) {
                float best = 1e9f;
                // A part whose box is farther than the nearest part so far cannot be nearer; a part
                // whose box holds p may still be deeper inside.
                for (const Shape& s : parts) {
                    const float box = BoxDistance(s.bounds, p);
                    if (box <= 0 || box < best) best = std::min(best, s.distance(p));
                }
                return best;
            },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    const Bounds bounds = Overlap(a.bounds, b.bounds);
    // The larger distance is negative only where both are, so a point must lie inside both shapes.
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); },
            bounds};
}

// Negating the cut's distance swaps its inside and outside: -0.1 in a and -0.02 in the cut give
// 0.02, just outside. Cutting only removes area, so a's box still fits.
Shape Subtract(Shape a, Shape cut) {
    const Bounds bounds = a.bounds;
    return {
        [a = std::move(a.distance), c = std::move(cut.distance)](Vec2 p) { return std::max(a(p), -c(p)); },
        bounds};
}

Shape Offset(Shape s, float amount) {
    // Shrinking keeps the old box, which is larger than needed but still valid.
    const Bounds bounds = Grow(s.bounds, std::max(amount, 0.0f));
    return {[d = std::move(s.distance), amount](Vec2 p) { return d(p) - amount; }, bounds};
}

Shape Translate(Shape s, Vec2 by) {
    const Bounds bounds{s.bounds.minX + by.x, s.bounds.minY + by.y, s.bounds.maxX + by.x,
                        s.bounds.maxY + by.y};
    // Moving the shape one way equals sampling the original the other way.
    return {[d = std::move(s.distance), by](Vec2 p) { return d(p - by); }, bounds};
}

Shape RotateAbout(Shape s, Vec2 centre, float angle) {
    const Bounds& b = s.bounds;
    // The farthest box corner from the pivot sets a square that holds at every angle. Each further
    // rotation enlarges the box again, even by a zero angle.
    const float reach =
        std::max({Length(Vec2{b.minX, b.minY} - centre), Length(Vec2{b.maxX, b.minY} - centre),
                  Length(Vec2{b.minX, b.maxY} - centre), Length(Vec2{b.maxX, b.maxY} - centre)});
    return {
        [d = std::move(s.distance), centre, angle](Vec2 p) { return d(centre + Rotate(p - centre, -angle)); },
        Around(centre, reach, reach)};
}

} // namespace assetgen
