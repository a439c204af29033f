/*
 * Builds pictograms by combining circles, boxes, capsules, arcs and polygons into a single Shape,
 * without drawing anything. The glyph functions make a Frame from the centre and size, so their
 * numbers are fractions of the glyph's size with y growing downwards. Parts are joined first and
 * holes cut afterwards, because a part added later would fill the hole again. CurvedArrow and
 * StruckThrough are building blocks that also work on shapes and sizes chosen by the caller.
 */
#include "Glyphs.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Point at offset (x, y) of the glyph box, in fractions of its size.
struct Frame {
    Vec2 c;
    float s;
    // With c at (0.5, 0.5) and s 0.5, f(-0.2, 0.3) gives (0.4, 0.65); the one-argument form scales
    // a length and adds no centre.
    Vec2 operator()(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
    float operator()(float len) const { return len * s; }
};

// Arrowhead whose tip sits on the arc end at angle a, pointing along the direction of travel.
Shape ArcArrowHead(Vec2 centre, float radius, float a, float direction, float length, float halfWidth) {
    const Vec2 tip = centre + Vec2{std::cos(a), std::sin(a)} * radius;
    // The tangent points towards growing angles, which is clockwise on screen since y grows
    // downwards; a direction of -1 turns the head round.
    const Vec2 tangent = Vec2{-std::sin(a), std::cos(a)} * direction;
    const Vec2 normal{std::cos(a), std::sin(a)};
    const Vec2 base = tip - tangent * length;
    // The point reaches 0.35 of the length beyond the arc end, so the whole head is 1.35 times
    // length from base to point.
    return Polygon({tip + tangent * (length * 0.35f), base + normal * halfWidth, base - normal * halfWidth});
}

} // namespace

Shape CurvedArrow(Vec2 centre, float radius, float halfWidth, float a0, float a1) {
    const float head = halfWidth * 2.8f;
    // Dividing a length by the radius gives an angle, so the radius must not be zero. The band
    // stops short of a1 because the head has narrowed there to about 0.65 halfWidth on either
    // side, and a full-width band would stick out around it.
    const float trimmed = a1 - head * 0.7f / radius;
    return Union(Arc(centre, radius, halfWidth, a0, trimmed),
                 ArcArrowHead(centre, radius, a1, 1, head, halfWidth * 2.5f));
}

Shape NoteGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    // The beam's corners lie on the outer edges and tops of the stems: -0.1 - 0.035 = -0.135
    // across and -0.07 - 0.34 = -0.41 down on the left. Moving a stem means moving its beam
    // corners and its note head too.
    return UnionAll(
        {RotateAbout(Ellipse(f(-0.22f, 0.27f), f(0.14f), f(0.1f)), f(-0.22f, 0.27f), -0.4f),
         RotateAbout(Ellipse(f(0.24f, 0.17f), f(0.14f), f(0.1f)), f(0.24f, 0.17f), -0.4f),
         RoundedBox(f(-0.1f, -0.07f), {f(0.035f), f(0.34f)}, f(0.01f)),
         RoundedBox(f(0.36f, -0.17f), {f(0.035f), f(0.34f)}, f(0.01f)),
         Polygon({f(-0.135f, -0.41f), f(0.395f, -0.51f), f(0.395f, -0.35f), f(-0.135f, -0.25f)})});
}

Shape BellGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    std::vector<Vec2> outline;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps; // 0 at the crown, 1 at the lip
        const float y = -0.3f + 0.52f * t;
        // The half width grows from 0.13 at the crown to 0.36 at the lip. The sixth power adds
        // almost nothing until near the end (0.0016 at t = 0.5), which makes the late flare.
        const float w = 0.13f + 0.13f * std::pow(t, 1.4f) + 0.1f * std::pow(t, 6.0f);
        outline.push_back(f(-w, y));
    }
    // Runs back up the right side so that the points go once round the outline without crossing.
    // The width formula must match the one in the first loop or the bell becomes lopsided.
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        const float y = -0.3f + 0.52f * t;
        const float w = 0.13f + 0.13f * std::pow(t, 1.4f) + 0.1f * std::pow(t, 6.0f);
        outline.push_back(f(w, y));
    }
    return UnionAll({Offset(Polygon(std::move(outline)), f(0.03f)), Circle(f(0, -0.36f), f(0.06f)),
                     RoundedBox(f(0, 0.25f), {f(0.4f), f(0.045f)}, f(0.04f)), Circle(f(0, 0.36f), f(0.08f))});
}

Shape GearGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    std::vector<Shape> parts{Circle(c, f(0.31f))};
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        // Tooth centres sit 0.36 out with a radial half length of 0.1, so they start at 0.26,
        // inside the 0.31 disc, and leave no gap at the root.
        const Vec2 at = c + Vec2{std::cos(a), std::sin(a)} * f(0.36f);
        parts.push_back(RoundedBox(at, {f(0.1f), f(0.085f)}, f(0.025f), a));
    }
    return Subtract(UnionAll(std::move(parts)), Circle(c, f(0.13f)));
}

Shape HomeGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    const Shape roof = Offset(Polygon({f(0, -0.42f), f(0.42f, -0.02f), f(-0.42f, -0.02f)}), f(0.03f));
    const Shape body = RoundedBox(f(0, 0.17f), {f(0.28f), f(0.24f)}, f(0.04f));
    const Shape chimney = RoundedBox(f(0.22f, -0.27f), {f(0.055f), f(0.12f)}, f(0.01f));
    // The door reaches down to 0.42, just past the body's bottom edge at 0.41, so the cut opens
    // through the edge and leaves no strip below it.
    const Shape door = RoundedBox(f(0, 0.27f), {f(0.09f), f(0.15f)}, f(0.04f));
    return Subtract(UnionAll({roof, body, chimney}), door);
}

Shape RetryGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    const float r = f(0.3f), w = f(0.075f);
    // Sweeps 1.6 pi, or 288 degrees, clockwise from the upper right to the upper left, leaving a
    // 72 degree gap at the top for the arrowhead.
    return CurvedArrow(c, r, w, -0.35f * kPi, 1.25f * kPi);
}

Shape NextGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return UnionAll({Offset(Polygon({f(-0.36f, -0.3f), f(0.02f, 0), f(-0.36f, 0.3f)}), f(0.04f)),
                     Offset(Polygon({f(-0.02f, -0.3f), f(0.36f, 0), f(-0.02f, 0.3f)}), f(0.04f))});
}

Shape PlayGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return Offset(Polygon({f(-0.22f, -0.34f), f(0.36f, 0), f(-0.22f, 0.34f)}), f(0.05f));
}

Shape PauseGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return Union(RoundedBox(f(-0.15f, 0), {f(0.09f), f(0.32f)}, f(0.04f)),
                 RoundedBox(f(0.15f, 0), {f(0.09f), f(0.32f)}, f(0.04f)));
}

Shape LevelsGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    std::vector<Shape> cells;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            cells.push_back(
                RoundedBox(f(-0.27f + col * 0.27f, -0.27f + row * 0.27f), {f(0.1f), f(0.1f)}, f(0.035f)));
        }
    }
    return UnionAll(std::move(cells));
}

Shape ClapperGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    Shape body = RoundedBox(f(0, 0.14f), {f(0.38f), f(0.24f)}, f(0.04f));
    // The stick turns about its left end, the hinge. Its stripes below use the same pivot and
    // angle, so all three must change together.
    Shape stick =
        RotateAbout(RoundedBox(f(0, -0.22f), {f(0.38f), f(0.08f)}, f(0.03f)), f(-0.38f, -0.14f), -0.32f);
    std::vector<Shape> stripes;
    for (int i = 0; i < 4; ++i) {
        stripes.push_back(Polygon({f(-0.3f + i * 0.2f, -0.34f), f(-0.2f + i * 0.2f, -0.34f),
                                   f(-0.3f + i * 0.2f, -0.08f), f(-0.4f + i * 0.2f, -0.08f)}));
    }
    Shape cuts = UnionAll(std::move(stripes));
    // One set of slanted stripes serves both parts: moved down 0.1 it marks the top band of the
    // body, from -0.1 to 0.02, and moved 0.04 it spans the full height of the stick.
    Shape bodyCuts = Translate(cuts, {0, f(0.1f)});
    body = Subtract(body, Intersect(bodyCuts, RoundedBox(f(0, -0.04f), {f(0.4f), f(0.06f)}, 0)));
    stick = Subtract(stick, RotateAbout(Translate(cuts, {0, f(0.04f)}), f(-0.38f, -0.14f), -0.32f));
    return Union(body, stick);
}

Shape PodiumGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    // The three steps share a bottom edge at 0.36 (0.17 + 0.19, 0.06 + 0.3, 0.23 + 0.13), so a
    // change of half height needs an equal and opposite change of centre.
    return UnionAll({RoundedBox(f(-0.26f, 0.17f), {f(0.12f), f(0.19f)}, f(0.03f)),
                     RoundedBox(f(0, 0.06f), {f(0.12f), f(0.3f)}, f(0.03f)),
                     RoundedBox(f(0.26f, 0.23f), {f(0.12f), f(0.13f)}, f(0.03f)),
                     Star(f(0, -0.38f), f(0.12f), f(0.05f), 5)});
}

Shape BulbGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    const Shape glass = Union(
        Circle(f(0, -0.1f), f(0.27f)),
        Offset(Polygon({f(-0.16f, 0.05f), f(0.16f, 0.05f), f(0.1f, 0.22f), f(-0.1f, 0.22f)}), f(0.02f)));
    return UnionAll({glass, RoundedBox(f(0, 0.29f), {f(0.12f), f(0.035f)}, f(0.03f)),
                     RoundedBox(f(0, 0.37f), {f(0.1f), f(0.035f)}, f(0.03f)),
                     RoundedBox(f(0, 0.44f), {f(0.05f), f(0.03f)}, f(0.03f))});
}

Shape LockGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    const Shape body = RoundedBox(f(0, 0.14f), {f(0.32f), f(0.26f)}, f(0.06f));
    // The arc from pi to 2 pi is the upper half, since y grows downwards. The straight legs have
    // the arc's half width, overlap its ends and run into the body, whose top is at -0.12.
    const Shape shackle = Union(Arc(f(0, -0.14f), f(0.19f), f(0.06f), kPi, 2 * kPi),
                                Union(RoundedBox(f(-0.19f, -0.1f), {f(0.06f), f(0.08f)}, 0),
                                      RoundedBox(f(0.19f, -0.1f), {f(0.06f), f(0.08f)}, 0)));
    const Shape keyhole =
        Union(Circle(f(0, 0.09f), f(0.065f)),
              Polygon({f(-0.035f, 0.1f), f(0.035f, 0.1f), f(0.06f, 0.26f), f(-0.06f, 0.26f)}));
    return Subtract(Union(body, shackle), keyhole);
}

Shape CheckGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    // Both strokes share the point (-0.08, 0.24), so their round ends form the elbow.
    return Union(Capsule(f(-0.3f, 0.02f), f(-0.08f, 0.24f), f(0.08f)),
                 Capsule(f(-0.08f, 0.24f), f(0.32f, -0.24f), f(0.08f)));
}

Shape CrossGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return Union(Capsule(f(-0.26f, -0.26f), f(0.26f, 0.26f), f(0.08f)),
                 Capsule(f(0.26f, -0.26f), f(-0.26f, 0.26f), f(0.08f)));
}

Shape ShareGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return UnionAll({Circle(f(0.22f, -0.25f), f(0.12f)), Circle(f(-0.24f, 0), f(0.12f)),
                     Circle(f(0.22f, 0.25f), f(0.12f)), Capsule(f(0.22f, -0.25f), f(-0.24f, 0), f(0.04f)),
                     Capsule(f(-0.24f, 0), f(0.22f, 0.25f), f(0.04f))});
}

Shape ThumbGlyph(Vec2 c, float s) {
    const Frame f{c, s};
    return UnionAll({RoundedBox(f(-0.3f, 0.12f), {f(0.08f), f(0.22f)}, f(0.03f)),
                     Offset(Polygon({f(-0.14f, -0.04f), f(0.0f, -0.22f), f(0.02f, -0.42f), f(0.12f, -0.4f),
                                     f(0.12f, -0.1f), f(0.34f, -0.08f), f(0.3f, 0.32f), f(-0.14f, 0.32f)}),
                            f(0.04f))});
}

Shape StruckThrough(Shape glyph, Vec2 c, float s) {
    const Frame f{c, s};
    const Shape stroke = Capsule(f(-0.4f, -0.4f), f(0.4f, 0.4f), f(0.055f));
    // The widened stroke is cut out before the real one is added; the other way round the cut
    // would remove the stroke as well. Pass the c and s the glyph was made with, so the bar and
    // its gap of 0.06 s match it.
    return Union(Subtract(std::move(glyph), Offset(stroke, f(0.06f))), stroke);
}

} // namespace assetgen
