// The home scene's object tree: title, title words, start button, the icon row and the dialog.
#include "game/scenekit/CanvasArrangement.h"
#include "game/scenekit/LayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/help/HelpPageLayout.h"
#include "game/scenes/home/AppOptionFrame.h"
#include "game/scenes/home/HomeAlertDialogProgram.h"
#include "game/scenes/home/HomeObjectTouchScript.h"
#include "game/scenes/home/HomeSceneProgram.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::Color;
using platform::SceneObject;

namespace {

// Title words revealed one by one under the title: coloured tiles.
void BuildTitleWords(SceneObject& canvas) {
    // Deep enough for the white words to read on them.
    const Color tiles[] = {{0.80f, 0.22f, 0.22f, 1},
                           {0.70f, 0.33f, 0.0f, 1},
                           {0.16f, 0.50f, 0.24f, 1},
                           {0.15f, 0.38f, 0.80f, 1}};
    for (int i = 0; i < 4; ++i) {
        // The centres lie 240 apart, at -360, -120, 120 and 360, which leaves gaps of 30 between
        // tiles 210 wide.
        SceneObject& word = Node(canvas, "TitleWord" + std::to_string(i + 1),
                                 {{0.5f, 1}, {-360.0f + 240.0f * static_cast<float>(i), -520}, {210, 110}});
        AddImage(word, "", tiles[i]).raycastTarget = false;
        AddText(Fill(word, "Text"), "", 52, {1, 1, 1, 1}); // the words follow the language (the controller)
    }
}

SceneObject& IconButton(SceneObject& content, const std::string& name, const std::string& sprite) {
    // The zero position is only a start: the grid on the content object arranges the icons.
    SceneObject& icon = Node(content, name, {{0, 1}, {0, 0}, {200, 200}});
    AddImage(icon, sprite);
    icon.Add<platform::Button>();
    // A plate behind the caption keeps it readable on the picture backgrounds; the controller sizes
    // it to the caption's lines and tints it for light and dark backgrounds.
    SceneObject& caption = Node(icon, "Text", {{0.5f, 0}, {0, -58}, {300, 76}});
    AddImage(caption, "HomeScene/caption_plate", {1, 1, 1, 0.65f}).raycastTarget = false;
    AddText(caption, "", 42, {0.10f, 0.12f, 0.22f, 1});
    return icon;
}

} // namespace

// Builds the visible tree first, then the programs that drive it, and binds the buttons last,
// because their handlers refer to both. Later steps find objects by name, so renaming a node here
// also means changing the code that looks it up.
void BuildHomeScene(platform::Engine& engine, SceneObject& root) {
    MakeMainCamera(engine, root);
    SceneObject& canvas = Fill(root, "Canvas");

    AddImage(Node(canvas, "TitleImage", {{0.5f, 1}, {0, -280}, {1000, 250}}), "HomeScene/title")
        .raycastTarget = false;
    BuildTitleWords(canvas);

    SceneObject& start = Node(canvas, "StartButton", {{0.5f, 0.5f}, {0, 130}, {440, 440}});
    AddImage(start, "HomeScene/start_button");
    start.Add<platform::Button>();
    // Its main program is wired further down, once that exists; until then presses and releases
    // are ignored.
    auto& touch = start.Add<HomeObjectTouchScript>();
    touch.objectTouchSprite = platform::Sprite{"HomeScene/start_button_pressed", nullptr};

    // Tall enough for two rows of icons with a two-line caption under the second (Chinese "Remove Ads").
    SceneObject& scroll =
        Node(canvas, "Scroll View for Buttons", {{0.5f, 0}, {0, 170}, {1080, 740}, {0.5f, 0}});
    scroll.Add<platform::ScrollRect>();
    SceneObject& viewport = Fill(scroll, "Viewport");
    SceneObject& content = Node(viewport, "Content", {{0, 1}, {0, 0}, {0, 0}, {0, 1}});
    // Stretches the content across the viewport's width, while the top left pivot keeps it hanging
    // from the top edge.
    content.Rect().anchorMax = {1, 1};
    auto& grid = content.Add<platform::GridLayout>();
    grid.cellSize = {200, 200};
    // Three icons across take 3 * 200 + 2 * 140 = 880 of the 1080 units, and a fourth would need
    // 1220, so the five icons fall into rows of three and two. The vertical gap also holds the
    // captions hanging below the first row.
    grid.spacing = {140, 140};
    grid.paddingTop = 20;
    // Room for the captions under the last row. Two rows need 20 + 200 + 140 + 200 + 120 = 680
    // units, which fits the scroll view's 740.
    grid.paddingBottom = 120;
    grid.centerOnlyRow = true;
    SceneObject& music = IconButton(content, "MusicImage", "HomeScene/music_on");
    SceneObject& voice = IconButton(content, "VoiceImage", "HomeScene/bell_on");
    SceneObject& setup = IconButton(content, "SetupImage", "HomeScene/setup_button");
    SceneObject& option = IconButton(content, "AppOptionImage", "HomeScene/app_option");
    SceneObject& removeAds = IconButton(content, "RemoveAdsImage", "HomeScene/no_ad_circle");

    // The dialog and the frame must be in the canvas before the help page is built: that step
    // looks them up by name to raise them above its "?" button, then puts its own page over them.
    BuildAlertDialog(canvas);
    BuildAppOptionFrame(canvas);

    SceneObject& player = root.AddChild("BackgroundMusic");
    auto& source = player.Add<platform::AudioSource>();
    source.loop = true;
    source.volume = 0.6f;
    // One sound source serves the help page and the three dialog buttons.
    platform::AudioSource& click = MakeSound(root, "ButtonClickSound");
    BuildHelpPage(root, canvas, &click);

    // The handlers below keep plain references to these programs, so the programs must live as
    // long as the buttons can fire.
    auto& dialog = root.AddChild("DialogProgramObj").Add<HomeAlertDialogProgram>();
    auto& home = root.AddChild("HomeSceneProgramObj").Add<HomeSceneProgram>();
    dialog.gMainProgram = &home;
    touch.gMainProgram = &home;

    // The button is used without a null check: an object passed here must already have one.
    auto bind = [](SceneObject& o, std::function<void()> f) {
        o.Get<platform::Button>()->AddClick(std::move(f));
    };
    bind(music, [&home] { home.MusicSwitchProcess(); });
    bind(voice, [&home] { home.VoiceSwitchProcess(); });
    bind(setup, [&home] { home.SetupProcess(); });
    bind(option, [&home] { home.AppOptionProcess(); });
    bind(removeAds, [&home] { home.RemoveBannerAdsProcess(); });
    // The start button needs all three events. A press changes the look, a release is only noted,
    // and a click carries out the action; a noted release with no click is undone in the script's
    // next Update. Click and release may arrive in either order, since the click clears the
    // pressed state that the release copies.
    auto* startButton = start.Get<platform::Button>();
    startButton->AddPress([&touch] { touch.OnPress(); });
    startButton->onRelease.push_back([&touch] { touch.OnButtonRelease(); });
    startButton->AddClick([&touch] { touch.OnButtonClick(); });

    platform::AudioSource* clickSound = &click;
    bind(canvas.Require("AlertDialog/Button_OK"),
         [&dialog, clickSound] { dialog.OkButtonProcess(clickSound); });
    bind(canvas.Require("AlertDialog/Button_Yes"),
         [&dialog, clickSound] { dialog.YesButtonProcess(clickSound); });
    bind(canvas.Require("AlertDialog/Button_No"),
         [&dialog, clickSound] { dialog.NoButtonProcess(clickSound); });
    // Set up last, when the tree is complete and the callback has its home program to call.
    ArrangeForCanvas(
        root, [&home] { home.FitIconsToCanvas(); }, false);
    (void)engine;
}

} // namespace game
