// The level-type chooser's object tree.
#include "game/scenekit/CanvasArrangement.h"
#include "game/scenekit/MenuLayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/choosers/LevelTypeSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::SceneObject;

// Builds a single tile, the template that LevelTypeSceneProgram::InitialView copies once per level
// type and then destroys. The programs find the objects here by name ("Lock", "Score", "Text",
// "DialogProgramObj"), so a renamed node must be renamed in the lookups too.
void BuildLevelTypeScene(platform::Engine& engine, SceneObject& root) {
    const ChooserFrame frame = MakeChooserFrame(engine, root, "ScoreboardScene/home_button");
    SceneObject& canvas = frame.canvas;
    MakeProgressBar(canvas, "TotalLevelCount", -330, 820);

    // The grid's cell size equals the template tile's own size, 460 by 560; change both together.
    SceneObject& content = MakeScrollGrid(canvas, "Scroll View",
                                          {{0.5f, 0}, {0, 60}, {1080, 1440}, {0.5f, 0}}, {460, 560}, {0, 50});
    content.Get<platform::GridLayout>()->centerOnlyRow = true; // the four types in one row of a wide canvas
    SceneObject& tile = Node(content, "LevelTypeGroupOriginal", {{0, 1}, {0, 0}, {460, 560}});
    AddImage(tile, "Sprite/dialog_panel");
    tile.Add<platform::Button>();
    AddImage(Node(tile, "Image", {{0.5f, 0.5f}, {0, 60}, {320, 320}}), "LevelScene/game_type_normal")
        .raycastTarget = false;
    AddText(Node(tile, "Text", {{0.5f, 0.5f}, {0, -165}, {430, 80}}), "", 54, {0.1f, 0.12f, 0.2f, 1});
    AddText(Node(tile, "Score", {{0.5f, 0.5f}, {0, -225}, {430, 50}}), "", 36, {0.2f, 0.3f, 0.5f, 1});
    AddImage(Node(tile, "Lock", {{0.5f, 0.5f}, {0, 60}, {190, 190}}), "LevelScene/lock").raycastTarget =
        false;
    SceneObject& detail = MakeButton(tile, "LeaderboardDetailButton", {{1, 1}, {-60, -60}, {80, 80}},
                                     "LevelScene/Aqua_Good", "");

    BuildAlertDialog(canvas);
    platform::AudioSource& click = MakeSound(root, "ButtonClickSound");
    platform::AudioSource& lockSound = MakeSound(root, "LockClickSound");
    lockSound.clipKey = "Sound/ButtonNonMoveSound";

    // The dialog and the scene point at each other, so both must exist before either is wired.
    auto& dialog = root.AddChild("DialogProgramObj").Add<LevelTypeAlertDialogProgram>();
    auto& scene = root.AddChild("LevelTypeSceneProgramObj").Add<LevelTypeSceneProgram>();
    dialog.gMainProgram = &scene;
    // The wiring is done on the template because Clone copies the program with its pointers, so
    // the tiles share one dialog and the same two sounds. The touch itself is bound later, on each
    // copy, since its handler needs that copy's program.
    auto& tileClick = tile.Add<LevelTypeGroupClickProgram>();
    tileClick.gDialogProgram = &dialog;
    tileClick.gButtonClickAudio = &click;
    tileClick.gLockClickAudio = &lockSound;
    detail.Add<LevelTypeLeaderboardDetailClickProgram>().gMainProgram = &scene;

    // The handlers refer to the programs and the sound in the object tree, not to locals of this
    // function, so they stay usable after it returns while the tree keeps those objects.
    frame.back.Get<platform::Button>()->AddClick([&scene, &click] { scene.ReturnToPreviousScene(&click); });
    frame.leaderboard.Get<platform::Button>()->AddClick([&scene] { scene.SubmitScoreAndShowLeaderboard(); });
    WireAlertDialog(Session(engine), canvas, dialog, &click);
    ArrangeForCanvas(
        root, [&scene] { scene.LayOutTiles(); }, false);
}

} // namespace game
