// The game scene's object tree, with the names the board and the frame look for.
#include "game/scenekit/CanvasArrangement.h"
#include "game/scenekit/LayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/board/BoardHelpPage.h"
#include "game/scenes/board/FingerImageClickProgram.h"
#include "game/scenes/board/MainAlertDialogProgram.h"
#include "game/scenes/board/MainSceneArrangement.h"
#include "game/scenes/board/MainSceneProgram.h"
#include "game/scenes/board/PopInAnimationProgram.h"
#include "game/scenes/board/PuzzleButtonClickProgram.h"
#include "game/state/GameSession.h"
#include "game/ui/GUITextGradient.h"
#include "platform/engine/Engine.h"

#include <memory>

namespace game {

using namespace layout;
using platform::Color;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// The shape a colour face shows when symbol faces are on (hidden otherwise).
void AddSymbol(SceneObject& face) {
    // The symbol does not take touches, so it cannot block the button it lies on.
    SceneObject& symbol = Node(face, "Symbol", {{0.5f, 0.5f}, {0, 0}, {110, 110}});
    AddImage(symbol, "").raycastTarget = false;
    symbol.SetActive(false);
}

// Builds the board with one button and one prompt cell, then the choice rings and three particle
// effects. Button and prompt are anchored and pivoted at the left middle, so an anchored x is the
// distance from the board's left edge to the piece's left edge.
void BuildBoardArea(SceneObject& canvas) {
    // Cells are placed from the left edge, rows centred on the canvas middle (y grows upwards).
    SceneObject& board = Node(canvas, "MainObjects2D", {{0, 0.5f}, {0, 0}, {1080, 1080}, {0, 0.5f}});
    SceneObject& area = Node(board, "AreaBackground", {{0, 0.5f}, {0, 0}, {1000, 1000}, {0, 0.5f}});
    AddImage(area, "MainScene/area_background", {1, 1, 1, 0.55f}).raycastTarget = false;

    // BuildMainScene looks this button up by its name to bind the click handler, so the name must
    // match there.
    SceneObject& button = Node(board, "PuzzleButton000", {{0, 0.5f}, {0, 0}, {200, 200}, {0, 0.5f}});
    AddImage(button, "MainScene/button_frame");
    button.Add<platform::Button>();
    button.Add<PuzzleButtonClickProgram>();
    // The face is 180 wide in a frame of 200, which leaves a rim of 10 on each side.
    SceneObject& face = Node(button, "Image", {{0.5f, 0.5f}, {0, 0}, {180, 180}});
    AddImage(face, "MainScene/button_face");
    AddSymbol(face);

    SceneObject& prompt = Node(board, "PromptImage000", {{0, 0.5f}, {0, 0}, {60, 60}, {0, 0.5f}});
    AddImage(prompt, "MainScene/prompt_frame").raycastTarget = false;
    SceneObject& promptFace = Node(prompt, "Image", {{0.5f, 0.5f}, {0, 0}, {54, 54}});
    AddImage(promptFace, "MainScene/prompt_face").raycastTarget = false;
    AddSymbol(promptFace);

    // The group fills the board, so a position inside it means the same as a button's position on
    // the board.
    SceneObject& ring = Fill(board, "CircleRotateGroup");
    // The rings are not given the buttons' left-edge pivot. ShowFirstChoice therefore adds half a
    // button width when it places them over a cell.
    AddImage(Node(ring, "Circle_Outter", {{0, 0.5f}, {0, 0}, {200, 200}}), "MainScene/circle_outter")
        .raycastTarget = false;
    AddImage(Node(ring, "Circle_Inner", {{0, 0.5f}, {0, 0}, {200, 200}}), "MainScene/circle_inner")
        .raycastTarget = false;

    for (const char* name : {"BlueBall", "Explode2", "SummonMagicCircle3"}) {
        SceneObject& p = Node(canvas, name, {{0.5f, 0.5f}, {0, 0}, {900, 900}});
        auto& effect = p.Add<platform::ParticleEffect>();
        // The name is made a std::string because comparing the bare char pointers with == would
        // compare addresses, not letters.
        effect.color = std::string(name) == "BlueBall"   ? Color{0.3f, 0.6f, 1, 0.9f}
                       : std::string(name) == "Explode2" ? Color{1, 0.7f, 0.2f, 0.9f}
                                                         : Color{1, 0.95f, 0.4f, 0.9f};
    }
}

// The finger group stands at the point the finger touches, in the board's coordinates: the finger's tip,
// an arrow for the way the buttons go, and the text box (placed below the board when shown).
void BuildTutorial(SceneObject& canvas) {
    // The group has no size, so any anchor inside it falls on the same point, and the children's
    // positions are plain offsets from the touched spot.
    SceneObject& group = Node(canvas, "FingerGroup", {{0, 0.5f}, {0, 0}, {0, 0}, {0, 0.5f}});
    AddImage(Node(group, "FingerArrow", {{0.5f, 0.5f}, {-20, 215}, {150, 150}}), "MainScene/finger_arrow")
        .raycastTarget = false;
    SceneObject& background = Node(group, "FingerDescTextBg", {{0.5f, 0.5f}, {0, -400}, {680, 80}});
    AddImage(background, "", {1, 1, 0.85f, 0.94f}).raycastTarget = false;
    AddText(Fill(background, "FingerDescText"), "", 48, {0.1f, 0.1f, 0.3f, 1});
    // The pivot puts the fingertip on the group's point: 0.47 and 0.87 of 200 are 94 from the left
    // edge and 174 from the bottom, so 26 of the image stands above the point.
    SceneObject& finger = Node(group, "FingerImage", {{0.5f, 0.5f}, {0, 0}, {200, 200}, {0.47f, 0.87f}});
    AddImage(finger, "MainScene/finger");
    finger.Add<platform::Button>();
    finger.Add<FingerImageClickProgram>();

    // The step-counter panel sits under the counter; its finger points up at it.
    SceneObject& limit = MakeButton(canvas, "LimitDescButton", {{0.5f, 0.5f}, {0, 380}, {940, 300}}, "", "",
                                    {1, 1, 0.9f, 0.96f});
    // MakeButton supplies the child called Text. It is restyled here because this button serves as
    // a text panel.
    auto& text = limit.RequireChild<platform::Text>("Text");
    text.color = {0.1f, 0.1f, 0.3f, 1};
    text.fontSize = 50;
    // A negative size on a stretched child is a margin: 20 on each side, leaving 900 by 260 for
    // the text in the 940 by 300 panel.
    limit.RequireChild("Text").SetSize({-40, -40});
    limit.Add<platform::Animator>();
    limit.Add<PopInAnimationProgram>();
    // Anchored to the panel's top edge, the tip lands at 380 + 150 + 120 = 650 above the canvas
    // middle, inside the step counter, which is centred at 680 and 90 high.
    SceneObject& limitFinger =
        Node(limit, "FingerImage", {{0.5f, 1}, {150, 120}, {180, 180}, {0.47f, 0.87f}});
    AddImage(limitFinger, "MainScene/finger");
    limitFinger.Add<platform::Button>();
    limitFinger.Add<FingerImageClickProgram>();
}

} // namespace

// Works in three stages: the nodes, then the dialog and board programs, then the wiring. The
// wiring finds nodes by name or path, so renaming a node means changing its lookup too. The
// callbacks hold plain references and pointers to components under the same root, which must live
// as long as the buttons do.
void BuildMainScene(platform::Engine& engine, SceneObject& root) {
    MakeMainCamera(engine, root);
    // The board's frame: one reference width wide whatever the window's shape, so that the board is
    // sized as built; MainSceneArrangement places and scales it.
    SceneObject& canvas =
        Node(root, "Canvas", {{0.5f, 0.5f}, {0, 0}, {engine.ReferenceCanvasSize().x, engine.CanvasSize().y}});
    // Light text goes on a deep background and dark text on a light one. The title's gradient
    // below follows the same flag.
    const Color textColor =
        Session(engine).current.gIsBackgroundDeep ? Color{1, 1, 1, 1} : Color{0.1f, 0.12f, 0.2f, 1};

    // Narrow enough to leave the top corners to their buttons.
    SceneObject& title = Node(canvas, "TitleText", {{0.5f, 1}, {0, -140}, {680, 220}});
    AddText(title, "", 84, textColor);
    auto& gradient = title.Add<GUITextGradient>();
    if (Session(engine).current.gIsBackgroundDeep) {
        // The gradient's channels run from 0 to 255, unlike platform::Color, whose channels run
        // from 0 to 1.
        gradient.topColor = {255, 255, 255, 255};
        gradient.bottomColor = {255, 208, 96, 255};
    } else {
        gradient.topColor = {40, 96, 210, 255};
        gradient.bottomColor = {14, 22, 92, 255};
    }
    AddText(Node(canvas, "TimerText", {{1, 1}, {-120, -80}, {200, 100}}), "", 56, textColor);
    MakeButton(canvas, "GamePauseObj", {{0, 1}, {110, -110}, {140, 140}}, "MainScene/pause_button", "");
    // The pause stays hidden, so its corner holds the way back to the level list for a mouse player.
    MakeButton(canvas, "BoardBackButton", {{0, 1}, {110, -110}, {140, 140}}, "ScoreboardScene/level_button",
               "");
    // Created without children here; it only reserves a place under the title.
    Node(canvas, "HeartGroup", {{0.5f, 1}, {0, -300}, {1080, 100}});
    AddText(Node(canvas, "WalkedStepsText", {{0.5f, 0.5f}, {0, 680}, {900, 90}}), "", 56, textColor);

    // As built, this box covers 460 to 630 above the middle and so stays just below the step
    // counter, which starts at 635. SetInstruction fills it and accepts the text on this node or
    // on a child called Text.
    SceneObject& desc = Node(canvas, "DescTextAboveAreaBackground", {{0.5f, 0.5f}, {0, 545}, {1000, 170}});
    AddImage(desc, "", {1, 1, 0.85f, 0.92f}).raycastTarget = false;
    AddText(desc, "", 40, {0.1f, 0.1f, 0.3f, 1});

    BuildBoardArea(canvas);

    MakeButton(canvas, "PromptButton", {{0.5f, 0.5f}, {-220, -600}, {180, 180}}, "MainScene/prompt_button",
               "");
    MakeButton(canvas, "RefreshButton", {{0.5f, 0.5f}, {220, -600}, {180, 180}}, "MainScene/refresh_button",
               "");
    // The two replay buttons stand on the same spot, so they are meant to be shown one at a time.
    MakeButton(canvas, "ReplayOnButton", {{0.5f, 0.5f}, {0, -700}, {160, 160}}, "MainScene/replay_on", "");
    MakeButton(canvas, "ReplayPauseButton", {{0.5f, 0.5f}, {0, -700}, {160, 160}}, "MainScene/replay_pause",
               "");
    // The pivot at 0.2 and 0.9 of 160 lies 32 from the left and 16 below the top, so positions
    // refer to that point near the upper left corner, not to the image's middle.
    AddImage(Node(canvas, "ReplayFingerImage", {{0, 0.5f}, {0, 0}, {160, 160}, {0.2f, 0.9f}}),
             "MainScene/finger")
        .raycastTarget = false;

    BuildTutorial(canvas);
    // Where the tutorial's text box stands when the layout has room beside the board (shown then).
    Node(canvas, "FingerTextPlace", {{0.5f, 0.5f}, {0, 0}, {680, 320}}).SetActive(false);

    // This picture and the result images after it take no touches, so a press on them reaches
    // whatever lies beneath.
    AddImage(Node(canvas, "SunLightImage", {{0.5f, 0.5f}, {0, 0}, {1400, 1400}}), "MainScene/sun_light")
        .raycastTarget = false;
    SceneObject& allRight = Node(canvas, "AllRightImage", {{0.5f, 0.5f}, {0, 0}, {600, 600}});
    AddImage(allRight, "MainScene/all_right").raycastTarget = false;
    AddImage(Node(allRight, "PassImage", {{0.5f, 0}, {0, -80}, {600, 200}}), "MainScene/all_right_text_tw")
        .raycastTarget = false;
    AddImage(Node(canvas, "GameOver_Image", {{0.5f, 0.5f}, {0, 0}, {220, 220}}), "MainScene/game_over")
        .raycastTarget = false;

    // Shown where the replay buttons stood once a replay ends; above the success show.
    SceneObject& replayEnd = Node(canvas, "ReplayEndGroup", {{0.5f, 0.5f}, {0, -700}, {1000, 160}});
    // Two buttons of 440 at -240 and 240 leave a gap of 40 between them and 40 at each end of the
    // group's 1000.
    MakeButton(replayEnd, "ReplayListButton", {{0.5f, 0.5f}, {-240, 0}, {440, 140}},
               "Sprite/dialog_button_yes", "");
    MakeButton(replayEnd, "ReplayNextButton", {{0.5f, 0.5f}, {240, 0}, {440, 140}},
               "Sprite/dialog_button_yes", "");

    // Only the dialog's nodes are made here. WireAlertDialog needs the dialog program and the
    // click sound, so it follows once both exist.
    BuildAlertDialog(canvas);

    // The sounds hang on the root, not on the canvas, and are found by these names, as the click
    // sound is below.
    for (const char* sound :
         {"ButtonClickSound", "ButtonMoveSound", "ButtonNonMoveSound", "ButtonSwitchSound", "PromptOnSound",
          "PromptOffSound", "RefreshSound", "GameSuccessSound", "GameErrorSound"})
        MakeSound(root, sound);

    // The dialog starts (and hides itself) before the controller builds the board.
    auto& dialog = root.AddChild("DialogProgramObj").Add<MainAlertDialogProgram>();
    auto& board = root.AddChild("MainSceneProgramObj").Add<MainSceneProgram>();
    // The dialog is created first and cannot be given the board at that time, so the link is set
    // afterwards.
    dialog.gMainProgram = &board;

    platform::AudioSource* click = &root.Require<platform::AudioSource>("ButtonClickSound");
    canvas.Require<PuzzleButtonClickProgram>("PuzzleButton000").Bind(board, click);
    // board is itself a reference, so capturing it by reference binds to the program object and
    // stays valid after this function returns.
    canvas.Require<platform::Button>("RefreshButton").AddClick([&board] { board.ButtonRefreshDialog(); });
    canvas.Require<platform::Button>("PromptButton").AddClick([&board] { board.PromptProcess(); });
    canvas.Require<platform::Button>("GamePauseObj").AddClick([&board] { board.GamePauseProcess(); });
    // click is a local pointer variable, so it must be captured by value; a reference to it would
    // dangle once the function ends.
    canvas.Require<platform::Button>("BoardBackButton").AddClick([&board, click] {
        board.LeaveBoard(click);
    });
    // The pause button passes 0 and the button that resumes passes 1.
    canvas.Require<platform::Button>("ReplayPauseButton").AddClick([&board] {
        board.ReplayStatusProcess(0);
    });
    canvas.Require<platform::Button>("ReplayOnButton").AddClick([&board] { board.ReplayStatusProcess(1); });
    canvas.Require<platform::Button>("ReplayEndGroup/ReplayListButton").AddClick([&board, click] {
        board.LeaveBoard(click);
    });
    canvas.Require<platform::Button>("ReplayEndGroup/ReplayNextButton").AddClick([&board, click] {
        board.PlayNextLevel(click);
    });
    // Both fingers share one program class. The type string, copied into each callback, tells
    // ClickProcess which one was pressed: "move" on the board, "limit_desc" on the panel.
    for (const char* path : {"FingerGroup/FingerImage", "LimitDescButton/FingerImage"}) {
        auto& finger = canvas.Require<FingerImageClickProgram>(path);
        finger.Bind(board, click);
        const std::string type = std::string(path) == "FingerGroup/FingerImage" ? "move" : "limit_desc";
        canvas.Require<platform::Button>(path).AddClick([&finger, type] { finger.ClickProcess(type); });
    }
    // A touch anywhere on the step-counter panel dismisses it too.
    canvas.Require<platform::Button>("LimitDescButton").AddClick([&board] { board.ProcessAfterLimitDesc(); });
    WireAlertDialog(Session(engine), canvas, dialog, click);
    BuildBoardHelpPage(engine, root, canvas, board, click);
    // The callback's copy of the shared pointer keeps the arrangement alive after this function
    // returns, for as long as the callback itself is kept.
    auto arrangement = std::make_shared<MainSceneArrangement>(engine, canvas, board);
    ArrangeForCanvas(root, [arrangement] { arrangement->Arrange(); });
}

// Ties each scene name to the function that builds its tree. The strings are the keys, so code
// that opens a scene has to use the same spelling.
void RegisterSceneLayouts(platform::Engine& engine) {
    engine.RegisterScene("MainScene", BuildMainScene);
    engine.RegisterScene("HomeScene", BuildHomeScene);
    engine.RegisterScene("SetupScene", BuildSetupScene);
    engine.RegisterScene("LevelTypeScene", BuildLevelTypeScene);
    engine.RegisterScene("LevelScene", BuildLevelScene);
    engine.RegisterScene("ScoreboardScene", BuildScoreboardScene);
}

} // namespace game
