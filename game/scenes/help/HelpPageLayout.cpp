// The help page: a card with a title, a picture made of the board's own sprites, the page's text and
// the buttons that turn the pages and close them.
#include "game/scenes/help/HelpPageLayout.h"

#include "game/scenekit/LayoutKit.h"
#include "game/scenes/help/HelpPageProgram.h"
#include "game/texts/Texts.h"

namespace game {

using namespace layout;
using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 0.9f, 0, 1};
constexpr Color kInk{0.1f, 0.12f, 0.2f, 1};
constexpr float kCell = 170;

// A board cell as the board draws it: a framed button with a face, or an empty place.
SceneObject& Cell(SceneObject& parent, const std::string& name, Vec2 at) {
    SceneObject& cell = Node(parent, name, {{0.5f, 0.5f}, at, {kCell, kCell}});
    AddImage(cell, "", {1, 1, 1, 0}).raycastTarget = false;
    return cell;
}

void ButtonFace(SceneObject& cell, const std::string& frame, const std::string& face, Color tint,
                float faceScale) {
    AddImage(cell, frame).raycastTarget = false;
    const float side = kCell * faceScale;
    AddImage(Node(cell, "Face", {{0.5f, 0.5f}, {0, 0}, {side, side}}), face, tint).raycastTarget = false;
}

void ColourButton(SceneObject& cell, Color tint) {
    ButtonFace(cell, "MainScene/button_frame", "MainScene/button_face", tint, 0.9f);
}

// The small target marker in the cell's upper left corner.
void Marker(SceneObject& cell, Color tint) {
    SceneObject& marker = Node(cell, "Marker", {{0, 1}, {32, -32}, {52, 52}});
    AddImage(marker, "MainScene/prompt_frame").raycastTarget = false;
    AddImage(Node(marker, "Face", {{0.5f, 0.5f}, {0, 0}, {46, 46}}), "MainScene/prompt_face", tint)
        .raycastTarget = false;
}

void Image(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
    AddImage(Node(parent, name, {{0.5f, 0.5f}, at, size}), sprite).raycastTarget = false;
}

void Label(SceneObject& o, TextId text) {
    o.Add<HelpPageLabel>().id = text;
}

void Caption(SceneObject& parent, const std::string& name, TextId text, Vec2 at) {
    SceneObject& caption = Node(parent, name, {{0.5f, 0.5f}, at, {220, 60}});
    AddText(caption, "", 32, kInk);
    Label(caption, text);
}

// The pale strip the board's cells stand on.
void BoardStrip(SceneObject& picture, float width) {
    AddImage(Node(picture, "AreaBackground", {{0.5f, 0.5f}, {0, 0}, {width, kCell + 30}}),
             "MainScene/area_background", {0.78f, 0.86f, 1, 0.9f})
        .raycastTarget = false;
}

// Page 1: blue stands on its marker, red is one slide away from the red marker in the middle.
void GoalPicture(SceneObject& picture) {
    BoardStrip(picture, 600);
    SceneObject& blue = Cell(picture, "BlueCell", {-200, 0});
    ColourButton(blue, kBlue);
    Marker(blue, kBlue);
    Marker(Cell(picture, "SpaceCell", {0, 0}), kRed);
    ColourButton(Cell(picture, "RedCell", {200, 0}), kRed);
    Image(picture, "Arrow", "MainScene/finger_arrow", {120, 120}, {110, 110});
}

// Page 2: a click on the last button of the row moves all three into the space.
void SlidePicture(SceneObject& picture) {
    BoardStrip(picture, 780);
    Cell(picture, "SpaceCell", {-285, 0});
    ColourButton(Cell(picture, "BlueCell", {-95, 0}), kBlue);
    ColourButton(Cell(picture, "GreenCell", {95, 0}), kGreen);
    ColourButton(Cell(picture, "RedCell", {285, 0}), kRed);
    Image(picture, "Arrow", "MainScene/finger_arrow", {-10, 130}, {110, 110});
    SceneObject& finger = Node(picture, "Finger", {{0.5f, 0.5f}, {300, -40}, {150, 150}, {0.47f, 0.87f}});
    AddImage(finger, "MainScene/finger").raycastTarget = false;
}

// Page 3: one cell of each level type, named as the level-type chooser names them.
void TypesPicture(SceneObject& picture) {
    const struct {
        const char* name;
        const char* frame;
        const char* face;
        Color tint;
        float scale;
        TextId caption;
    } types[] = {
        {"Normal", "MainScene/button_frame", "MainScene/button_face", kGreen, 0.9f, TextId::LevelTypeNormal},
        {"Obstacle",
         "MainScene/button_frame",
         "MainScene/sign-3228713_960_720",
         {1, 1, 1, 1},
         0.75f,
         TextId::LevelTypeObstacles},
        {"Switch",
         "MainScene/outter_image_02_func",
         "MainScene/switch_left_right",
         {1, 1, 1, 1},
         0.75f,
         TextId::LevelTypeSwapSides},
        {"Transform",
         "MainScene/outter_image_02_func",
         "MainScene/transform_left_right",
         {1, 1, 1, 1},
         0.75f,
         TextId::LevelTypeSwapInLine},
    };
    float x = -330;
    for (const auto& type : types) {
        SceneObject& cell = Cell(picture, type.name, {x, 30});
        ButtonFace(cell, type.frame, type.face, type.tint, type.scale);
        Caption(picture, std::string(type.name) + "Caption", type.caption, {x, -95});
        x += 220;
    }
}

// Page 4: the hint and restart buttons as the board shows them, and a star.
void StepsPicture(SceneObject& picture) {
    Image(picture, "HintButton", "MainScene/prompt_button", {-220, 0}, {170, 170});
    Image(picture, "Star", "Sprite/star", {0, 0}, {150, 150});
    Image(picture, "RestartButton", "MainScene/refresh_button", {220, 0}, {170, 170});
}

// Page 5: a click of the pointer, and the keyboard's focus ring on a cell.
void ControlsPicture(SceneObject& picture) {
    ColourButton(Cell(picture, "PointerCell", {-160, 0}), kBlue);
    SceneObject& finger = Node(picture, "Finger", {{0.5f, 0.5f}, {-140, -40}, {150, 150}, {0.47f, 0.87f}});
    AddImage(finger, "MainScene/finger").raycastTarget = false;
    SceneObject& focused = Cell(picture, "FocusCell", {160, 0});
    ColourButton(focused, kRed);
    const Color ring{1, 0.78f, 0.1f, 1};
    const float edge = kCell + 16, width = 8;
    AddImage(Node(focused, "RingTop", {{0.5f, 0.5f}, {0, edge / 2}, {edge + width, width}}), "", ring);
    AddImage(Node(focused, "RingBottom", {{0.5f, 0.5f}, {0, -edge / 2}, {edge + width, width}}), "", ring);
    AddImage(Node(focused, "RingLeft", {{0.5f, 0.5f}, {-edge / 2, 0}, {width, edge + width}}), "", ring);
    AddImage(Node(focused, "RingRight", {{0.5f, 0.5f}, {edge / 2, 0}, {width, edge + width}}), "", ring);
}

} // namespace

HelpPageProgram& BuildHelpPage(SceneObject& root, SceneObject& canvas,
                               platform::AudioSource* pButtonClickAudio) {
    SceneObject& helpButton =
        MakeButton(canvas, "HelpButton", {{1, 1}, {-110, -110}, {140, 140}}, "HomeScene/help_button", "");
    // The scene's dialog stays above the button: while it asks, the help cannot be opened under it.
    for (const char* name : {"Panel", "AlertDialog", "AppOptionFrame"})
        if (SceneObject* layer = canvas.FindChild(name)) layer->SetAsLastSibling();

    // The shade takes every touch, so nothing of the scene below can be played while the page is open.
    SceneObject& page = Fill(canvas, "HelpPage");
    AddImage(page, "", {0, 0, 0, 0.55f});
    SceneObject& card = Node(page, "Card", {{0.5f, 0.5f}, {0, 40}, {980, 1480}});
    AddImage(card, "Sprite/dialog_panel");
    SceneObject& heading = Node(card, "Heading", {{0.5f, 1}, {0, -95}, {700, 70}});
    AddText(heading, "", 40, kInk);
    Label(heading, TextId::HowToPlayTitle);
    AddText(Node(card, "Title", {{0.5f, 1}, {0, -185}, {760, 90}}), "", 62, {0.12f, 0.28f, 0.7f, 1});
    SceneObject& close =
        MakeButton(card, "CloseButton", {{1, 1}, {-95, -95}, {120, 120}}, "HomeScene/help_close", "");

    SceneObject& pictures = Node(card, "Pictures", {{0.5f, 1}, {0, -430}, {900, 360}});
    void (*const builders[HelpPageProgram::kPageCount])(SceneObject&) = {
        GoalPicture, SlidePicture, TypesPicture, StepsPicture, ControlsPicture};
    for (int i = 0; i < HelpPageProgram::kPageCount; ++i)
        builders[i](Node(pictures, "Picture" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {900, 360}}));

    AddText(Node(card, "Body", {{0.5f, 0.5f}, {0, -200}, {860, 660}}), "", 42, kInk,
            platform::TextAnchor::UpperCenter);

    SceneObject& previous = MakeButton(card, "PreviousButton", {{0.5f, 0}, {-270, 120}, {280, 120}},
                                       "Sprite/dialog_button_no", "");
    SceneObject& next =
        MakeButton(card, "NextButton", {{0.5f, 0}, {270, 120}, {280, 120}}, "Sprite/dialog_button_yes", "");
    next.Require<platform::Button>().keyboardDefault = true;
    Label(previous.RequireChild("Text"), TextId::HelpPrevious);
    Label(next.RequireChild("Text"), TextId::HelpNext);
    AddText(Node(card, "PageNumber", {{0.5f, 0}, {0, 120}, {200, 80}}), "", 44, kInk);

    auto& help = root.AddChild("HelpPageProgramObj").Add<HelpPageProgram>();
    help.gButtonClickAudio = pButtonClickAudio;
    helpButton.Require<platform::Button>().AddClick([&help] { help.Open(); });
    close.Require<platform::Button>().AddClick([&help] { help.Close(); });
    previous.Require<platform::Button>().AddClick([&help] { help.PreviousPage(); });
    next.Require<platform::Button>().AddClick([&help] { help.NextPage(); });
    return help;
}

} // namespace game
