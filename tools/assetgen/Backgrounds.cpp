// The three picture backgrounds: snowflakes, a snow landscape and a fluorescent pattern.
// Portrait, light enough for the dark captions drawn over them.
#include "Generators.h"

#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// Small fixed-seed generator, so every build draws the same pictures.
class Random {
public:
    // The seed must not be zero: shifts and xors of zero give zero, and Next would return 0 for
    // ever.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including
        // 1.
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t state_;
};

Shape Snowflake(Vec2 c, float r, float angle) {
    std::vector<Shape> parts{Circle(c, r * 0.12f)};
    // The floor of 1.2 keeps small flakes visible: a radius of 14 would otherwise give arms of
    // only 0.63.
    const float w = std::max(r * 0.045f, 1.2f);
    for (int arm = 0; arm < 6; ++arm) {
        const float a = angle + arm * kPi / 3;
        const Vec2 dir{std::cos(a), std::sin(a)};
        parts.push_back(Capsule(c, c + dir * r, w));
        for (float at : {0.45f, 0.72f}) {
            const Vec2 root = c + dir * (r * at);
            const float len = r * (at < 0.5f ? 0.3f : 0.2f);
            for (float side : {-1.0f, 1.0f}) {
                // Each twig leans about 56 degrees off its arm, one to either side, at 45% and 72%
                // of the arm's length.
                const float b = a + side * kPi / 3.2f;
                parts.push_back(Capsule(root, root + Vec2{std::cos(b), std::sin(b)} * len, w * 0.85f));
            }
        }
    }
    // Joined into one shape so that a translucent fill doesn't build up where arms and twigs
    // overlap.
    return UnionAll(std::move(parts));
}

Canvas Snowflakes() {
    Canvas canvas(kWidth, kHeight);
    canvas.PaintEach([](Vec2 p) {
        const float t = p.y / kHeight;
        const Color sky = Mix(Hex(0x8CC8F2), Hex(0xE4F4FF), t);
        // A soft light from the upper left.
        const float glow = std::exp(-Length(p - Vec2{120, 160}) / 500);
        return Mix(sky, Hex(0xFFFFFF), glow * 0.45f);
    });
    // One sequence feeds both loops below, so adding or removing a single draw changes everything
    // painted after it.
    Random random(20241201);
    for (int i = 0; i < 70; ++i) {
        const Vec2 at{random.Range(-20, kWidth + 20), random.Range(-20, kHeight + 20)};
        canvas.Fill(Circle(at, random.Range(6, 26)), Hex(0xFFFFFF, random.Range(0.08f, 0.25f)), 6);
    }
    for (int i = 0; i < 46; ++i) {
        const Vec2 at{random.Range(-30, kWidth + 30), random.Range(-30, kHeight + 30)};
        // The first six flakes are large and half transparent; being painted first, they lie
        // behind the smaller ones.
        const float r = i < 6 ? random.Range(70, 110) : random.Range(14, 50);
        const float alpha = i < 6 ? 0.55f : random.Range(0.55f, 0.95f);
        const Shape flake = Snowflake(at, r, random.Range(0, kPi));
        // With no offset the shadow becomes a blue halo, which sets white flakes off from the pale
        // lower sky.
        canvas.Shadow(flake, {0, 0}, 6, Hex(0x3C7FC0, 0.25f));
        canvas.Fill(flake, Hex(0xFFFFFF, alpha));
    }
    return canvas;
}

// A ridge line across the picture, filled down to the bottom edge.
Shape Ridge(float base, float amplitude, float phase, float wobble) {
    // Sums a long wave and a shorter ripple into 49 points from x -20 to 740. The two corners
    // added afterwards lie outside the picture too, so the sides and bottom of the outline don't
    // show.
    std::vector<Vec2> points;
    for (int i = 0; i <= 48; ++i) {
        const float x = -20 + i * (kWidth + 40) / 48.0f;
        const float y = base + amplitude * std::sin(x / kWidth * 2.2f * kPi + phase) +
                        wobble * std::sin(x / kWidth * 7.1f * kPi + phase * 2);
        points.push_back({x, y});
    }
    points.push_back({kWidth + 20.0f, kHeight + 20.0f});
    points.push_back({-20, kHeight + 20.0f});
    return Polygon(std::move(points));
}

void PineTree(Canvas& canvas, Vec2 foot, float height) {
    const float w = height * 0.42f;
    canvas.Fill(RoundedBox({foot.x, foot.y - height * 0.06f}, {w * 0.09f, height * 0.07f}, 1), Hex(0x6B4A2E));
    for (int tier = 0; tier < 3; ++tier) {
        // Y grows downwards, so heights are subtracted from the foot. The tiers span 0.1 to 0.52,
        // 0.35 to 0.79 and 0.6 to 1.06 of the height; each overlaps the one below and, painted
        // later, covers its tip.
        const float top = foot.y - height * (0.42f + 0.27f * tier) - height * 0.1f;
        const float bottom = foot.y - height * (0.1f + 0.25f * tier);
        const float half = w * (1 - 0.25f * tier);
        const Shape layer = Polygon({{foot.x, top}, {foot.x + half, bottom}, {foot.x - half, bottom}});
        canvas.Fill(layer, LinearGradient({foot.x - half, top}, Hex(0x2F7A4C), {foot.x + half, bottom},
                                          Hex(0x1C4F33)));
        // Snow lying on each tier.
        canvas.Fill(Intersect(layer, Polygon({{foot.x, top},
                                              {foot.x + half * 0.55f, top + (bottom - top) * 0.55f},
                                              {foot.x, top + (bottom - top) * 0.42f},
                                              {foot.x - half * 0.55f, top + (bottom - top) * 0.55f}})),
                    Hex(0xF4FAFF));
    }
}

Canvas SnowLandscape() {
    Canvas canvas(kWidth, kHeight);
    canvas.PaintEach([](Vec2 p) {
        // The blend ends at 62% of the height, about y 794; below that the sky keeps its last
        // colour.
        const float t = p.y / (kHeight * 0.62f);
        return t < 1 ? Mix(Hex(0x7FB2E8), Hex(0xF3E7F2), std::pow(t, 1.3f)) : Hex(0xF3E7F2);
    });
    canvas.Fill(Circle({540, 330}, 70), Hex(0xFFF6D8, 0.9f), 3);
    canvas.Fill(Circle({540, 330}, 140), Hex(0xFFF6D8, 0.3f), 90);
    // Distant mountains with snowy peaks.
    const Shape mountains = Polygon({{-20, 800},
                                     {110, 560},
                                     {210, 660},
                                     {330, 500},
                                     {470, 690},
                                     {600, 560},
                                     {740, 700},
                                     {740, 900},
                                     {-20, 900}});
    canvas.Fill(mountains, LinearGradient({0, 500}, Hex(0xB9CBE6), {0, 800}, Hex(0x9AB0D6)));
    // Each snow cap starts at a peak of the outline and is cut to the mountains, so loose corners
    // cannot stick out. The middle cap's corner {385, 570} lies just above the slope, which is at
    // about 575 there, and is trimmed.
    canvas.Fill(Intersect(mountains, Polygon({{110, 560}, {150, 600}, {130, 615}, {90, 600}})),
                Hex(0xF4F8FF));
    canvas.Fill(Intersect(mountains, Polygon({{330, 500}, {385, 570}, {345, 580}, {300, 560}, {285, 555}})),
                Hex(0xF4F8FF));
    canvas.Fill(Intersect(mountains, Polygon({{600, 560}, {650, 610}, {610, 620}, {570, 600}})),
                Hex(0xF4F8FF));
    // Painted from back to front: each nearer ridge goes over the trees before it and can hide
    // their feet. The trees grow from 70-120 to 160-240 towards the viewer to give depth.
    canvas.Fill(Ridge(830, 40, 0.3f, 10), Hex(0xDDE8F7));
    Random random(1225);
    for (int i = 0; i < 9; ++i) {
        PineTree(canvas, {random.Range(0, kWidth), random.Range(840, 900)}, random.Range(70, 120));
    }
    canvas.Fill(Ridge(920, 50, 2.0f, 12), LinearGradient({0, 880}, Hex(0xFFFFFF), {0, 1280}, Hex(0xE2ECF8)));
    for (int i = 0; i < 5; ++i) {
        PineTree(canvas, {random.Range(0, kWidth), random.Range(1000, 1090)}, random.Range(160, 240));
    }
    canvas.Fill(Ridge(1110, 35, 4.1f, 8), LinearGradient({0, 1080}, Hex(0xFFFFFF), {0, 1280}, Hex(0xE8F0FA)));
    // Falling snow comes last so that it lies over ridges and trees alike.
    for (int i = 0; i < 160; ++i) {
        canvas.Fill(Circle({random.Range(0, kWidth), random.Range(0, kHeight)}, random.Range(1.5f, 5)),
                    Hex(0xFFFFFF, random.Range(0.6f, 0.95f)), 2);
    }
    return canvas;
}

Canvas Fluorescent() {
    Canvas canvas(kWidth, kHeight);
    canvas.PaintEach([](Vec2 p) { return Mix(Hex(0xF6F0FF), Hex(0xE8FFF6), p.y / kHeight); });
    const Color neon[] = {Hex(0x39FF88), Hex(0x2EE6FF), Hex(0xFF3CC7), Hex(0xFFF03C), Hex(0x9B5CFF)};
    Random random(314);
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{random.Range(-60, kWidth + 60), random.Range(-60, kHeight + 60)};
        const float r = random.Range(40, 180);
        const Color c = neon[i % 5];
        // A faint disc, a wide dim ring and a thin bright ring on the same circle together look
        // like a glowing tube.
        canvas.Fill(Circle(at, r), WithAlpha(c, 0.12f), 20);
        canvas.Fill(RingShape(at, r, random.Range(3, 8)), WithAlpha(c, 0.35f), 14);
        canvas.Fill(RingShape(at, r, 2.5f), WithAlpha(Mix(c, Hex(0xFFFFFF), 0.4f), 0.85f), 1.5f);
    }
    // Glowing waves crossing the picture.
    for (int wave = 0; wave < 5; ++wave) {
        std::vector<Shape> strokes;
        const float base = 160 + wave * 240.0f, phase = wave * 1.7f;
        Vec2 last{-20, base};
        // The starting point ignores the sine, but the first segment ends at x -1, so that kink
        // stays off the picture.
        for (int i = 1; i <= 40; ++i) {
            const float x = -20 + i * (kWidth + 40) / 40.0f;
            const Vec2 point{x, base + 60 * std::sin(x / kWidth * 3 * kPi + phase)};
            strokes.push_back(Capsule(last, point, 3));
            last = point;
        }
        // One union for all forty segments, or the translucent fills would show darker spots at
        // the overlapping joints.
        const Shape line = UnionAll(std::move(strokes));
        // The widened, fainter copy goes down first as the glow. Adding 2 before the modulo only
        // shifts the palette; the five waves still get five different colours.
        canvas.Fill(Offset(line, 10), WithAlpha(neon[(wave + 2) % 5], 0.25f), 18);
        canvas.Fill(line, WithAlpha(Mix(neon[(wave + 2) % 5], Hex(0xFFFFFF), 0.3f), 0.9f));
    }
    return canvas;
}

} // namespace

void GenerateBackgrounds(AssetSink& sink) {
    // These draws run later and possibly side by side. Each makes its own canvas and, through its
    // fixed seed, its own random sequence, so they share nothing that changes.
    sink.Png("Sprite/background01", [] { return Snowflakes(); });
    sink.Png("Sprite/background02", [] { return SnowLandscape(); });
    sink.Png("Sprite/background03", [] { return Fluorescent(); });
}

} // namespace assetgen
