// The game scene's object tree, with the names the board and the frame look for.
#include "game/board/MainSceneProgram.h"
#include "game/board/PuzzleButtonClickProgram.h"
#include "game/layouts/LayoutKit.h"
#include "game/layouts/Layouts.h"
#include "game/play/MainAlertDialogProgram.h"
#include "game/state/CommonLib.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// Builds the part of the canvas the board works with. The objects are found later by name, so
// renaming one here breaks a lookup elsewhere; BuildMainScene itself requires PuzzleButton000.
void BuildBoardArea(SceneObject& canvas) {
    // Cells are placed from the left edge, rows centred on the canvas middle (y grows upwards).
    SceneObject& board = Node(canvas, "MainObjects2D", {{0, 0.5f}, {0, 0}, {1080, 1080}, {0, 0.5f}});
    SceneObject& area = Node(board, "AreaBackground", {{0, 0.5f}, {0, 0}, {1000, 1000}, {0, 0.5f}});
    // A backdrop is no click target: with raycasts off it cannot take a press meant for a cell
    // button.
    AddImage(area, "MainScene/area_background", {1, 1, 1, 0.55f}).raycastTarget = false;

    SceneObject& button = Node(board, "PuzzleButton000", {{0, 0.5f}, {0, 0}, {200, 200}, {0, 0.5f}});
    AddImage(button, "MainScene/button_frame");
    button.Add<platform::Button>();
    // Its gMainProgram and gButtonClickAudio are filled at the end of BuildMainScene, because
    // neither the board program nor the sound exists yet.
    button.Add<PuzzleButtonClickProgram>();
    // The 180-unit face sits centred in the 200-unit frame, so (200 - 180) / 2 = 10 units of frame
    // show on each side. The prompt below uses 60 and 54, which leaves 3.
    AddImage(Node(button, "Image", {{0.5f, 0.5f}, {0, 0}, {180, 180}}), "MainScene/button_face");

    SceneObject& prompt = Node(board, "PromptImage000", {{0, 0.5f}, {0, 0}, {60, 60}, {0, 0.5f}});
    AddImage(prompt, "MainScene/prompt_frame").raycastTarget = false;
    AddImage(Node(prompt, "Image", {{0.5f, 0.5f}, {0, 0}, {54, 54}}), "MainScene/prompt_face").raycastTarget =
        false;

    SceneObject& ring = Fill(board, "CircleRotateGroup");
    AddImage(Node(ring, "Circle_Outter", {{0, 0.5f}, {0, 0}, {200, 200}}), "MainScene/circle_outter")
        .raycastTarget = false;
    AddImage(Node(ring, "Circle_Inner", {{0, 0.5f}, {0, 0}, {200, 200}}), "MainScene/circle_inner")
        .raycastTarget = false;

    for (const char* name : {"BlueBall", "Explode2", "SummonMagicCircle3"}) {
        SceneObject& p = Node(canvas, name, {{0.5f, 0.5f}, {0, 0}, {900, 900}});
        auto& effect = p.Add<platform::ParticleEffect>();
        // The name is wrapped in std::string because == on two const char* would compare
        // addresses. The last colour is the fallback, so a name added to the list gets the
        // SummonMagicCircle3 colour unless it has its own case.
        effect.color = std::string(name) == "BlueBall"   ? Color{0.3f, 0.6f, 1, 0.9f}
                       : std::string(name) == "Explode2" ? Color{1, 0.7f, 0.2f, 0.9f}
                                                         : Color{1, 0.95f, 0.4f, 0.9f};
    }
}

} // namespace

// Works in a fixed order: canvas tree, sounds, programs, then wiring. The wiring looks objects up
// by name with Require, so each of them has to exist by then.
void BuildMainScene(platform::Engine& engine, SceneObject& root) {
    MakeMainCamera(root);
    SceneObject& canvas = Fill(root, "Canvas");
    // Read once per build of the scene: the texts below get a copy of the colour and do not follow
    // a later change of the flag.
    const Color textColor = CommonLib::gIsBackgroundDeep ? Color{1, 1, 1, 1} : Color{0.1f, 0.12f, 0.2f, 1};

    AddText(Node(canvas, "TitleText", {{0.5f, 1}, {0, -140}, {1000, 220}}), "", 80, textColor);
    AddText(Node(canvas, "TimerText", {{1, 1}, {-120, -80}, {200, 100}}), "", 56, textColor);
    MakeButton(canvas, "GamePauseObj", {{0, 1}, {110, -110}, {140, 140}}, "MainScene/pause_button", "");
    Node(canvas, "HeartGroup", {{0.5f, 1}, {0, -300}, {1080, 100}});
    AddText(Node(canvas, "WalkedStepsText", {{0.5f, 0.5f}, {0, 680}, {900, 90}}), "", 56, textColor);

    SceneObject& desc = Node(canvas, "DescTextAboveAreaBackground", {{0.5f, 0.5f}, {0, 545}, {1000, 170}});
    AddImage(desc, "", {1, 1, 0.85f, 0.92f}).raycastTarget = false;
    AddText(desc, "", 40, {0.1f, 0.1f, 0.3f, 1});

    BuildBoardArea(canvas);

    MakeButton(canvas, "PromptButton", {{0.5f, 0.5f}, {-220, -600}, {180, 180}}, "MainScene/prompt_button",
               "");
    MakeButton(canvas, "RefreshButton", {{0.5f, 0.5f}, {220, -600}, {180, 180}}, "MainScene/refresh_button",
               "");
    MakeButton(canvas, "ReplayOnButton", {{0.5f, 0.5f}, {0, -700}, {160, 160}}, "MainScene/replay_on", "");
    MakeButton(canvas, "ReplayPauseButton", {{0.5f, 0.5f}, {0, -700}, {160, 160}}, "MainScene/replay_pause",
               "");
    AddImage(Node(canvas, "ReplayFingerImage", {{0, 0.5f}, {0, 0}, {160, 160}, {0.2f, 0.9f}}),
             "MainScene/finger")
        .raycastTarget = false;

    SceneObject& finger = Fill(canvas, "FingerGroup");
    AddImage(Node(finger, "FingerArrow", {{0, 0.5f}, {0, 0}, {160, 160}, {0.2f, 0.9f}}),
             "MainScene/finger_arrow");
    // Uses the same position and size as DescTextAboveAreaBackground, so the two texts share one
    // place on the screen.
    SceneObject& fingerText = Node(finger, "FingerDescText", {{0.5f, 0.5f}, {0, 545}, {1000, 170}});
    AddImage(fingerText, "", {1, 1, 0.85f, 0.92f}).raycastTarget = false;
    AddText(fingerText, "", 46, {0.1f, 0.1f, 0.3f, 1});
    // Switching off the group hides the arrow and its text together, so the children need no flags
    // of their own.
    finger.SetActive(false);

    SceneObject& limit = MakeButton(canvas, "LimitDescButton", {{0.5f, 0.5f}, {0, 0}, {1000, 600}}, "", "",
                                    {1, 1, 0.9f, 0.95f});
    // The label is empty for now, but MakeButton must still have made its "Text" child, or
    // RequireChild finds nothing to colour.
    limit.RequireChild<platform::Text>("Text").color = {0.1f, 0.1f, 0.3f, 1};
    // Hidden from the start, yet its click handler is attached further down, so the lookup there
    // has to find inactive objects too.
    limit.SetActive(false);

    AddImage(Node(canvas, "SunLightImage", {{0.5f, 0.5f}, {0, 0}, {1400, 1400}}), "MainScene/sun_light")
        .raycastTarget = false;
    SceneObject& allRight = Node(canvas, "AllRightImage", {{0.5f, 0.5f}, {0, 0}, {600, 600}});
    AddImage(allRight, "MainScene/all_right").raycastTarget = false;
    // Being a child of AllRightImage, the caption appears and disappears with it.
    AddImage(Node(allRight, "PassImage", {{0.5f, 0}, {0, -80}, {600, 200}}), "MainScene/all_right_text_tw")
        .raycastTarget = false;
    AddImage(Node(canvas, "GameOver_Image", {{0.5f, 0.5f}, {0, 0}, {220, 220}}), "MainScene/game_over")
        .raycastTarget = false;

    BuildAlertDialog(canvas);

    // Each sound is a named child of the root, not of the canvas; the lookup of ButtonClickSound
    // below therefore starts at the root.
    for (const char* sound :
         {"ButtonClickSound", "ButtonMoveSound", "ButtonNonMoveSound", "ButtonSwitchSound", "PromptOnSound",
          "PromptOffSound", "RefreshSound", "GameSuccessSound", "GameErrorSound"})
        MakeSound(root, sound);

    // The dialog starts (and hides itself) before the controller builds the board.
    auto& dialog = root.AddChild("DialogProgramObj").Add<MainAlertDialogProgram>();
    auto& board = root.AddChild("MainSceneProgramObj").Add<MainSceneProgram>();
    // The dialog has to be added first, so its pointer to the board can be set only once the board
    // exists.
    dialog.gMainProgram = &board;

    platform::AudioSource* click = &root.Require<platform::AudioSource>("ButtonClickSound");
    auto& relay = canvas.Require<PuzzleButtonClickProgram>("PuzzleButton000");
    relay.gMainProgram = &board;
    relay.gButtonClickAudio = click;
    // The handlers outlive this function. Capturing the reference board refers to the component
    // itself, not to a local variable, so that component must stay at its address for as long as
    // the buttons can be clicked.
    canvas.Require<platform::Button>("RefreshButton").AddClick([&board] { board.ButtonRefreshDialog(); });
    canvas.Require<platform::Button>("PromptButton").AddClick([&board] { board.PromptProcess(); });
    canvas.Require<platform::Button>("GamePauseObj").AddClick([&board] { board.GamePauseProcess(); });
    canvas.Require<platform::Button>("LimitDescButton").AddClick([&board] { board.ProcessAfterLimitDesc(); });
    WireAlertDialog(canvas, dialog, click);
    (void)engine;
}

// Ties each scene name to its builder function. The string is the key, so a request for a scene
// has to spell it exactly as here.
void RegisterSceneLayouts(platform::Engine& engine) {
    engine.RegisterScene("MainScene", BuildMainScene);
    engine.RegisterScene("HomeScene", BuildHomeScene);
    engine.RegisterScene("SetupScene", BuildSetupScene);
    engine.RegisterScene("LevelTypeScene", BuildLevelTypeScene);
    engine.RegisterScene("LevelScene", BuildLevelScene);
    engine.RegisterScene("ScoreboardScene", BuildScoreboardScene);
}

} // namespace game
