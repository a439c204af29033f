// The twelve ball faces: shaded spheres, each with its own colour and surface pattern.
#include "Generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace assetgen {

namespace {

// Used for width, height and the pixels per unit, so shapes on a face are placed in 0..1 whatever
// this size is.
constexpr int kFaceSize = 256;

struct Vec3 {
    float x, y, z;
};
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The vector must not be zero, since its length is the divisor.
Vec3 Normalize(Vec3 v) {
    const float l = std::sqrt(Dot3(v, v));
    return {v.x / l, v.y / l, v.z / l};
}
Vec3 RotateX(Vec3 v, float a) {
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}
Vec3 RotateZ(Vec3 v, float a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z};
}

// Coverage of a boundary at signed distance d (negative inside) over a soft width w.
float Inside(float d, float w) {
    // Full coverage at d = -w/2, one half on the boundary itself and none from w/2 outwards, which
    // smooths pattern edges without extra samples.
    return std::clamp(0.5f - d / w, 0.0f, 1.0f);
}

// Surface colour of a ball at unit normal m in the ball's own (tilted) frame.
using SurfaceFn = std::function<Color(Vec3)>;

// DrawSphere calls surface without a check, so a design must have one before it is drawn. The
// decal is optional and is laid over the surface colour.
struct BallDesign {
    SurfaceFn surface;
    std::optional<Canvas> decal; // flat artwork wrapped onto the front of the ball
    // Half the decal's width in ball radii. Above 1 the picture's margins fall outside the ball:
    // at 1.25 only its middle 80% can be seen.
    float decalHalfExtent = 0.5f;
    float tiltX = 0.35f, tiltZ = -0.3f;
};

constexpr float kPatternEdge = 0.018f;

// The top colour's alpha goes into the weight and is then set to 1, so it counts once and an
// opaque base stays opaque.
Color Over(Color base, Color top, float coverage) {
    return Mix(base, WithAlpha(top, 1), coverage * top.a);
}

// Draws a shaded sphere; light comes from the upper left, the viewer looks along +z.
void DrawSphere(Canvas& canvas, Vec2 centre, float radius, const BallDesign& design) {
    // Y points down here, so the negative y puts the light above. The half vector lies midway
    // between the light and the viewer at {0, 0, 1}, and the highlights below are measured against
    // it.
    const Vec3 light = Normalize({-0.5f, -0.65f, 0.75f});
    const Vec3 half = Normalize({light.x, light.y, light.z + 1});
    // Contact shadow: an elliptical falloff, darkest right under the ball.
    const Vec2 foot{centre.x + 0.01f, centre.y + radius * 0.93f};
    const float shadowX = radius * 0.75f, shadowY = radius * 0.13f;
    canvas.Fill(Ellipse(foot, shadowX, shadowY), [=](Vec2 p) {
        const float qx = (p.x - foot.x) / shadowX, qy = (p.y - foot.y) / shadowY;
        const float q = std::min(std::sqrt(qx * qx + qy * qy), 1.0f);
        // Opacity is 0.3 at the centre, 0.075 halfway out and 0 at the rim, so the ellipse has no
        // visible edge. The ball is painted afterwards and covers the upper part.
        return Color{0, 0, 0, 0.3f * (1 - q) * (1 - q)};
    });
    const float decalPixels = design.decal ? static_cast<float>(design.decal->Width()) : 0;
    auto paint = [&](Vec2 p) {
        const float dx = (p.x - centre.x) / radius, dy = (p.y - centre.y) / radius;
        // The cap keeps the square root real for edge pixels whose centre falls just outside the
        // circle.
        const float r2 = std::min(dx * dx + dy * dy, 0.9999f);
        const Vec3 n{dx, dy, std::sqrt(1 - r2)};
        // Only the pattern lookup uses the tilted normal. Lighting below keeps n, so tilting a
        // ball turns its pattern but leaves the highlight in place.
        const Vec3 m = RotateZ(RotateX(n, design.tiltX), design.tiltZ);
        Color c = design.surface(m);
        // The lookup uses x and y alone, so without the z test the decal would appear a second
        // time on the back of the ball.
        if (design.decal && m.z > 0) {
            // Maps -decalHalfExtent..decalHalfExtent to the decal's full width: with 0.9 and 256
            // pixels, m.x = 0.45 lands at 192.
            const float u = (m.x / design.decalHalfExtent * 0.5f + 0.5f) * decalPixels;
            const float v = (m.y / design.decalHalfExtent * 0.5f + 0.5f) * decalPixels;
            const Color d = design.decal->SamplePremultiplied(u, v);
            // The sample is already multiplied by its alpha, so only the surface colour is
            // weighted here; multiplying d again would darken soft edges.
            if (d.a > 0) c = {d.r + c.r * (1 - d.a), d.g + c.g * (1 - d.a), d.b + c.b * (1 - d.a), 1};
        }
        const float diffuse = std::max(Dot3(n, light), 0.0f);
        const float rim = std::pow(1 - n.z, 3.0f);
        // About 1.11 where the surface faces the light. At the unlit outline it drops to about
        // 0.18, before the floor light adds up to 0.12 at the bottom.
        float shade = 0.42f + 0.7f * diffuse - 0.25f * rim;
        // A little light bounced up from the floor keeps the lower edge from going flat black.
        shade += 0.12f * std::max(n.y, 0.0f) * (1 - n.z);
        Color lit = Scale(c, shade);
        // The same angle gives two highlights: power 70 makes a small sharp glint, power 8 a broad
        // faint sheen.
        const float specular = std::pow(std::max(Dot3(n, half), 0.0f), 70.0f) * 0.85f;
        const float sheen = std::pow(std::max(Dot3(n, half), 0.0f), 8.0f) * 0.12f;
        lit = Mix(lit, {1, 1, 1, 1}, std::min(specular + sheen, 1.0f));
        lit.a = 1;
        return lit;
    };
    canvas.Fill(Circle(centre, radius), paint);
}

Canvas NewDecal() {
    return Canvas(256, 256, 256);
}

Canvas NumberDecal(const TextRenderer& text, const char* number, Color disc, Color ink) {
    Canvas decal = NewDecal();
    decal.Fill(Circle({0.5f, 0.5f}, 0.3f), disc);
    // Text is placed in pixels while shapes use units: 128 is the disc's 0.5, and 130 sets the
    // digit slightly lower.
    text.DrawCentred(decal, number, 128, 130, 80, 84, ink);
    return decal;
}

// Points spread evenly over the sphere (golden-angle spiral).
std::vector<Vec3> SpherePoints(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Takes the middle of equal slices in height, which cut equal areas from a sphere, so
        // points don't crowd at the poles. With 22 points the first y is about 0.95.
        const float y = 1 - 2 * (i + 0.5f) / count;
        const float r = std::sqrt(1 - y * y);
        const float a = i * kPi * (3 - std::sqrt(5.0f));
        points.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
    return points;
}

// Pentagon and hexagon centres of a football: icosahedron vertices and face centres.
std::vector<std::pair<Vec3, bool>> FootballCells() {
    // The golden ratio. The corners {0, ±1, ±g} and their two cyclic shifts are the twelve
    // vertices of an icosahedron, scaled to the unit sphere below.
    const float g = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> vertices;
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-g, g}) {
            vertices.push_back(Normalize({0, a, b}));
            vertices.push_back(Normalize({a, b, 0}));
            vertices.push_back(Normalize({b, 0, a}));
        }
    }
    std::vector<std::pair<Vec3, bool>> cells;
    for (const Vec3& v : vertices) cells.push_back({v, true});
    // Before scaling, the edge is 2 and each vertex is sqrt(1 + g * g) from the centre, which
    // gives about 1.05. The next larger vertex distance is about 1.7, so the tolerance of 0.01
    // cannot confuse them.
    const float edge = 2 / std::sqrt(1 + g * g); // edge length of the unit icosahedron
    // With i < j < k each triple is tried once. Three vertices that are all neighbours form a
    // face, which yields twenty hexagons beside the twelve pentagons.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        for (std::size_t j = i + 1; j < vertices.size(); ++j) {
            for (std::size_t k = j + 1; k < vertices.size(); ++k) {
                auto near = [&](const Vec3& a, const Vec3& b) {
                    const Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
                    return std::abs(std::sqrt(Dot3(d, d)) - edge) < 0.01f;
                };
                if (near(vertices[i], vertices[j]) && near(vertices[j], vertices[k]) &&
                    near(vertices[i], vertices[k])) {
                    // The sum points through the middle of the face, and normalizing moves it out
                    // to the sphere, so it compares fairly with the vertices.
                    const Vec3 c{vertices[i].x + vertices[j].x + vertices[k].x,
                                 vertices[i].y + vertices[j].y + vertices[k].y,
                                 vertices[i].z + vertices[j].z + vertices[k].z};
                    cells.push_back({Normalize(c), false});
                }
            }
        }
    }
    return cells;
}

// Entry i belongs to ball i + 1. Entry 8 stays without a surface, because GenerateBalls draws the
// ninth ball with DrawPlanet. The decals are rendered here, at once, not in the queued draws.
std::array<BallDesign, 12> Designs(const TextRenderer& text) {
    std::array<BallDesign, 12> d;

    // 1: red pool ball with its number.
    d[0].surface = [](Vec3) { return Hex(0xE0242B); };
    d[0].decal = NumberDecal(text, "1", Hex(0xFFFFFF), Hex(0x111111));
    d[0].decalHalfExtent = 0.9f;

    // 2: basketball.
    d[1].surface = [](Vec3 m) {
        // Distance to the nearest of four seams: the planes x = 0 and y = 0, and a pair at x =
        // ±0.72. The factor 1.2 makes that pair a little thinner.
        const float seam = std::min({std::abs(m.x), std::abs(m.y), std::abs(std::abs(m.x) - 0.72f) * 1.2f});
        return Over(Hex(0xF07A1A), Hex(0x3B1A08), Inside(seam - 0.035f, kPatternEdge));
    };
    d[1].tiltX = 0.5f;
    d[1].tiltZ = 0.45f;

    // 3: yellow smiley.
    d[2].surface = [](Vec3) { return Hex(0xFFD21F); };
    {
        Canvas face = NewDecal();
        const Color ink = Hex(0x3A2405);
        face.Fill(Ellipse({0.34f, 0.36f}, 0.07f, 0.11f), ink);
        face.Fill(Ellipse({0.66f, 0.36f}, 0.07f, 0.11f), ink);
        face.Fill(Arc({0.5f, 0.5f}, 0.28f, 0.045f, 0.2f * kPi, 0.8f * kPi), ink);
        face.Fill(Circle({0.19f, 0.6f}, 0.07f), Hex(0xFF7A3A, 0.55f));
        face.Fill(Circle({0.81f, 0.6f}, 0.07f), Hex(0xFF7A3A, 0.55f));
        d[2].decal = std::move(face);
        d[2].decalHalfExtent = 1.25f;
    }
    d[2].tiltX = 0.2f;
    d[2].tiltZ = 0;

    // 4: tennis ball, felt with a white wave seam.
    d[3].surface = [](Vec3 m) {
        // The clamp guards asin against a y that rounding has pushed past 1. The seam then swings
        // 0.55 radians to either side of the equator, twice per turn.
        const float lon = std::atan2(m.x, m.z), lat = std::asin(std::clamp(m.y, -1.0f, 1.0f));
        const float seam = std::abs(lat - 0.55f * std::sin(2 * lon));
        return Over(Hex(0xC9E32B), Hex(0xF8FBEA), Inside(seam - 0.07f, kPatternEdge * 1.5f));
    };
    d[3].tiltX = 0.9f;

    // 5: green with white polka dots.
    d[4].surface = [dots = SpherePoints(22)](Vec3 m) {
        float best = -1;
        // The nearest dot has the largest dot product, so a single acos after the loop is enough.
        // Each dot has a radius of 0.25 radians, about 14 degrees.
        for (const Vec3& p : dots) best = std::max(best, Dot3(m, p));
        return Over(Hex(0x16924A), Hex(0xFFFFFF),
                    Inside(std::acos(std::min(best, 1.0f)) - 0.25f, kPatternEdge));
    };

    // 6: teal with white bands.
    d[5].surface = [](Vec3 m) {
        // Adding 2 keeps fmod's argument positive. At m.y = 0 band is 0.25 and the colour white;
        // at m.y = 0.25 it is 0 and teal shows, in strips 0.16 high.
        const float band = std::abs(std::fmod(m.y + 2.0f, 0.5f) - 0.25f);
        return Over(Hex(0x0FB3AE), Hex(0xFFFFFF), Inside(0.08f - band, kPatternEdge));
    };
    d[5].tiltZ = -0.45f;

    // 7: beach ball: blue and white gores around a white cap.
    d[6].surface = [](Vec3 m) {
        // Numbers the eight gores from 0 to 8 around the y axis. The count is even, so blue and
        // white still alternate where the ends meet.
        const float sector = (std::atan2(m.x, m.z) + kPi) / (kPi / 4);
        const bool blue = static_cast<int>(std::floor(sector)) % 2 == 0;
        // The square root shrinks the angle to a true distance on the sphere, so seams keep their
        // width as the gores narrow towards the poles.
        const float toSeam = std::abs(sector - std::round(sector)) * (kPi / 4) * std::sqrt(1 - m.y * m.y);
        Color c = blue ? Hex(0x2F8FF0) : Hex(0xFFFFFF);
        c = Over(c, blue ? Hex(0xFFFFFF) : Hex(0x2F8FF0), Inside(toSeam, kPatternEdge) * 0.5f);
        // The absolute value puts a cap of 0.28 radians on both poles; it goes on last to hide the
        // points where the gores meet.
        return Over(c, Hex(0xF4F4F4), Inside(std::acos(std::abs(m.y)) - 0.28f, kPatternEdge));
    };
    d[6].tiltX = 0.75f;
    d[6].tiltZ = 0.25f;

    // 8: navy with a white star.
    d[7].surface = [](Vec3) { return Hex(0x1C2C78); };
    {
        Canvas star = NewDecal();
        star.Fill(Star({0.5f, 0.53f}, 0.46f, 0.2f, 5), Hex(0xFFFFFF));
        d[7].decal = std::move(star);
        d[7].decalHalfExtent = 0.95f;
    }

    // 10: pink with a white heart.
    d[9].surface = [](Vec3) { return Hex(0xF0479A); };
    {
        Canvas heart = NewDecal();
        heart.Fill(Heart({0.5f, 0.52f}, 0.86f), Hex(0xFFFFFF));
        d[9].decal = std::move(heart);
        d[9].decalHalfExtent = 0.95f;
    }

    // 11: football: black pentagons, white hexagons, grey seams.
    d[10].surface = [cells = FootballCells()](Vec3 m) {
        // Starts below any possible dot product, so the first cell is always taken.
        float best = -2, second = -2;
        bool pentagon = false;
        for (const auto& [centre, isPentagon] : cells) {
            const float s = Dot3(m, centre);
            if (s > best) {
                // The old best must move to second before it is overwritten, or the seam test
                // would lose the runner-up.
                second = best, best = s, pentagon = isPentagon;
            } else if (s > second) {
                second = s;
            }
        }
        const Color cell = pentagon ? Hex(0x1A1A1A) : Hex(0xF6F6F6);
        // Near a border the two closest centres are almost equally far away. A difference of 0
        // gives full grey, 0.012 half, and 0.018 or more none.
        return Over(cell, Hex(0x8A8A8A), Inside((best - second) - 0.012f, 0.012f));
    };
    d[10].tiltX = 0.4f;
    d[10].tiltZ = 0.2f;

    // 12: the black eight ball.
    d[11].surface = [](Vec3) { return Hex(0x161616); };
    d[11].decal = NumberDecal(text, "8", Hex(0xFFFFFF), Hex(0x111111));
    d[11].decalHalfExtent = 0.9f;

    return d;
}

// Paints the far half of the ring, then the planet, then the near half, so the ring seems to pass
// behind and in front. The far half is dimmed to 0.8 for depth.
void DrawPlanet(Canvas& canvas) {
    const Vec2 c{0.5f, 0.5f};
    const float tilt = -0.35f;
    auto ringBand = [&] {
        return RotateAbout(Subtract(Ellipse(c, 0.49f, 0.15f), Ellipse(c, 0.36f, 0.095f)), c, tilt);
    };
    auto halfPlane = [&](bool upper) {
        // The box edge runs through the centre and turns with the ring, so the cut follows the
        // ring's long axis at any tilt.
        return RotateAbout(RoundedBox({c.x, upper ? c.y - 0.5f : c.y + 0.5f}, {1, 0.5f}, 0), c, tilt);
    };
    const Paint ringPaint = LinearGradient({0.1f, 0.5f}, Hex(0xF7D98A), {0.9f, 0.5f}, Hex(0xC98F22));
    canvas.Fill(Intersect(ringBand(), halfPlane(true)), [&](Vec2 p) { return Scale(ringPaint(p), 0.8f); });
    BallDesign planet;
    planet.surface = [](Vec3 m) {
        const float bands = 0.5f + 0.5f * std::sin(m.y * 11.0f + 0.6f * std::sin(m.x * 5.0f));
        return Mix(Hex(0x6A2FB8), Hex(0xA673E6), bands);
    };
    planet.tiltX = 0.25f;
    planet.tiltZ = tilt;
    DrawSphere(canvas, c, 0.34f, planet);
    canvas.Fill(Intersect(ringBand(), halfPlane(false)), ringPaint);
}

} // namespace

void GenerateBalls(AssetSink& sink, const TextRenderer& text) {
    // The draws run after this function has returned, possibly in parallel, so they share
    // ownership of one read-only set of designs.
    auto designs = std::make_shared<const std::array<BallDesign, 12>>(Designs(text));
    for (int i = 0; i < 12; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "MainScene/ball_%03d", i + 1);
        sink.Png(key, [designs, i] {
            Canvas canvas(kFaceSize, kFaceSize, kFaceSize);
            // Entry 8 has no surface function; passing it to DrawSphere would throw
            // std::bad_function_call.
            if (i == 8) {
                DrawPlanet(canvas);
            } else {
                DrawSphere(canvas, {0.5f, 0.49f}, 0.44f, (*designs)[i]);
            }
            return canvas;
        });
    }
}

void GenerateLetters(AssetSink& sink, const TextRenderer& text) {
    // White glyph with a mid-grey rim: the game tints the face, and the rim keeps the letter readable
    // against a frame of the same hue.
    for (char letter = 'A'; letter <= 'K'; ++letter) {
        // The renderer is captured by reference, so it must outlive the sink's Run and may be used
        // by several draws at once. The letter is copied because the loop variable moves on.
        sink.Png(std::string("MainScene/letter_") + letter, [&text, letter] {
            Canvas canvas(kFaceSize, kFaceSize, kFaceSize);
            const std::string glyph(1, letter);
            // The shadow gets a canvas of its own so that the blur softens it without touching the
            // letter painted over it.
            Canvas shadow(kFaceSize, kFaceSize, kFaceSize);
            text.DrawCentred(shadow, glyph, 128, 132, 200, 196, {0, 0, 0, 0.35f}, 0.05f, {0, 0, 0, 0.35f});
            shadow.BoxBlur(4);
            canvas.Draw(shadow, 4, 6, kFaceSize, kFaceSize);
            text.DrawCentred(canvas, glyph, 128, 128, 200, 196, Hex(0xFFFFFF), 0.035f, Hex(0x8C8C8C));
            return canvas;
        });
    }
}

} // namespace assetgen
