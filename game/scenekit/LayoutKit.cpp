/*
 * Builds scene interfaces as trees of named objects and returns references into them, so one
 * builder's result can serve as the parent of the next. Node and Fill create the child and set its
 * rect. The other builders put images, texts, buttons and widgets on such objects. Names double as
 * lookup paths: BuildAlertDialog creates the children that WireAlertDialog later requires by the
 * same names, so it has to run first and a rename must be made in both. Composite widgets are
 * bound only after their children exist.
 */
#include "game/scenekit/LayoutKit.h"

#include "game/scenekit/CanvasArrangement.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/texts/Texts.h"
#include "game/ui/DialogBaseProgram.h"

namespace game::layout {

using platform::Color;
using platform::SceneObject;

// Both anchors get the same point, so sizeDelta is the object's real size and the position is the
// offset of its pivot from that point. With anchor {0.5, 0}, position {0, 110} and size {320,
// 130}, a centred pivot puts the object between 45 and 175 above the parent's bottom edge.
SceneObject& Node(SceneObject& parent, const std::string& name, const Place& place) {
    SceneObject& o = parent.AddChild(name);
    o.Rect().anchorMin = o.Rect().anchorMax = place.anchor;
    o.Rect().pivot = place.pivot;
    o.Rect().anchoredPosition = place.position;
    o.Rect().sizeDelta = place.size;
    return o;
}

SceneObject& Fill(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.AddChild(name);
    // With the anchors on opposite corners, sizeDelta is an addition to the parent's size and no
    // longer a size of its own; zero therefore means no margin, and the child follows the parent
    // when it is resized.
    o.Rect().anchorMin = {0, 0};
    o.Rect().anchorMax = {1, 1};
    o.Rect().sizeDelta = {0, 0};
    return o;
}

platform::Image& AddImage(SceneObject& o, const std::string& spriteKey, Color color) {
    auto& img = o.Add<platform::Image>();
    // An empty key leaves the sprite unset, which the panels and list backgrounds use to get an
    // area of plain colour.
    if (!spriteKey.empty()) img.SetSprite(spriteKey);
    img.color = color;
    return img;
}

platform::Text& AddText(SceneObject& o, const std::string& text, int fontSize, Color color,
                        platform::TextAnchor alignment) {
    auto& t = o.Add<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    return t;
}

// The caption always becomes a child called "Text", even when it is empty, so callers can set it
// later through a path such as "Button_Yes/Text".
SceneObject& MakeButton(SceneObject& parent, const std::string& name, const Place& place,
                        const std::string& spriteKey, const std::string& caption, Color color) {
    SceneObject& b = Node(parent, name, place);
    AddImage(b, spriteKey, color);
    b.Add<platform::Button>();
    SceneObject& label = Fill(b, "Text");
    AddText(label, caption, 44, {1, 1, 1, 1});
    return b;
}

platform::AudioSource& MakeSound(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.AddChild(name);
    auto& a = o.Add<platform::AudioSource>();
    // The object's name is also the last part of the clip key: "Click" would load "Sound/Click".
    // Renaming the object therefore changes which sound is played.
    a.clipKey = "Sound/" + name;
    return a;
}

SceneObject& BuildAlertDialog(SceneObject& canvas) {
    SceneObject& panel = Fill(canvas, "Panel");
    // Only the image is switched off here, while the panel object stays active; the dialog body
    // below is deactivated as a whole. Code that opens the dialog has to turn on both.
    AddImage(panel, "", {0, 0, 0, 0.55f}).enabled = false;

    SceneObject& dialog = Node(canvas, "AlertDialog", {{0.5f, 0.5f}, {0, 40}, {920, 760}});
    AddImage(dialog, "Sprite/dialog_panel", {1, 1, 1, 1});
    SceneObject& ribbon = Node(dialog, "Ribbon", {{0.5f, 1}, {0, -10}, {760, 150}, {0.5f, 0.5f}});
    AddImage(ribbon, "Sprite/dialog_ribbon", {1, 1, 1, 1});
    AddText(Fill(ribbon, "Text"), "", 60, {1, 1, 1, 1});
    SceneObject& message = Node(dialog, "Text", {{0.5f, 0.5f}, {0, 40}, {820, 420}});
    AddText(message, "", 46, {0.15f, 0.15f, 0.2f, 1});
    // The row holds either OK alone or the pair Yes and No. At 320 wide, Yes covers -360 to -40
    // and No 40 to 360 around the middle, while OK covers -160 to 160 and would overlap both.
    MakeButton(dialog, "Button_OK", {{0.5f, 0}, {0, 110}, {320, 130}}, "Sprite/dialog_button_yes", "OK");
    MakeButton(dialog, "Button_Yes", {{0.5f, 0}, {-200, 110}, {320, 130}}, "Sprite/dialog_button_yes", "Yes");
    MakeButton(dialog, "Button_No", {{0.5f, 0}, {200, 110}, {320, 130}}, "Sprite/dialog_button_no", "No");
    // Enter answers OK or Yes when the keyboard's focus is not on another button of the dialog.
    dialog.RequireChild<platform::Button>("Button_OK").keyboardDefault = true;
    dialog.RequireChild<platform::Button>("Button_Yes").keyboardDefault = true;
    // The loading picture lies over the lower part of the message area (-190 to -50 against -170
    // to 250, measured from the dialog's middle). It is no raycast target, so it does not take the
    // pointer.
    SceneObject& loading = Node(dialog, "LoadImage", {{0.5f, 0.5f}, {0, -120}, {140, 140}});
    AddImage(loading, "Sprite/loading").raycastTarget = false;
    dialog.SetActive(false);
    return dialog;
}

// The click handlers hold the dialog by reference and the sound as a plain pointer, so both must
// live as long as the buttons. Wire a dialog once, after BuildAlertDialog. OK keeps the caption it
// was built with; only Yes and No are translated here.
void WireAlertDialog(GameSession& session, SceneObject& canvas, DialogBaseProgram& dialog,
                     platform::AudioSource* pButtonClickAudio) {
    dialog.gDialogScope = &canvas;
    SceneObject& body = canvas.RequireChild("AlertDialog");
    body.RequireChild<platform::Button>("Button_OK").AddClick([&dialog, pButtonClickAudio] {
        dialog.OkButtonProcess(pButtonClickAudio);
    });
    body.RequireChild<platform::Button>("Button_Yes").AddClick([&dialog, pButtonClickAudio] {
        dialog.YesButtonProcess(pButtonClickAudio);
    });
    body.RequireChild<platform::Button>("Button_No").AddClick([&dialog, pButtonClickAudio] {
        dialog.NoButtonProcess(pButtonClickAudio);
    });
    body.RequireChild<platform::Text>("Button_Yes/Text").text = Text(session, TextId::Yes);
    body.RequireChild<platform::Text>("Button_No/Text").text = Text(session, TextId::No);
}

SceneObject& MakeMainCamera(platform::Engine& pEngine, SceneObject& root) {
    SceneObject& cam = root.AddChild("Main Camera");
    // LabelColor and TileTint read the background flag at the moment they are called and do not
    // recolour what is already built, so the theme has to be settled before the first label asks
    // for its colour.
    ChooseThemeBeforeLayout(pEngine, cam.Add<platform::Camera>());
    return cam;
}

} // namespace game::layout

namespace game::layout {

SceneObject& MakeToggle(SceneObject& parent, const std::string& name, const Place& place) {
    SceneObject& o = Node(parent, name, place);
    o.Add<platform::Button>();
    SceneObject& background = Fill(o, "Background");
    AddImage(background, "MainScene/button_frame").raycastTarget = false;
    // The mark takes four fifths of the box in both directions: a place of 100 by 100 gives a mark
    // of 80 by 80.
    SceneObject& check =
        Node(background, "Checkmark", {{0.5f, 0.5f}, {0, 0}, {place.size.x * 0.8f, place.size.y * 0.8f}});
    AddImage(check, "MainScene/all_right").raycastTarget = false;
    o.Add<platform::Toggle>().Bind();
    return o;
}

SceneObject& MakeDropdown(SceneObject& parent, const std::string& name, const Place& place) {
    const Color ink{0.10f, 0.12f, 0.22f, 1};
    SceneObject& o = Node(parent, name, place);
    AddImage(o, "", {1, 1, 1, 0.94f});
    o.Add<platform::Button>();
    // The right end of the box is reserved for two squares as wide as the box is high, the image
    // and then the arrow. For a box of 700 by 100 the label runs from 30 to 470, the image is
    // centred at 550 and the arrow at 650.
    const float h = place.size.y;
    SceneObject& label = Node(o, "Label", {{0, 0.5f}, {30, 0}, {place.size.x - 60 - 2 * h, h}, {0, 0.5f}});
    AddText(label, "", 50, ink, platform::TextAnchor::MiddleLeft);
    SceneObject& image = Node(o, "Image", {{1, 0.5f}, {-1.5f * h, 0}, {h * 0.8f, h * 0.8f}});
    AddImage(image, "").raycastTarget = false;
    SceneObject& arrow = Node(o, "Arrow", {{1, 0.5f}, {-0.5f * h, 0}, {h * 0.6f, h * 0.6f}});
    AddText(arrow, "▼", 44, {0.15f, 0.33f, 0.70f, 1});

    // Anchored at the box's bottom left with its own top left as pivot, the list hangs directly
    // below the box. Its height of 600 shows five whole items of 110; further ones need scrolling.
    SceneObject& list = Node(o, "Template", {{0, 0}, {0, 0}, {place.size.x, 600}, {0, 1}});
    AddImage(list, "", {0.97f, 0.97f, 1, 1});
    list.Add<platform::ScrollRect>();
    SceneObject& viewport = Fill(list, "Viewport");
    SceneObject& content = Node(viewport, "Content", {{0, 1}, {0, 0}, {0, 0}, {0, 1}});
    // Node can only anchor to a point, so the right anchor is moved afterwards. The content then
    // spans the top edge of the viewport, and its width of 0 means the full width.
    content.Rect().anchorMax = {1, 1};
    content.Add<platform::GridLayout>().constraintCount = 1;
    SceneObject& item = Node(content, "Item", {{0, 1}, {0, 0}, {place.size.x, 110}});
    AddImage(item, "");
    item.Add<platform::Button>();
    SceneObject& check = Node(item, "Item Checkmark", {{0, 0.5f}, {45, 0}, {60, 60}});
    AddImage(check, "MainScene/all_right").raycastTarget = false;
    // For a list 700 wide the label covers 95 to 535, between the check mark (15 to 75) and the
    // item's image (575 to 665).
    SceneObject& itemLabel =
        Node(item, "Item Label", {{0, 0.5f}, {95, 0}, {place.size.x - 260, 100}, {0, 0.5f}});
    AddText(itemLabel, "", 48, ink, platform::TextAnchor::MiddleLeft);
    SceneObject& itemImage = Node(item, "Item Image", {{1, 0.5f}, {-80, 0}, {90, 90}});
    AddImage(itemImage, "").raycastTarget = false;
    list.SetActive(false);
    // Bind runs last, when the label, the image and the whole template are in place.
    o.Add<platform::Dropdown>().Bind();
    return o;
}

} // namespace game::layout

namespace game::layout {

// The callback is kept as long as the arrangement object exists and may run again on each new
// canvas shape, so whatever it captures by reference must live that long. An empty callback is
// allowed and does nothing.
CanvasArrangement& ArrangeForCanvas(SceneObject& root, std::function<void()> arrange, bool arrangeAtStart) {
    auto& arrangement = root.AddChild("CanvasArrangement").Add<CanvasArrangement>();
    arrangement.arrange = std::move(arrange);
    arrangement.arrangeAtStart = arrangeAtStart;
    return arrangement;
}

} // namespace game::layout
