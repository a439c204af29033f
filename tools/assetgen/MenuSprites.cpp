// Sprites of the menu scenes: level-type and level tiles, locks, bars, the start button, the title
// and the parts of the scene dialog.
#include "Generators.h"
#include "Glyphs.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// A small board in play: coloured tiles around one empty cell.
Canvas NormalTypePicture() {
    Canvas canvas = Square(256);
    const Shape board = RoundedBox(kMid, {0.46f, 0.46f}, 0.08f);
    canvas.Shadow(board, {0, 0.015f}, 10, {0, 0, 0, 0.3f});
    canvas.Fill(board, LinearGradient({0.5f, 0}, Hex(0x5E6B82), {0.5f, 1}, Hex(0x3A4458)));
    const Color colours[] = {Hex(0xFF0000), Hex(0x00E600), Hex(0x0000FF), Hex(0xE6E600),
                             Hex(0xFF00FF), Hex(0x00E6E6), Hex(0x008000), Hex(0x800080)};
    int next = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 2 && col == 1) continue; // the gap a tile slides into
            // Centres fall at 0.215, 0.5 and 0.785; with a half size of 0.125 that leaves 0.035
            // between tiles.
            const Vec2 at{0.215f + col * 0.285f, 0.215f + row * 0.285f};
            const Shape tile = RoundedBox(at, {0.125f, 0.125f}, 0.03f);
            // Advances for drawn tiles only, so the eight colours match the eight tiles. Skipping
            // the gap after this line would read past the end of the array.
            const Color c = colours[next++];
            canvas.Fill(tile, LinearGradient({at.x, at.y - 0.12f}, Mix(c, Hex(0xFFFFFF), 0.35f),
                                             {at.x, at.y + 0.12f}, Scale(c, 0.8f)));
            // Intersecting with the tile keeps the square corners of the gloss band inside the
            // tile's rounded ones.
            canvas.Fill(Intersect(tile, RoundedBox({at.x, at.y - 0.07f}, {0.125f, 0.055f}, 0)),
                        Hex(0xFFFFFF, 0.25f));
        }
    }
    // Runs from the centre tile into the empty cell, which spans 0.66 to 0.91 down, and is painted
    // last to lie over the tile.
    canvas.Fill(Arrow({0.5f, 0.5f}, {0.5f, 0.74f}, 0.025f, 0.08f, 0.07f), Hex(0xFFFFFF, 0.9f));
    return canvas;
}

Canvas AquaGood() {
    Canvas canvas = Square(256);
    GlossyDisc(canvas, Hex(0x6FF0F0), Hex(0x0C9DB8), 0.5f);
    InkWithShadow(canvas, ThumbGlyph({0.5f, 0.52f}, 0.5f));
    return canvas;
}

Canvas AquaLockAgain() {
    Canvas canvas = Square(256);
    GlossyDisc(canvas, Hex(0x6FF0F0), Hex(0x0C9DB8), 0.5f);
    // The lock sits left of the middle to make room for the badge at the lower right.
    InkWithShadow(canvas, LockGlyph({0.47f, 0.5f}, 0.46f));
    const Vec2 badge{0.73f, 0.72f};
    canvas.Shadow(Circle(badge, 0.15f), {0, 0.01f}, 6, {0, 0, 0, 0.35f});
    // The white disc is 0.025 larger than the coloured one painted over it, which leaves a rim of
    // about 6 pixels.
    canvas.Fill(Circle(badge, 0.155f), Hex(0xFFFFFF));
    canvas.Fill(Circle(badge, 0.13f),
                LinearGradient({badge.x, 0.6f}, Hex(0xFFB347), {badge.x, 0.85f}, Hex(0xE0621B)));
    canvas.Fill(RetryGlyph(badge, 0.2f), Hex(0xFFFFFF));
    return canvas;
}

Canvas GoldLock() {
    Canvas canvas = Square(256);
    const Shape lock = LockGlyph(kMid, 0.8f);
    canvas.Shadow(lock, {0.01f, 0.02f}, 10, {0, 0, 0, 0.4f});
    // Growing the shape by 0.015 also narrows the keyhole, so the brown left showing under the
    // gold outlines the hole as well as the outside, about 4 pixels wide.
    canvas.Fill(Offset(lock, 0.015f), Hex(0x7A4E0E));
    canvas.Fill(lock, LinearGradient({0.5f, 0.15f}, Hex(0xFFE27A), {0.5f, 0.85f}, Hex(0xD58A12)));
    return canvas;
}

Canvas ReplayIcon() {
    Canvas canvas = Square(128);
    GlossyDisc(canvas, Hex(0x7BE38A), Hex(0x1E9E50), 0.5f);
    // The retry ring's inner radius is 0.62 * (0.3 - 0.075), about 0.14, and the play triangle
    // reaches about 0.127 from the middle. Enlarging the triangle much would merge it with the
    // ring.
    InkWithShadow(canvas, Union(RetryGlyph(kMid, 0.62f), PlayGlyph({0.52f, 0.5f}, 0.26f)));
    return canvas;
}

Canvas LevelTile() {
    Canvas canvas(300, 264, 300); // the level chooser's picture aspect, 150 x 132, at twice the size
    // The unit is the width, so the canvas is 264 / 300 = 0.88 units high and 0.44 is its vertical
    // middle.
    const Shape panel = RoundedBox({0.5f, 0.44f}, {0.48f, 0.42f}, 0.05f);
    canvas.Fill(panel, LinearGradient({0.5f, 0}, Hex(0xF4F7FB), {0.5f, 0.88f}, Hex(0xD9E1EC)));
    for (int i = 1; i < 3; ++i) {
        // The grid lines cut the panel into thirds: 0.96 / 3 = 0.32 across and 0.84 / 3 = 0.28
        // down, counted from its edge at 0.02.
        canvas.Fill(RoundedBox({0.02f + i * 0.32f, 0.44f}, {0.004f, 0.4f}, 0), Hex(0xB3BFCF, 0.7f));
        canvas.Fill(RoundedBox({0.5f, 0.02f + i * 0.28f}, {0.46f, 0.004f}, 0), Hex(0xB3BFCF, 0.7f));
    }
    // Taking a shrunken panel from the panel leaves a border ring 0.012 wide, about 3.6 pixels,
    // that lies inside the edge.
    canvas.Fill(Subtract(panel, Offset(panel, -0.012f)), Hex(0x9AA7BA));
    return canvas;
}

// Draws either the empty trough or the coloured fill on the same outline, so one can lie exactly
// over the other. The trough ignores both colours.
Canvas Bar(Color light, Color dark, bool trough) {
    Canvas canvas(512, 48, 512);
    // Dividing by 512 turns pixels into units; the corner radius equals the half height, so the
    // ends are half circles.
    const Shape bar = RoundedBox({0.5f, 24.0f / 512}, {0.49f, 20.0f / 512}, 20.0f / 512);
    if (trough) {
        // Dark enough for the white count on the palest backgrounds.
        canvas.Fill(bar, Hex(0x000000, 0.6f));
        // Removing a copy moved down 3 pixels leaves a thin crescent along the top edge, which
        // reads as an inner shadow.
        canvas.Fill(Subtract(bar, Translate(bar, {0, 3.0f / 512})), Hex(0x000000, 0.2f));
    } else {
        canvas.Fill(bar, LinearGradient({0.5f, 4.0f / 512}, light, {0.5f, 44.0f / 512}, dark));
        // A thin gloss along the top edge, clear of the white count drawn over the fill.
        canvas.Fill(RoundedBox({0.5f, 8.0f / 512}, {0.47f, 2.5f / 512}, 2.5f / 512), Hex(0xFFFFFF, 0.3f));
    }
    return canvas;
}

Canvas StarInfoBar() {
    Canvas canvas(512, 112, 512);
    // The canvas height in units, about 0.219; vertical positions are fractions of it, while radii
    // and outline widths are in units of the width.
    const float h = 112.0f / 512;
    const Shape pill = RoundedBox({0.5f, h / 2}, {0.48f, h * 0.36f}, h * 0.36f);
    canvas.Shadow(pill, {0, 0.006f}, 8, {0, 0, 0, 0.3f});
    canvas.Fill(pill, LinearGradient({0.5f, 0.1f * h}, Hex(0x3C4A66), {0.5f, 0.9f * h}, Hex(0x1F2638)));
    canvas.Fill(Subtract(pill, Offset(pill, -0.008f)), Hex(0xFFD34D));
    const Shape star = Offset(Star({0.11f, h / 2}, 0.085f, 0.038f, 5), 0.006f);
    // The outline is the star grown by 0.008, about 4 pixels, and must be painted before the star
    // that covers its middle.
    canvas.Fill(Offset(star, 0.008f), Hex(0xB7791F));
    canvas.Fill(star, LinearGradient({0.11f, 0.1f * h}, Hex(0xFFF07A), {0.11f, 0.9f * h}, Hex(0xF5A623)));
    return canvas;
}

Canvas StartButton(bool pressed) {
    Canvas canvas = Square(512);
    // Pressing darkens the face to 80 percent and changes no geometry, so swapping the two
    // pictures does not make the button jump.
    const float k = pressed ? 0.8f : 1.0f;
    GlossyDisc(canvas, Scale(Hex(0x8CF07A), k), Scale(Hex(0x1E9E3A), k), 0.5f);
    InkWithShadow(canvas, PlayGlyph({0.53f, 0.5f}, 0.5f));
    return canvas;
}

// The game's name on sliding tiles.
Canvas Title(const TextRenderer& text) {
    const std::string letters[] = {"G", "R", "I", "D", "S", "L", "I", "D", "E"};
    const Color colours[] = {Hex(0xF04E4E), Hex(0xF59A23), Hex(0xF2C81F), Hex(0x4CC25A), Hex(0x2FA8E0),
                             Hex(0x4A6CF0), Hex(0x8E5BE8), Hex(0xE85BB8), Hex(0xF06A4E)};
    Canvas canvas(1024, 256, 1024);
    const float tile = 0.092f, gap = 0.012f;
    const float width = 9 * tile + 8 * gap + 0.04f; // a wider gap between the two words
    // The row is 0.828 + 0.096 + 0.04 = 0.964 wide, so the first centre is 0.5 - 0.482 + 0.046 =
    // 0.064 and about 0.018 stays free at either end.
    float x = 0.5f - width / 2 + tile / 2;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) x += 0.04f;
        const float lift = (i % 2 == 0) ? -0.008f : 0.008f;
        const Vec2 at{x, 0.125f + lift};
        // The tilt cycles through -0.05, 0 and 0.05 radians, while the lift alternates up and down
        // by about 8 pixels.
        const Shape box = RoundedBox(at, {tile / 2, tile / 2}, 0.018f, (i % 3 - 1) * 0.05f);
        canvas.Shadow(box, {0.002f, 0.008f}, 10, {0, 0, 0, 0.35f});
        canvas.Fill(box, LinearGradient({at.x, at.y - tile / 2}, Mix(colours[i], Hex(0xFFFFFF), 0.3f),
                                        {at.x, at.y + tile / 2}, Scale(colours[i], 0.8f)));
        // DrawCentred works in pixels, unlike the shapes, so positions and sizes are multiplied by
        // the 1024 pixels of a unit.
        text.DrawCentred(canvas, letters[i], at.x * 1024, at.y * 1024, tile * 1024 * 0.7f,
                         tile * 1024 * 0.62f, Hex(0xFFFFFF), 0.04f, Scale(colours[i], 0.55f));
        x += tile + gap;
    }
    return canvas;
}

Canvas DialogPanel() {
    Canvas canvas = Square(512);
    const Shape panel = RoundedBox(kMid, {0.47f, 0.47f}, 0.07f);
    canvas.Shadow(panel, {0, 0.012f}, 16, {0, 0, 0, 0.4f});
    canvas.Fill(panel, Hex(0x6B4A2B));
    // Painted over the brown panel and 0.018 smaller, which leaves a frame about 9 pixels wide.
    canvas.Fill(Offset(panel, -0.018f),
                LinearGradient({0.5f, 0.05f}, Hex(0xFFFDF6), {0.5f, 0.95f}, Hex(0xF3E9D2)));
    return canvas;
}

Canvas Ribbon() {
    Canvas canvas(512, 128, 512);
    const float h = 128.0f / 512;
    const Color red = Hex(0xC8362C), dark = Hex(0x9C1F1A);
    // The side factor mirrors both polygons about the middle, so Polygon receives its points
    // clockwise for one side and anticlockwise for the other.
    for (float side : {-1.0f, 1.0f}) {
        const float ox = 0.5f + side * 0.4f;
        // The right tail runs from 0.82 to the canvas edge at 1.0, with its notch cut back to
        // 0.96. The band reaches 0.92 and is painted later, so it hides the inner end.
        canvas.Fill(Polygon({{ox - 0.08f * side, 0.3f * h},
                             {ox + 0.1f * side, 0.3f * h},
                             {ox + 0.06f * side, 0.55f * h},
                             {ox + 0.1f * side, 0.8f * h},
                             {ox - 0.08f * side, 0.8f * h}}),
                    Scale(red, 0.85f));
        // The dark triangle hangs from 0.8 h, the bottom edge of the band, and looks like the
        // ribbon folding behind it.
        canvas.Fill(Polygon({{ox - 0.08f * side, 0.8f * h},
                             {ox - 0.02f * side, 0.8f * h},
                             {ox - 0.02f * side, 0.92f * h}}),
                    dark);
    }
    const Shape band = RoundedBox({0.5f, 0.5f * h}, {0.42f, 0.3f * h}, 0.01f);
    canvas.Fill(band, LinearGradient({0.5f, 0.2f * h}, Hex(0xCC3B30), {0.5f, 0.8f * h}, Hex(0xA52820)));
    canvas.Fill(RoundedBox({0.5f, 0.3f * h}, {0.4f, 0.04f * h}, 0.005f), Hex(0xFFFFFF, 0.3f));
    return canvas;
}

Canvas DialogButton(Color light, Color dark) {
    Canvas canvas(256, 96, 256);
    const float h = 96.0f / 256;
    // The button ends at 0.87 h, leaving about 12 pixels below it for the offset shadow.
    const Shape button = RoundedBox({0.5f, 0.47f * h}, {0.47f, 0.4f * h}, 0.4f * h);
    canvas.Shadow(button, {0, 0.012f}, 6, {0, 0, 0, 0.35f});
    canvas.Fill(button, LinearGradient({0.5f, 0.1f * h}, light, {0.5f, 0.85f * h}, dark));
    // The gloss stays above the caption, which needs the deep colour behind it to read.
    canvas.Fill(RoundedBox({0.5f, 0.24f * h}, {0.42f, 0.09f * h}, 0.09f * h), Hex(0xFFFFFF, 0.3f));
    return canvas;
}

// Plain white rounded plates, tinted by the scene: behind captions and behind the settings rows.
Canvas Plate(int pHeight, float pRadius) {
    Canvas canvas(256, pHeight, 256);
    // The radius is a fraction of the height, not the width: 0.45 of 80 pixels is 36, nearly a
    // pill, while 0.08 of 320 gives corners of about 26 pixels.
    const float h = static_cast<float>(pHeight) / 256;
    canvas.Fill(RoundedBox({0.5f, 0.5f * h}, {0.48f, 0.48f * h}, pRadius * h), Hex(0xFFFFFF));
    return canvas;
}

Canvas Spinner() {
    Canvas canvas = Square(128);
    for (int i = 0; i < 12; ++i) {
        // Starts at the top and goes clockwise in steps of 30 degrees. Opacity rises from 0.15 to
        // 1, so the solid spoke leads the fading ones when the picture turns clockwise.
        const float a = -kPi / 2 + i * kPi / 6;
        const Vec2 dir{std::cos(a), std::sin(a)};
        canvas.Fill(Capsule(kMid + dir * 0.24f, kMid + dir * 0.4f, 0.045f),
                    Hex(0x3A7BD5, 0.15f + 0.85f * i / 11.0f));
    }
    return canvas;
}

} // namespace

// Pairs the output keys with the functions that paint them. The part before the slash is a folder,
// and the keys are the names the sprites are stored under, so renaming one moves its file.
void GenerateMenuSprites(AssetSink& sink, const TextRenderer& text) {
    sink.Png("LevelScene/game_type_normal", [] { return NormalTypePicture(); });
    sink.Png("LevelScene/Aqua_Good", [] { return AquaGood(); });
    sink.Png("LevelScene/Aqua_Lock_Again", [] { return AquaLockAgain(); });
    sink.Png("LevelScene/lock", [] { return GoldLock(); });
    sink.Png("LevelScene/replay", [] { return ReplayIcon(); });
    sink.Png("LevelScene/level_tile", [] { return LevelTile(); });
    sink.Png("LevelScene/progress_back", [] { return Bar({}, {}, true); });
    sink.Png("LevelScene/progress_fill", [] { return Bar(Hex(0x267A36), Hex(0x145524), false); });
    sink.Png("ScoreboardScene/star_info_bar", [] { return StarInfoBar(); });
    sink.Png("HomeScene/start_button", [] { return StartButton(false); });
    sink.Png("HomeScene/start_button_pressed", [] { return StartButton(true); });
    // Captures the renderer by reference, so it must stay alive until the sink has called this
    // function.
    sink.Png("HomeScene/title", [&text] { return Title(text); });
    sink.Png("Sprite/dialog_panel", [] { return DialogPanel(); });
    sink.Png("Sprite/dialog_ribbon", [] { return Ribbon(); });
    sink.Png("Sprite/dialog_button_yes", [] { return DialogButton(Hex(0x2E8C40), Hex(0x17602A)); });
    sink.Png("Sprite/dialog_button_no", [] { return DialogButton(Hex(0xD0503F), Hex(0x9E2A1E)); });
    sink.Png("Sprite/loading", [] { return Spinner(); });
    sink.Png("HomeScene/caption_plate", [] { return Plate(80, 0.45f); });
    sink.Png("Sprite/card_plate", [] { return Plate(320, 0.08f); });
}

} // namespace assetgen
