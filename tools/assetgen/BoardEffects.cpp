// Sprites of the game scene around the board: success and failure shows, hints, the tutorial
// finger, the transform ring, side buttons and particle textures.
#include "Generators.h"
#include "Glyphs.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// A round glossy button with a white pictogram; shared by the board's side buttons.
Canvas RoundButton(const Shape& glyph, Color light, Color dark) {
    // The unit square covers the whole 256-pixel canvas, so glyphs are given in 0 to 1 coordinates
    // around kMid. The disc goes down first because every later call paints over what is already
    // there.
    Canvas canvas = Square(256);
    GlossyDisc(canvas, light, dark);
    InkWithShadow(canvas, glyph);
    return canvas;
}

// Draws the shape with a blurred halo of the same colour behind it.
void Glowing(Canvas& canvas, const Shape& shape, Color color, int blur) {
    // The halo gets its own canvas because BoxBlur works on the whole canvas and would smear
    // anything drawn earlier. It shares the unit scale, so the shape lands on the same pixels.
    Canvas halo(canvas.Width(), canvas.Height(), canvas.UnitPixels());
    halo.Fill(Offset(shape, 0.01f), color);
    halo.BoxBlur(blur);
    // A second pass turns the flat box average into a tent-shaped falloff. With blur 4 the glow
    // reaches 8 pixels past the halo's edge.
    halo.BoxBlur(blur);
    // Source and target sizes match, so this is a pixel-for-pixel composite. The crisp shape
    // follows, otherwise the halo would veil it.
    canvas.Draw(halo, 0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height()));
    canvas.Fill(shape, color);
}

Canvas SunLight() {
    Canvas canvas = Square(512);
    canvas.PaintEach([](Vec2 p) {
        const Vec2 d = p - kMid;
        // r is 0 in the middle and 1 at the middle of each side. The corners lie beyond 1 and stay
        // transparent, which also keeps the base of the pow below positive.
        const float r = Length(d) / 0.5f;
        if (r >= 1) return Color{0, 0, 0, 0};
        const float angle = std::atan2(d.y, d.x);
        // Twelve rays, because cos(angle * 12) peaks twelve times per turn; a whole number also
        // hides the jump of atan2 at half a turn. The bias and gain give a ray full strength from
        // a cosine of 0.25 up and none from -0.15 down, with a short soft flank between.
        const float ray = std::clamp((std::cos(angle * 12) + 0.15f) * 2.5f, 0.0f, 1.0f);
        const float fade = std::pow(1 - r, 1.3f);
        // A narrow bright centre: 1 in the middle and about 0.03 at half the radius. It whitens
        // the colour and also lifts the alpha.
        const float core = std::exp(-r * r * 14);
        const Color warm = Mix(Hex(0xFFC93C), Hex(0xFFFBE6), core);
        // The 0.12 keeps a faint glow between the rays. Near the middle the sum exceeds 1, hence
        // the clamp.
        return WithAlpha(warm, std::clamp((0.12f + 0.75f * ray) * fade + core * 0.7f, 0.0f, 1.0f));
    });
    return canvas;
}

Canvas Hand() {
    Canvas canvas = Square(256);
    // y grows downwards, so this finger points up, with its tip at 0.13 - 0.07 = 0.06.
    const Shape finger = Capsule({0.47f, 0.13f}, {0.47f, 0.52f}, 0.07f);
    const Shape palm = RoundedBox({0.53f, 0.66f}, {0.19f, 0.17f}, 0.1f);
    const Shape folded = Union(
        Capsule({0.5f, 0.5f}, {0.68f, 0.5f}, 0.062f),
        Union(Capsule({0.5f, 0.61f}, {0.7f, 0.61f}, 0.062f), Capsule({0.5f, 0.72f}, {0.67f, 0.72f}, 0.058f)));
    const Shape thumb = Capsule({0.4f, 0.7f}, {0.29f, 0.55f}, 0.062f);
    // Hand and cuff stay separate shapes because they take different gradients, yet they are
    // joined for the shadow and outline so that no dark line is doubled where they meet.
    const Shape hand = Union(Union(finger, palm), Union(folded, thumb));
    const Shape cuff = RoundedBox({0.54f, 0.89f}, {0.17f, 0.07f}, 0.03f);
    canvas.Shadow(Union(hand, cuff), {0.01f, 0.015f}, 10, {0, 0, 0, 0.35f});
    // The outline is a larger silhouette painted underneath. The fills that follow leave 0.02
    // units of it showing, about 5 pixels.
    canvas.Fill(Offset(Union(hand, cuff), 0.02f), Hex(0x5A3A22));
    canvas.Fill(hand, LinearGradient({0.3f, 0.2f}, Hex(0xFFE2C6), {0.7f, 0.85f}, Hex(0xF1B98E)));
    // The creases lie halfway between the folded fingers, whose centre lines are at 0.5, 0.61 and
    // 0.72.
    for (float y : {0.555f, 0.665f}) canvas.Fill(Capsule({0.58f, y}, {0.72f, y}, 0.006f), Hex(0xB97A52));
    canvas.Fill(Capsule({0.42f, 0.2f}, {0.42f, 0.3f}, 0.012f), Hex(0xFFFFFF, 0.6f));
    canvas.Fill(cuff, LinearGradient({0.5f, 0.82f}, Hex(0x4F8BFF), {0.5f, 0.96f}, Hex(0x2454C4)));
    return canvas;
}

Canvas FingerArrow() {
    Canvas canvas = Square(128);
    // Points left: the tutorial levels move their buttons towards a blank on the left.
    const Shape arrow = Arrow({0.92f, 0.5f}, {0.08f, 0.5f}, 0.12f, 0.4f, 0.36f);
    canvas.Shadow(arrow, {0, 0.02f}, 6, {0, 0, 0, 0.35f});
    // A white rim of 0.035 units, about 4.5 pixels here, left visible by the gradient fill on top.
    canvas.Fill(Offset(arrow, 0.035f), Hex(0xFFFFFF));
    canvas.Fill(arrow, LinearGradient({0.9f, 0.5f}, Hex(0xFFE45C), {0.1f, 0.5f}, Hex(0xFF8A1C)));
    return canvas;
}

Canvas OuterRing() {
    Canvas canvas = Square(256);
    std::vector<Shape> dashes;
    Shape ring = Subtract(RingShape(kMid, 0.44f, 0.035f), Circle({2, 2}, 0.01f));
    // Sixteen cuts, 22.5 degrees apart, turn the ring into dashes. A step along the ring is 2 * pi
    // * 0.44 / 16, about 0.173 units, and a cut takes 0.1 of it, so dashes of about 0.07 remain.
    // Turning the box by the same angle keeps its long side along the ring.
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        ring =
            Subtract(ring, RoundedBox(kMid + Vec2{std::cos(a), std::sin(a)} * 0.44f, {0.03f, 0.05f}, 0, a));
    }
    Glowing(canvas, ring, Hex(0xFFD34D), 4);
    return canvas;
}

Canvas InnerRing() {
    Canvas canvas = Square(256);
    Glowing(canvas, RingShape(kMid, 0.36f, 0.02f), Hex(0x7FF3FF), 5);
    // A thinner white line over the glowing ring leaves cyan showing on both sides, like a lit
    // tube.
    canvas.Fill(RingShape(kMid, 0.36f, 0.008f), Hex(0xFFFFFF));
    return canvas;
}

Canvas MagicCircle() {
    Canvas canvas = Square(512);
    Shape art = Union(RingShape(kMid, 0.47f, 0.008f), RingShape(kMid, 0.41f, 0.005f));
    // The innermost ring just clears the inner corners of the star drawn below, which lie 0.41 /
    // sqrt(3), about 0.237, from the middle.
    art = Union(art, RingShape(kMid, 0.25f, 0.005f));
    std::vector<Vec2> star;
    for (int i = 0; i < 6; ++i) {
        // Starting at -pi/2 puts the first point at the top, at (0.5, 0.09), since y grows
        // downwards.
        const float a = -kPi / 2 + i * kPi / 3;
        star.push_back(kMid + Vec2{std::cos(a), std::sin(a)} * 0.41f);
    }
    for (int i = 0; i < 6; ++i) {
        // Joining points two apart draws two interlocked triangles, 0-2-4 and 1-3-5. The modulo
        // closes them: point 5 connects to point 1.
        art = Union(art, Capsule(star[i], star[(i + 2) % 6], 0.005f));
        art = Union(art, Circle(star[i], 0.025f));
    }
    for (int i = 0; i < 36; ++i) {
        const float a = i * kPi / 18;
        const Vec2 at = kMid + Vec2{std::cos(a), std::sin(a)} * 0.44f;
        // The marks sit 10 degrees apart in the band between the two outer rings. Every third is a
        // dot, giving 12 dots and 24 short dashes laid along the band.
        art = Union(art, i % 3 == 0 ? Circle(at, 0.008f) : RoundedBox(at, {0.004f, 0.015f}, 0.003f, a));
    }
    Glowing(canvas, art, Hex(0xFFE07A), 6);
    return canvas;
}

Canvas SoftDot() {
    Canvas canvas = Square(64);
    canvas.PaintEach([](Vec2 p) {
        const float r = Length(p - kMid) / 0.5f;
        // Capping r at 1 matters in the corners, where a negative base with a fractional exponent
        // would give NaN. Halfway out the alpha is about 0.22.
        return WithAlpha(Hex(0xFFFFFF), std::clamp(std::pow(1 - std::min(r, 1.0f), 2.2f), 0.0f, 1.0f));
    });
    return canvas;
}

Canvas Sparkle() {
    Canvas canvas = Square(64);
    canvas.PaintEach([](Vec2 p) {
        const Vec2 d = p - kMid;
        const float r = Length(d) / 0.5f;
        // Two ridges along the axes form the cross. Each drops to about a third within 0.025
        // units, 1.6 pixels at this size.
        const float cross = std::exp(-std::abs(d.x) * 40) + std::exp(-std::abs(d.y) * 40);
        const float a = std::clamp(cross * (1 - r) * 1.2f + std::exp(-r * r * 30), 0.0f, 1.0f);
        // The alpha is forced to zero from the inscribed circle outwards, so the arms end before
        // the square's edge.
        return WithAlpha(Hex(0xFFFFFF), r >= 1 ? 0 : a);
    });
    return canvas;
}

Canvas GlossyHeart() {
    Canvas canvas = Square(128);
    const Shape heart = Heart({0.5f, 0.52f}, 0.9f);
    canvas.Shadow(heart, {0, 0.02f}, 6, {0, 0, 0, 0.35f});
    canvas.Fill(Offset(heart, 0.025f), Hex(0xFFFFFF));
    canvas.Fill(heart, LinearGradient({0.5f, 0.1f}, Hex(0xFF5A6E), {0.5f, 0.9f}, Hex(0xC4112E)));
    canvas.Fill(Ellipse({0.33f, 0.3f}, 0.1f, 0.06f), Hex(0xFFFFFF, 0.55f));
    return canvas;
}

Canvas GoldStar(int size) {
    Canvas canvas = Square(size);
    // The star is grown once for its body and by the same amount again for the darker rim. These
    // sizes scale with the canvas, but the shadow's blur is in pixels and does not.
    const Shape star = Offset(Star({0.5f, 0.53f}, 0.43f, 0.2f, 5), 0.02f);
    canvas.Shadow(star, {0, 0.02f}, 6, {0, 0, 0, 0.35f});
    canvas.Fill(Offset(star, 0.02f), Hex(0xB7791F));
    canvas.Fill(star, LinearGradient({0.5f, 0.1f}, Hex(0xFFF07A), {0.5f, 0.9f}, Hex(0xF5A623)));
    // The box covers y from 0.1 to 0.5, so the sheen ends in a straight line across the middle;
    // the intersection keeps it inside the star.
    canvas.Fill(Intersect(star, RoundedBox({0.5f, 0.3f}, {0.5f, 0.2f}, 0)), Hex(0xFFFFFF, 0.25f));
    return canvas;
}

Canvas Banner(const TextRenderer& text, const char* words) {
    // One unit is the 512-pixel width, but the text calls below work in pixels, with (256, 96) as
    // the centre.
    Canvas canvas(512, 192, 512);
    Canvas shadow(512, 192, 512);
    // The shadow copy sits 4 pixels right and 6 down, with a slightly thicker outline. It is
    // blurred on its own canvas so the lettering stays sharp.
    text.DrawCentred(shadow, words, 260, 102, 470, 150, {0, 0, 0, 0.45f}, 0.08f, {0, 0, 0, 0.45f});
    shadow.BoxBlur(4);
    canvas.Draw(shadow, 0, 0, 512, 192);
    text.DrawCentred(canvas, words, 256, 96, 470, 150, Hex(0xFFE14D), 0.07f, Hex(0xC0262D));
    return canvas;
}

Canvas AreaBackground() {
    Canvas canvas = Square(256);
    const Shape panel = RoundedBox(kMid, {0.49f, 0.49f}, 0.08f);
    canvas.Fill(panel, Hex(0xFFFFFF, 0.55f));
    // Subtracting the smaller box leaves a rim 0.015 units wide. Over the panel its alpha becomes
    // 0.8 + 0.55 * 0.2 = 0.91.
    canvas.Fill(Subtract(panel, RoundedBox(kMid, {0.475f, 0.475f}, 0.07f)), Hex(0xFFFFFF, 0.8f));
    return canvas;
}

} // namespace

// Hands the sink a key and a callable for each picture. The banner callables hold the text
// renderer by reference, so it has to stay alive for as long as the sink may run them.
void GenerateBoardEffects(AssetSink& sink, const TextRenderer& text) {
    sink.Png("MainScene/sun_light", [] { return SunLight(); });
    sink.Png("MainScene/all_right",
             [] { return RoundButton(CheckGlyph(kMid, 0.62f), Hex(0x6EE07A), Hex(0x17A34A)); });
    sink.Png("MainScene/game_over",
             [] { return RoundButton(CrossGlyph(kMid, 0.62f), Hex(0xFF6A5C), Hex(0xC0182A)); });
    // The pass image: the scene's own sprite carries the Traditional words, Simplified swaps them in.
    sink.Png("MainScene/all_right_text_zh", [&text] { return Banner(text, "过关了！"); });
    sink.Png("MainScene/all_right_text_tw", [&text] { return Banner(text, "過關了！"); });
    sink.Png("MainScene/finger", [] { return Hand(); });
    sink.Png("MainScene/finger_arrow", [] { return FingerArrow(); });
    sink.Png("MainScene/circle_outter", [] { return OuterRing(); });
    sink.Png("MainScene/circle_inner", [] { return InnerRing(); });
    sink.Png("MainScene/magic_circle", [] { return MagicCircle(); });
    sink.Png("MainScene/area_background", [] { return AreaBackground(); });
    sink.Png("MainScene/prompt_button",
             [] { return RoundButton(BulbGlyph(kMid, 0.56f), Hex(0xFFE066), Hex(0xF0A012)); });
    sink.Png("MainScene/refresh_button",
             [] { return RoundButton(RetryGlyph(kMid, 0.6f), Hex(0x7BE38A), Hex(0x1E9E50)); });
    // The play triangle is placed 0.02 right of the middle, because a right-pointing triangle
    // centred by its box looks shifted to the left.
    sink.Png("MainScene/replay_on", [] {
        return RoundButton(PlayGlyph({0.52f, 0.5f}, 0.56f), Hex(0x7BE38A), Hex(0x1E9E50));
    });
    sink.Png("MainScene/replay_pause",
             [] { return RoundButton(PauseGlyph(kMid, 0.56f), Hex(0x6FB7FF), Hex(0x2360D0)); });
    // Same glyph and size as replay_pause; the grey disc is what tells the two apart.
    sink.Png("MainScene/pause_button",
             [] { return RoundButton(PauseGlyph(kMid, 0.56f), Hex(0xB8C0CC), Hex(0x5D6878)); });
    sink.Png("Sprite/heart", [] { return GlossyHeart(); });
    sink.Png("Sprite/star", [] { return GoldStar(128); });
    sink.Png("Sprite/particle_soft", [] { return SoftDot(); });
    sink.Png("Sprite/particle_sparkle", [] { return Sparkle(); });
}

} // namespace assetgen
