// The scoreboard's object tree.
#include "game/scenekit/CanvasArrangement.h"
#include "game/scenekit/MenuLayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/scoreboard/ScoreboardSceneProgram.h"
#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::Color;
using platform::SceneObject;

namespace {

// The label under a button, on a plate that keeps it readable over pictures and bright gradient ends
// (the controller turns the text white on dark themes).
void MakeButtonLabel(const GameSession& session, SceneObject& button, const std::string& label) {
    // The label is found by this name from the scene program, so it must be the same string there
    // and here.
    SceneObject& o = Node(button, label, {{0.5f, 0}, {0, 36}, {300, 64}});
    // The plate is only decoration; with raycastTarget off it does not catch touches itself.
    AddImage(o, "HomeScene/caption_plate",
             session.current.gIsBackgroundDeep ? Color{0, 0, 0, 0.5f} : Color{1, 1, 1, 0.65f})
        .raycastTarget = false;
    // The text sits on the same object as the plate and starts empty; SetLabel fills it in.
    AddText(o, "", 42, {0.1f, 0.12f, 0.2f, 1});
}

// One button of the row: its icon "Image" and its label "<name without Image>DescText" below.
SceneObject& MakeIconButton(const GameSession& session, SceneObject& content, const std::string& name,
                            const std::string& label, const std::string& iconKey) {
    // The button component sits on the outer node and the picture on a child that must be called
    // "Image", because SetSceneIconImage looks for that child to swap the sprite for another skin.
    SceneObject& button = Node(content, name, {{0, 1}, {0, 0}, {220, 290}});
    button.Add<platform::Button>();
    AddImage(Node(button, "Image", {{0.5f, 1}, {0, -110}, {200, 200}}), iconKey);
    MakeButtonLabel(session, button, label);
    return button;
}

// A celebration: emitters spread over an area, each a burst of its own colour, size and pace.
void MakeCelebration(SceneObject& canvas, const std::string& name, bool fireworks) {
    SceneObject& group = Node(canvas, name, {{0.5f, 0.5f}, {0, 250}, {1080, 1080}});
    // x and y are offsets from the centre of the group and size is the side of a square emitter.
    // Both tables share this unnamed type, so a new field has to be filled in both.
    const struct {
        float x, y, size;
        Color color;
        double duration;
    } fireworkBursts[] =
        {
            {-300, 300, 620, {1, 0.35f, 0.3f, 1}, 1.4},  {280, 360, 560, {0.35f, 0.8f, 1, 1}, 1.6},
            {0, 80, 720, {1, 0.85f, 0.25f, 1}, 1.8},     {-250, -220, 500, {0.6f, 1, 0.4f, 1}, 1.5},
            {300, -180, 540, {1, 0.45f, 0.95f, 1}, 1.7}, {0, 420, 420, {1, 1, 1, 1}, 1.2},
        },
      fairydust[] = {
          {0, 0, 900, {1, 0.92f, 0.45f, 0.95f}, 2.6},  {-200, 150, 520, {1, 1, 0.8f, 0.9f}, 2.2},
          {220, 120, 480, {1, 0.8f, 0.3f, 0.9f}, 2.4}, {-120, -200, 420, {1, 0.95f, 0.6f, 0.9f}, 2.0},
          {160, -160, 380, {1, 1, 1, 0.85f}, 1.8},
      };
    // The tables have different lengths (6 and 5) and so different array types; copying each into
    // a vector gives the conditional one common type. The reference keeps the temporary vector
    // alive to the end of the function.
    const auto& bursts = fireworks ? std::vector(std::begin(fireworkBursts), std::end(fireworkBursts))
                                   : std::vector(std::begin(fairydust), std::end(fairydust));
    int index = 0;
    for (const auto& b : bursts) {
        SceneObject& emitter =
            Node(group, "Emitter" + std::to_string(index++), {{0.5f, 0.5f}, {b.x, b.y}, {b.size, b.size}});
        // The emitter is only set up here; PlayCelebration starts it later.
        auto& particles = emitter.Add<platform::ParticleEffect>();
        particles.color = b.color;
        particles.duration = b.duration;
        // Fairydust emitters keep the default sprite and spark count of ParticleEffect.
        if (fireworks) {
            // Bursts of many bright sparks, so that they read as fireworks on light backgrounds too.
            particles.spriteKey = "Sprite/particle_sparkle";
            particles.sparkCount = 40;
        }
    }
}

} // namespace

// Builds the objects first, then the two programs, then the clicks that need both. The object
// names are a contract: ScoreboardSceneProgram and ShowFewestSteps find their objects by these
// strings, so a name changed here must be changed there too.
void BuildScoreboardScene(platform::Engine& engine, SceneObject& root) {
    MakeMainCamera(engine, root);
    SceneObject& canvas = Fill(root, "Canvas");
    // First, so that the celebration plays behind the score, the lines and the buttons.
    MakeCelebration(canvas, "Liberate_05 Fairydust", false);
    // Both celebrations are built for every visit; PartileProcess switches off the one not chosen,
    // or both after a failed game.
    MakeCelebration(canvas, "Fireworks", true);

    SceneObject& starBar = Node(canvas, "star_info_bar", {{0.5f, 1}, {0, -120}, {520, 114}});
    AddImage(starBar, "ScoreboardScene/star_info_bar");
    starBar.Add<platform::Button>();
    AddText(Node(starBar, "star_num", {{0.5f, 0.5f}, {40, 0}, {380, 90}}), "", 60, {1, 1, 1, 1});

    // The score and the best line keep their hues on every theme, light on dark ones, deep on light ones.
    const bool deep = Session(engine).current.gIsBackgroundDeep;
    // The program writes this text and "TopScore" directly and not through SetLabel, so the hues
    // chosen here also stay on dark themes.
    AddText(Node(canvas, "CurrentScore", {{0.5f, 1}, {0, -420}, {900, 320}}), "", 240,
            deep ? Color{1, 0.7f, 0.3f, 1} : Color{0.66f, 0.24f, 0, 1});
    AddText(Node(canvas, "TopScore", {{0.5f, 1}, {0, -640}, {900, 110}}), "", 76,
            deep ? Color{1, 0.7f, 0.7f, 1} : Color{0.75f, 0.12f, 0.12f, 1});
    // This dark colour suits light themes; SetLabel turns it white on dark ones when it writes the
    // line.
    AddText(Node(canvas, "NextLevelConditionText", {{0.5f, 1}, {0, -830}, {1000, 240}}), "", 46,
            {0.1f, 0.12f, 0.2f, 1});
    // ShowFewestSteps fills this line or hides it, and whitens it on dark themes.
    AddText(Node(canvas, "FewestStepsText", {{0.5f, 1}, {0, -1010}, {1000, 90}}), "", 46,
            {0.1f, 0.12f, 0.2f, 1});

    // The cell size {220, 290} equals the size of the button nodes below, so a change to one
    // belongs in the other.
    SceneObject& content = MakeScrollGrid(canvas, "Scroll View for Buttons",
                                          {{0.5f, 0}, {0, 80}, {1080, 720}, {0.5f, 0}}, {220, 290}, {0, 40});
    content.Get<platform::GridLayout>()->centerLastRow = true; // a button alone below sits in the middle
    SceneObject& retry = MakeIconButton(Session(engine), content, "RetryImage", "RetryDescText",
                                        "ScoreboardScene/retry_button");
    SceneObject& back =
        MakeIconButton(Session(engine), content, "BackImage", "BackDescText", "ScoreboardScene/level_button");
    SceneObject& next =
        MakeIconButton(Session(engine), content, "NextImage", "NextDescText", "ScoreboardScene/next_button");
    // Built by hand and not by MakeIconButton because the rays must be added before the icon to
    // lie behind it. At 320 against 200 they reach 60 units beyond the icon on each side.
    SceneObject& reward = Node(content, "RewardImage", {{0, 1}, {0, 0}, {220, 290}});
    reward.Add<platform::Button>();
    AddImage(Node(reward, "RewardSunLightImage", {{0.5f, 1}, {0, -110}, {320, 320}}), "MainScene/sun_light",
             {1, 1, 1, 0.8f})
        .raycastTarget = false;
    AddImage(Node(reward, "Image", {{0.5f, 1}, {0, -110}, {200, 200}}), "ScoreboardScene/filmklappe");
    MakeButtonLabel(Session(engine), reward, "RewardDescText");
    // Every button is built in every case; InitialView hides those that do not apply to this game.
    SceneObject& leaderboard = MakeIconButton(Session(engine), content, "LeaderboardImage",
                                              "LeaderboardDescText", "ScoreboardScene/leaderboard_button");

    BuildAlertDialog(canvas);
    platform::AudioSource& click = MakeSound(root, "ButtonClickSound");
    MakeSound(root, "LaserSound");

    auto& dialog = root.AddChild("DialogProgramObj").Add<ScoreboardAlertDialogProgram>();
    // The click handlers below keep a reference to this component itself, not to the local name,
    // so they stay valid after this function returns for as long as the object tree holds it.
    auto& scene = root.AddChild("ScoreboardSceneProgramObj").Add<ScoreboardSceneProgram>();
    dialog.gMainProgram = &scene;

    back.Get<platform::Button>()->AddClick([&scene] { scene.HomeOrBackGotoProcess(); });
    retry.Get<platform::Button>()->AddClick([&scene] { scene.RetryProcess(); });
    next.Get<platform::Button>()->AddClick([&scene] { scene.NextLevelProcess(); });
    // Type 0 is the star video, the one type for which ShowAdmobRewardAds passes on an ad unit.
    reward.Get<platform::Button>()->AddClick([&scene] { scene.ShowAdmobRewardAdsProcess(0); });
    leaderboard.Get<platform::Button>()->AddClick([&scene] { scene.ShowLeaderboardProcess(); });
    starBar.Get<platform::Button>()->AddClick([&scene] { scene.StarInfoBarHelp(); });
    WireAlertDialog(Session(engine), canvas, dialog, &click);
    // The row of buttons depends on the width of the canvas, so its fitting is handed over as a
    // callback besides the call in InitialView.
    ArrangeForCanvas(
        root, [&scene] { scene.FitButtonsToCanvas(); }, false);
}

} // namespace game
