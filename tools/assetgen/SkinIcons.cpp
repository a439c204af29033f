// Menu icons in the five button skins (circle, ring, paper, sticky note, paint) and the skin previews.
#include "Generators.h"
#include "Glyphs.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen {

namespace {

// Shapes are laid out in a square from 0 to 1, while text positions, Draw offsets and sampling
// count pixels, so 0.5 and 128 both mean the middle.
constexpr int kSize = 256;

enum class Skin { Circle, Ring, Paper, Sticky, Paint };

struct SkinInfo {
    Skin skin;
    const char* suffix;  // as the asset keys spell it
    const char* preview; // "Sprite/" preview name
};
// GenerateSkinIcons walks this table, so a new skin needs a row here as well as a case in
// DrawBase. The preview names follow no pattern and cannot be derived from the suffix.
constexpr SkinInfo kSkins[] = {{Skin::Circle, "", "circle_blue"},
                               {Skin::Ring, "_ring", "orange"},
                               {Skin::Paper, "_paper", "stick_note"},
                               {Skin::Sticky, "_sticky", "sticky_note2"},
                               {Skin::Paint, "_paint", "watercolour"}};

Canvas NewIcon() {
    return Canvas(kSize, kSize, kSize);
}

// An irregular blob outline, like a brush dab of watercolour.
Shape Blob(Vec2 c, float radius) {
    return {[=](Vec2 p) {
                const Vec2 d = p - c;
                const float a = std::atan2(d.y, d.x);
                // The whole-number multiples of the angle make the outline meet itself where atan2
                // jumps from pi to -pi. The waves add up to at most 0.145, so the radius stays
                // below the 1.2 used for the box.
                const float r = radius * (1 + 0.07f * std::sin(3 * a + 1.3f) +
                                          0.045f * std::sin(5 * a + 0.4f) + 0.03f * std::sin(9 * a + 2.1f));
                // Where the rim slants, the gap measured along the radius is longer than the true
                // distance; the factor shortens it to compensate.
                return (Length(d) - r) * 0.85f;
            },
            {c.x - radius * 1.2f, c.y - radius * 1.2f, c.x + radius * 1.2f, c.y + radius * 1.2f}};
}

// Cheap deterministic value noise for paper grain and paint pigment.
float Noise(Vec2 p) {
    // Maps a grid point to a fixed value from 0 to 1. The arithmetic is unsigned so that overflow
    // wraps in a defined way, also for negative coordinates.
    auto hash = [](int x, int y) {
        unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - x, fy = p.y - y;
    // Eases the blend so its slope is zero at the cell borders and neighbouring cells join without
    // creases; 0.25 becomes about 0.16.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = hash(x, y) + (hash(x + 1, y) - hash(x, y)) * sx;
    const float bottom = hash(x, y + 1) + (hash(x + 1, y + 1) - hash(x, y + 1)) * sx;
    // Blends the four corners of the cell, so the result stays within 0..1. Callers set the grain
    // size by scaling p: p * 60 puts 60 cells across the icon.
    return top + (bottom - top) * sy;
}

// Draws the skin's background and returns the ink colour and tilt for the pictogram.
struct InkStyle {
    // SkinIcon tints the white pictogram with this.
    Color ink;
    // In radians; the same tilt the background was drawn with, so the pictogram sits straight on
    // its sheet.
    float angle;
    bool shadow;
};

// Each case paints from back to front, so the order of the fills matters.
InkStyle DrawBase(Canvas& canvas, Skin skin) {
    switch (skin) {
    case Skin::Circle:
        canvas.Shadow(Circle({0.5f, 0.52f}, 0.44f), {0, 0.012f}, 10, {0, 0, 0, 0.35f});
        canvas.Fill(Circle(kMid, 0.46f), Hex(0xFFFFFF));
        // The white disc below reaches 0.46, which leaves a white rim of 0.04, about 10 pixels.
        canvas.Fill(Circle(kMid, 0.42f), RadialGradient({0.4f, 0.32f}, 0.6f, Hex(0x63B6FF), Hex(0x1B4FC4)));
        // A gloss on the upper half: the ellipse spans y 0.14 to 0.44, the same range over which
        // the gradient fades to nothing.
        canvas.Fill(Ellipse({0.5f, 0.29f}, 0.3f, 0.15f),
                    LinearGradient({0.5f, 0.14f}, Hex(0xFFFFFF, 0.5f), {0.5f, 0.44f}, Hex(0xFFFFFF, 0)));
        return {Hex(0xFFFFFF), 0, true};
    case Skin::Ring:
        canvas.Shadow(Circle({0.5f, 0.52f}, 0.44f), {0, 0.01f}, 10, {0, 0, 0, 0.25f});
        canvas.Fill(Circle(kMid, 0.45f), Hex(0xFFFFFF));
        // Covers radii 0.36 to 0.45, so its outer edge falls on the edge of the white disc.
        canvas.Fill(RingShape(kMid, 0.405f, 0.045f),
                    LinearGradient({0.5f, 0.05f}, Hex(0xFFB347), {0.5f, 0.95f}, Hex(0xEE5A12)));
        return {Hex(0xF26B1D), 0, false};
    case Skin::Paper: {
        const float tilt = -0.06f;
        // Upright, the sheet ends at x = 0.88 and y = 0.93, exactly where the corner triangle has
        // its right angle. Every later part is turned about the same middle by the same tilt to
        // stay aligned.
        const Shape sheet = RoundedBox(kMid, {0.38f, 0.43f}, 0.015f, tilt);
        const Shape corner =
            RotateAbout(Polygon({{0.88f, 0.8f}, {0.88f, 0.93f}, {0.75f, 0.93f}}), kMid, tilt);
        const Shape page = Subtract(sheet, corner);
        canvas.Shadow(page, {0.012f, 0.016f}, 10, {0, 0, 0, 0.3f});
        canvas.Fill(page, [](Vec2 p) { return Mix(Hex(0xFBF8EF), Hex(0xEDE6D2), Noise(p * 60) * 0.5f); });
        for (int i = 0; i < 8; ++i) {
            const float y = 0.22f + i * 0.085f;
            // The rules are wider than the sheet, 0.4 against 0.38 to each side, and the
            // intersection trims them at the edges and at the cut corner. They run from y = 0.22
            // to 0.815.
            canvas.Fill(Intersect(RotateAbout(RoundedBox({0.5f, y}, {0.4f, 0.004f}, 0), kMid, tilt), page),
                        Hex(0x8FB6E0, 0.55f));
        }
        canvas.Fill(Intersect(RotateAbout(RoundedBox({0.24f, 0.5f}, {0.004f, 0.45f}, 0), kMid, tilt), page),
                    Hex(0xE06A6A, 0.6f));
        // The folded flap shares the diagonal of the cut corner and lies on the page side of it.
        // It comes after the rules because it must cover the end of the lowest one.
        canvas.Fill(RotateAbout(Polygon({{0.75f, 0.93f}, {0.88f, 0.8f}, {0.76f, 0.8f}}), kMid, tilt),
                    LinearGradient({0.76f, 0.8f}, Hex(0xD8CFB6), {0.84f, 0.9f}, Hex(0xFFFFFF)));
        return {Hex(0x2F3E66), tilt, false};
    }
    case Skin::Sticky: {
        const float tilt = 0.05f;
        const Shape note = RoundedBox(kMid, {0.4f, 0.4f}, 0.01f, tilt);
        // Smaller than the note and set 0.03 lower, so the shadow shows mainly below it.
        canvas.Shadow(RotateAbout(RoundedBox({0.5f, 0.53f}, {0.38f, 0.38f}, 0.02f), kMid, tilt),
                      {0.01f, 0.02f}, 12, {0, 0, 0, 0.35f});
        canvas.Fill(note, LinearGradient({0.5f, 0.1f}, Hex(0xFFF27A), {0.6f, 0.92f}, Hex(0xFFD43B)));
        // The lower edge curls up a little and catches a shadow.
        canvas.Fill(Intersect(note, RotateAbout(RoundedBox({0.5f, 0.86f}, {0.5f, 0.04f}, 0), kMid, tilt)),
                    LinearGradient({0.5f, 0.82f}, Hex(0xC9A21E, 0), {0.5f, 0.9f}, Hex(0xC9A21E, 0.35f)));
        // A translucent strip across the top edge: it spans y 0.07 to 0.17 while the note starts
        // at 0.1. It is not clipped to the note and leans the other way.
        canvas.Fill(RoundedBox({0.5f, 0.12f}, {0.16f, 0.05f}, 0.005f, -0.08f), Hex(0xFFFFFF, 0.55f));
        return {Hex(0x6B4512), tilt, false};
    }
    case Skin::Paint: {
        const Shape blob = Blob(kMid, 0.4f);
        // A slightly wider, fainter wash beneath the main one; the noise varies its alpha between
        // 0.35 and 0.55.
        canvas.Fill(Offset(blob, 0.015f), [](Vec2 p) { return Hex(0x8E3FD1, 0.35f + 0.2f * Noise(p * 30)); });
        canvas.Fill(blob, [](Vec2 p) {
            // The weights add up to 1, so n stays within 0..1 and the alpha below within 0.72 to
            // 0.97.
            const float n = Noise(p * 9) * 0.6f + Noise(p * 23) * 0.4f;
            const Color a = Mix(Hex(0xB45BEA), Hex(0xF05DA8), std::clamp(p.x * 1.2f - 0.1f, 0.0f, 1.0f));
            return WithAlpha(Mix(a, Hex(0x5B7CF0), std::clamp(p.y - 0.3f, 0.0f, 1.0f) * 0.7f),
                             0.72f + 0.25f * n);
        });
        // Pigment pools at the rim of a dried wash.
        canvas.Fill(Subtract(blob, Offset(blob, -0.025f)), Hex(0x6A2AA8, 0.35f), 3);
        return {Hex(0xFFFFFF), 0, true};
    }
    }
    // Reached only by a value outside the enum; nothing has been painted then.
    return {Hex(0xFFFFFF), 0, false};
}

// The pictogram in white, as a layer: the skin recolours, tilts and shadows it.
using GlyphLayer = std::function<void(Canvas&)>;

// The returned layer function holds its own copies of glyph, size and struck, so it can be stored
// and run later.
GlyphLayer FromShape(std::function<Shape(Vec2, float)> glyph, float size = 0.5f, bool struck = false) {
    return [=](Canvas& layer) {
        Shape shape = glyph(kMid, size);
        if (struck) shape = StruckThrough(std::move(shape), kMid, size * 1.05f);
        layer.Fill(shape, Hex(0xFFFFFF));
    };
}

// The result keeps a reference to text, so the renderer must outlive it.
GlyphLayer NoAds(const TextRenderer& text) {
    return [&text](Canvas& layer) {
        // The letters get a canvas of their own, so that the mask cuts only them and not the ring
        // or the stroke.
        Canvas words = NewIcon();
        text.DrawCentred(words, "AD", 128, 128, 150, 90, Hex(0xFFFFFF));
        const Shape stroke = Capsule({0.27f, 0.27f}, {0.73f, 0.73f}, 0.03f);
        // Keeps everything except the stroke widened by 0.035, which leaves a gap of about 9
        // pixels between the letters and each side of the stroke.
        words.MaskWith(Subtract(RoundedBox(kMid, {0.5f, 0.5f}, 0), Offset(stroke, 0.035f)));
        layer.Draw(words, 0, 0, kSize, kSize);
        layer.Fill(RingShape(kMid, 0.3f, 0.03f), Hex(0xFFFFFF));
        // The stroke's ends lie about 0.325 from the middle. Clipping at 0.3, the centre line of
        // the ring, lets it run into the ring without poking out.
        layer.Fill(Intersect(stroke, Circle(kMid, 0.3f)), Hex(0xFFFFFF));
    };
}

// The help button's question mark, in the font the texts are drawn with.
GlyphLayer QuestionMark(const TextRenderer& text) {
    return [&text](Canvas& layer) { text.DrawCentred(layer, "?", 128, 128, 120, 130, Hex(0xFFFFFF)); };
}

// Paints the background first, since that also yields the ink style, then prepares the pictogram
// on a separate layer and puts its shadow and finally its tinted form on top.
Canvas SkinIcon(Skin skin, const GlyphLayer& glyph) {
    Canvas canvas = NewIcon();
    const InkStyle style = DrawBase(canvas, skin);
    Canvas layer = NewIcon();
    glyph(layer);
    if (style.angle != 0) {
        Canvas turned = NewIcon();
        turned.PaintEach([&](Vec2 p) {
            // For each target pixel this looks up where it came from, hence the negative angle.
            // The result goes to a second canvas because the source must stay unchanged while it
            // is sampled.
            const Vec2 q = kMid + Rotate(p - kMid, -style.angle);
            const Color c = layer.SamplePremultiplied(q.x * kSize, q.y * kSize);
            // Undoes the premultiplication: a half-covered white sample (0.5, 0.5, 0.5, 0.5)
            // becomes white with alpha 0.5. Fully transparent samples skip the division by zero.
            return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : Color{0, 0, 0, 0};
        });
        layer = std::move(turned);
    }
    if (style.shadow) {
        // Works on a tinted copy, as the white layer is needed again for the ink. The blurred copy
        // goes down first, offset 2 pixels right and 4 down, so the pictogram covers most of it.
        Canvas shadow = layer.Tinted({0, 0, 0, 0.35f});
        shadow.BoxBlur(3);
        canvas.Draw(shadow, 2, 4, kSize, kSize);
    }
    canvas.Draw(layer.Tinted(style.ink), 0, 0, kSize, kSize);
    return canvas;
}

} // namespace

void GenerateSkinIcons(AssetSink& sink, const TextRenderer& text) {
    const struct {
        const char* key;
        GlyphLayer glyph;
    } icons[] = {
        {"HomeScene/music_on", FromShape(NoteGlyph)},
        {"HomeScene/music_off", FromShape(NoteGlyph, 0.5f, true)},
        {"HomeScene/bell_on", FromShape(BellGlyph)},
        {"HomeScene/bell_off", FromShape(BellGlyph, 0.5f, true)},
        {"HomeScene/setup_button", FromShape(GearGlyph)},
        {"HomeScene/no_ad_circle", NoAds(text)},
        {"ScoreboardScene/home_button", FromShape(HomeGlyph)},
        {"ScoreboardScene/level_button", FromShape(LevelsGlyph)},
        {"ScoreboardScene/retry_button", FromShape(RetryGlyph)},
        {"ScoreboardScene/next_button", FromShape(NextGlyph)},
        {"ScoreboardScene/filmklappe", FromShape(ClapperGlyph)},
        {"ScoreboardScene/leaderboard_button", FromShape(PodiumGlyph)},
    };
    for (const SkinInfo& skin : kSkins) {
        for (const auto& icon : icons) {
            // The callback copies the skin and the glyph, and so does not depend on the local
            // table. The glyph made by NoAds still refers to text.
            sink.Png(std::string(icon.key) + skin.suffix,
                     [skin, glyph = icon.glyph] { return SkinIcon(skin.skin, glyph); });
        }
        // One preview per skin, with a five-pointed star of radii 0.25 and 0.11 at the default
        // size 0.5.
        sink.Png(std::string("Sprite/") + skin.preview, [skin] {
            return SkinIcon(skin.skin,
                            FromShape([](Vec2 c, float s) { return Star(c, s * 0.5f, s * 0.22f, 5); }));
        });
    }
    // The circle skin's App Option icon; other skins take the level button, as the home scene asks.
    sink.Png("HomeScene/app_option", [] { return SkinIcon(Skin::Circle, FromShape(ShareGlyph)); });
    // The help page's way in and way out, in the circle skin like the board's back button.
    sink.Png("HomeScene/help_button", [&text] { return SkinIcon(Skin::Circle, QuestionMark(text)); });
    // 0.4 draws the cross smaller than the default 0.5 of the other pictograms.
    sink.Png("HomeScene/help_close", [] { return SkinIcon(Skin::Circle, FromShape(CrossGlyph, 0.4f)); });
}

} // namespace assetgen
