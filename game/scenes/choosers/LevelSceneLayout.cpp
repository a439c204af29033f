// The level chooser's object tree.
#include "game/scenekit/CanvasArrangement.h"
#include "game/scenekit/MenuLayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/UnlockFlowSettings.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::SceneObject;

// Builds a single template tile, which LevelSceneProgram clones for each level and then destroys.
// The object names given here are the paths that its Find and Require calls use, so a rename has
// to be made on both sides.
void BuildLevelScene(platform::Engine& engine, SceneObject& root) {
    const ChooserFrame frame = MakeChooserFrame(engine, root, "ScoreboardScene/level_button");
    SceneObject& canvas = frame.canvas;
    MakeProgressBar(canvas, "TotalLevelCount", -310, 820);
    MakeProgressBar(canvas, "TypeLevelCount", -440, 820);

    SceneObject& content = MakeScrollGrid(canvas, "Scroll View",
                                          {{0.5f, 0}, {0, 40}, {1080, 1380}, {0.5f, 0}}, {230, 300}, {0, 30});
    // The name carries no number, so LevelId gives -1 until InitialView renames the clone.
    SceneObject& tile = Node(content, "LevelGroupOriginal", {{0, 1}, {0, 0}, {230, 300}});
    AddImage(tile, "Sprite/dialog_panel");
    tile.Add<platform::Button>();
    // The stored picture is 150 x 132; shown a third larger, in the same proportions.
    AddImage(Node(tile, "Image", {{0.5f, 0.5f}, {0, 40}, {200, 176}}), "LevelScene/level_tile")
        .raycastTarget = false;
    AddText(Node(tile, "Text", {{0.5f, 0.5f}, {0, -82}, {220, 54}}), "", 44, {0.1f, 0.12f, 0.2f, 1});
    AddText(Node(tile, "Score", {{0.5f, 0.5f}, {0, -122}, {220, 40}}), "", 30, {0.2f, 0.3f, 0.5f, 1});
    // This object's active state is also the lock state of the tile: InitialView sets it and
    // OpenLevel reads it.
    AddImage(Node(tile, "Lock", {{0.5f, 0.5f}, {0, 40}, {120, 120}}), "LevelScene/lock").raycastTarget =
        false;
    // Neither small button gets a click handler here; InitialView binds both on each clone.
    SceneObject& replay =
        MakeButton(tile, "ReplayImage", {{0.5f, 0.5f}, {74, -14}, {74, 74}}, "LevelScene/replay", "");
    SceneObject& detail = MakeButton(tile, "LeaderboardDetailButton", {{1, 1}, {-32, -32}, {50, 50}},
                                     "LevelScene/Aqua_Good", "");
    (void)replay;

    BuildAlertDialog(canvas);
    platform::AudioSource& click = MakeSound(root, "ButtonClickSound");
    platform::AudioSource& lockSound = MakeSound(root, "LockClickSound");
    lockSound.clipKey = "Sound/ButtonNonMoveSound";

    auto& dialog = root.AddChild("DialogProgramObj").Add<LevelAlertDialogProgram>();
    auto& scene = root.AddChild("LevelSceneProgramObj").Add<LevelSceneProgram>();
    // LevelSceneProgram::Start looks at this id to decide whether to set up the rewarded video, so
    // it has to be in place before then.
    scene.adsRewardUnitIdForAgainUnlock = Session(engine).unlockFlow.gAdsRewardUnitIdForAgainUnlock;
    dialog.gMainProgram = &scene;
    // The click programs sit on the template with their pointers already set, because Clone copies
    // those pointers; all tiles thus share one dialog, one scene program and the same two sounds.
    auto& tileClick = tile.Add<LevelGroupClickProgram>();
    tileClick.gDialogProgram = &dialog;
    tileClick.gButtonClickAudio = &click;
    tileClick.gLockClickAudio = &lockSound;
    tileClick.gMainProgram = &scene;
    detail.Add<LevelLeaderboardDetailClickProgram>().gMainProgram = &scene;

    // The handlers hold references to components under root and own nothing, so they are valid
    // only while that tree lives.
    frame.back.Get<platform::Button>()->AddClick([&scene, &click] { scene.ReturnToPreviousScene(&click); });
    frame.leaderboard.Get<platform::Button>()->AddClick([&scene] { scene.SubmitScoreAndShowLeaderboard(); });
    WireAlertDialog(Session(engine), canvas, dialog, &click);
    ArrangeForCanvas(
        root, [&scene] { scene.LayOutTiles(); }, false);
}

} // namespace game
