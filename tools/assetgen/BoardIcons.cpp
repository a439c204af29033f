// Function-button icons, the obstacle sign, and the frames and plain faces of board buttons.
#include "Generators.h"
#include "Glyphs.h"

#include <cmath>

namespace assetgen {

namespace {

// Serves as both the pixel size and the unit scale in NewIcon, so icon coordinates run from 0 to 1
// and the picture keeps its proportions if this changes.
constexpr int kSize = 256;

Canvas NewIcon() {
    return Canvas(kSize, kSize, kSize);
}

// A centre dot with arrows pointing outwards along the chosen axes; with both flags false just the
// dot remains. The arrows start 0.1 from the middle, outside the dot's radius of 0.07, so dot and
// shafts read as separate marks.
Shape SwitchArrows(bool vertical, bool horizontal) {
    Shape shape = Circle(kMid, 0.07f);
    // Distance from the middle to an arrow tip. The four-way version is drawn slightly smaller:
    // its upper tip is at 0.14 instead of 0.12.
    const float reach = horizontal && vertical ? 0.36f : 0.38f;
    const float shaft = 0.045f, headLength = 0.14f, headHalf = 0.11f;
    if (vertical) {
        shape = Union(shape, Arrow({0.5f, 0.4f}, {0.5f, 0.5f - reach}, shaft, headLength, headHalf));
        shape = Union(shape, Arrow({0.5f, 0.6f}, {0.5f, 0.5f + reach}, shaft, headLength, headHalf));
    }
    if (horizontal) {
        shape = Union(shape, Arrow({0.4f, 0.5f}, {0.5f - reach, 0.5f}, shaft, headLength, headHalf));
        shape = Union(shape, Arrow({0.6f, 0.5f}, {0.5f + reach, 0.5f}, shaft, headLength, headHalf));
    }
    return shape;
}

// Three cells in a column with arrows circling them: pick two of the column and exchange them.
Shape TransformPicture(bool column) {
    // Cells are 0.12 wide with centres 0.17 apart, which leaves gaps of 0.05. Their far corners
    // are about 0.24 from the middle, just within the arrows' radius of 0.26.
    Shape shape = Union(RoundedBox({0.5f, 0.33f}, {0.06f, 0.06f}, 0.02f),
                        Union(RoundedBox({0.5f, 0.5f}, {0.06f, 0.06f}, 0.02f),
                              RoundedBox({0.5f, 0.67f}, {0.06f, 0.06f}, 0.02f)));
    // The second arc is this one advanced by pi, so the pair looks the same after half a turn.
    // Each spans 0.7 pi, or 126 degrees, leaving 54-degree openings at the top and bottom.
    shape = Union(shape, CurvedArrow(kMid, 0.26f, 0.035f, -0.36f * kPi, 0.34f * kPi));
    shape = Union(shape, CurvedArrow(kMid, 0.26f, 0.035f, 0.64f * kPi, 1.34f * kPi));
    // The row picture is the column picture turned a quarter, so a change to the cells or arrows
    // reaches both.
    return column ? shape : RotateAbout(shape, kMid, kPi / 2);
}

// A no-entry disc: readable at any size and says "you cannot pass here".
Canvas ObstacleSign() {
    Canvas canvas = NewIcon();
    canvas.Shadow(Circle({0.5f, 0.52f}, 0.45f), {0, 0.015f}, 12, {0, 0, 0, 0.4f});
    canvas.Fill(Circle(kMid, 0.46f), Hex(0xF2F2F2));
    // The red disc is 0.04 smaller than the pale one beneath, which leaves a rim of about 10
    // pixels.
    canvas.Fill(Circle(kMid, 0.42f),
                LinearGradient({0.5f, 0.1f}, Hex(0xF0443A), {0.5f, 0.9f}, Hex(0xB5121B)));
    canvas.Fill(RingShape(kMid, 0.4f, 0.012f), Hex(0xFFFFFF, 0.35f));
    const Shape bar = RoundedBox(kMid, {0.29f, 0.085f}, 0.03f);
    // The bar's shadow has to come after the red disc, as it falls on it.
    canvas.Shadow(bar, {0, 0.012f}, 6, {0, 0, 0, 0.35f});
    canvas.Fill(bar, LinearGradient({0.5f, 0.41f}, Hex(0xFFFFFF), {0.5f, 0.59f}, Hex(0xE4E4E4)));
    return canvas;
}

// A bevelled rounded square: the frame that sits behind a button's face.
Canvas Frame(Color light, Color dark, Color border, float corner) {
    Canvas canvas = NewIcon();
    // The box itself is centred 0.015 lower, so the shadow needs no further offset to show below
    // the frame.
    canvas.Shadow(RoundedBox({0.5f, 0.515f}, {0.46f, 0.46f}, corner), {0, 0}, 8, {0, 0, 0, 0.3f});
    canvas.Fill(RoundedBox(kMid, {0.475f, 0.475f}, corner), border);
    // The inset is 0.03 and the corner shrinks with it to keep the border even around the bend:
    // 0.16 becomes 0.136, close to the 0.13 of a true parallel curve.
    canvas.Fill(RoundedBox(kMid, {0.445f, 0.445f}, corner * 0.85f),
                LinearGradient({0.5f, 0.05f}, light, {0.5f, 0.95f}, dark));
    // Upper rim catches the light, lower inner rim sits in shadow.
    canvas.Fill(Subtract(RoundedBox(kMid, {0.445f, 0.445f}, corner * 0.85f),
                         RoundedBox({0.5f, 0.515f}, {0.43f, 0.43f}, corner * 0.8f)),
                Hex(0xFFFFFF, 0.55f));
    // The cut-out is shifted up by 0.015, so its top edge meets the face at 0.055 and nothing
    // shows there. At the bottom it ends at 0.915 against 0.945, leaving a band of 0.03. The light
    // rim above uses the opposite shift.
    canvas.Fill(Subtract(RoundedBox(kMid, {0.445f, 0.445f}, corner * 0.85f),
                         RoundedBox({0.5f, 0.485f}, {0.43f, 0.43f}, corner * 0.8f)),
                Hex(0x000000, 0.18f));
    return canvas;
}

// A white face: tinted by colour buttons, so all its shading is in greys.
Canvas PlainFace(float corner, bool gloss) {
    Canvas canvas = NewIcon();
    const Shape face = RoundedBox(kMid, {0.47f, 0.47f}, corner);
    canvas.Fill(face, LinearGradient({0.5f, 0.03f}, Hex(0xFFFFFF), {0.5f, 0.97f}, Hex(0xC9C9C9)));
    // The same shifted cut-out makes a grey lip: nothing at the top, 0.02 at the sides and 0.04 at
    // the bottom, where 0.97 meets 0.93.
    canvas.Fill(Subtract(face, RoundedBox({0.5f, 0.48f}, {0.45f, 0.45f}, corner * 0.9f)),
                Hex(0x8A8A8A, 0.6f));
    if (gloss) {
        // The gloss covers y from 0.06 to 0.48 and its gradient runs over the same span.
        // Intersecting with the face keeps it from spilling past the rounded corners.
        canvas.Fill(Intersect(RoundedBox({0.5f, 0.27f}, {0.42f, 0.21f}, corner * 0.8f), face),
                    LinearGradient({0.5f, 0.06f}, Hex(0xFFFFFF, 0.9f), {0.5f, 0.48f}, Hex(0xFFFFFF, 0.1f)));
    }
    return canvas;
}

} // namespace

void GenerateBoardIcons(AssetSink& sink, const TextRenderer&) {
    const Color blueLight = Hex(0x5BB4FF), blueDark = Hex(0x1D56C9);
    const struct {
        const char* key;
        bool vertical, horizontal;
    } switches[] = {{"MainScene/switch_up_down", true, false},
                    {"MainScene/switch_left_right", false, true},
                    {"MainScene/switch_all", true, true}};
    for (const auto& s : switches) {
        // Capturing by value gives the callable its own copy of the table entry and the two
        // colours, so it does not depend on the loop or on this function still running.
        sink.Png(s.key, [=] {
            Canvas canvas = NewIcon();
            GlossyDisc(canvas, blueLight, blueDark);
            InkWithShadow(canvas, SwitchArrows(s.vertical, s.horizontal), Hex(0xFFFFFF), 0.35f);
            return canvas;
        });
    }
    // One flag picks both the key and the picture, so the two cannot drift apart.
    for (bool column : {true, false}) {
        sink.Png(column ? "MainScene/transform_up_down" : "MainScene/transform_left_right", [=] {
            Canvas canvas = NewIcon();
            GlossyDisc(canvas, Hex(0xFFB347), Hex(0xE0621B));
            InkWithShadow(canvas, TransformPicture(column), Hex(0xFFFFFF), 0.35f);
            return canvas;
        });
    }
    sink.Png("MainScene/sign-3228713_960_720", [] { return ObstacleSign(); });

    // Frames: neutral for the plain level types, amber for the swap types, violet for function buttons.
    sink.Png("MainScene/button_frame",
             [] { return Frame(Hex(0xFDFDFD), Hex(0xD3D8E0), Hex(0x9AA3B2), 0.16f); });
    sink.Png("MainScene/outter_image_02",
             [] { return Frame(Hex(0xFFE2A0), Hex(0xF0A53A), Hex(0xA8620E), 0.16f); });
    sink.Png("MainScene/outter_image_02_func",
             [] { return Frame(Hex(0x9C87E8), Hex(0x4B34A8), Hex(0x2A1C66), 0.16f); });
    sink.Png("MainScene/prompt_frame",
             [] { return Frame(Hex(0xFFFFFF), Hex(0xE2E6EC), Hex(0x8F98A8), 0.22f); });
    // Shares the 0.22 corner of prompt_frame and the border colour of outter_image_02.
    sink.Png("MainScene/outter_image_01",
             [] { return Frame(Hex(0xFFF0C8), Hex(0xF6BE5E), Hex(0xA8620E), 0.22f); });
    // The face corners, 0.14 here and 0.2 for the prompt, are a little tighter than the 0.16 and
    // 0.22 of the frames.
    sink.Png("MainScene/button_face", [] { return PlainFace(0.14f, true); });
    sink.Png("MainScene/prompt_face", [] { return PlainFace(0.2f, false); });
}

} // namespace assetgen
