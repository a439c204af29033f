// The settings scene's object tree: a caption and a control per row, and the OK button.
#include "game/scenekit/LayoutKit.h"
#include "game/scenes/Layouts.h"
#include "game/scenes/setup/SetupSceneProgram.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace layout;
using platform::SceneObject;
using platform::TextAnchor;

void BuildSetupScene(platform::Engine& engine, SceneObject& root) {
    MakeMainCamera(engine, root);
    SceneObject& canvas = Fill(root, "Canvas");
    const platform::Color ink{0.10f, 0.12f, 0.22f, 1};
    AddText(Node(canvas, "Title", {{0.5f, 1}, {0, -180}, {900, 160}}), "", 96, ink);

    // A plate behind the rows keeps the captions readable on every background.
    AddImage(Node(canvas, "Card", {{0.5f, 1}, {0, -865}, {1000, 1300}}), "Sprite/card_plate", {1, 1, 1, 0.6f})
        .raycastTarget = false;
    // Rows from the top: the caption on the left, its control on the right; the faces' shapes last,
    // a toggle with a line that says what it does.
    const char* captions[] = {"SoundToggleLabel", "BackgroundMusicTitle", "BackgroundTitle",
                              "InputButtonTitle", "TopEffectTitle",       "LanguageTitle",
                              "SymbolToggleLabel"};
    const char* controls[] = {"SoundToggle",         "BackgroundMusicDropdown", "BackgroundDropdown",
                              "InputButtonDropdown", "TopEffectDropdown",       "LanguageDropdown",
                              "SymbolToggle"};
    for (int row = 0; row < 7; ++row) {
        const float y = -340.0f - 175.0f * static_cast<float>(row);
        AddText(Node(canvas, captions[row], {{0.5f, 1}, {-330, y}, {300, 160}}), "", 54, ink,
                TextAnchor::MiddleRight);
        if (row == 0 || row == 6)
            MakeToggle(canvas, controls[row], {{0.5f, 1}, {-85, y}, {130, 130}});
        else
            MakeDropdown(canvas, controls[row], {{0.5f, 1}, {150, y}, {600, 130}});
    }
    AddText(Node(canvas, "SymbolToggleNote", {{0.5f, 1}, {215, -340.0f - 175.0f * 6}, {430, 160}}), "", 42,
            ink, TextAnchor::MiddleLeft);
    MakeButton(canvas, "OkButton", {{0.5f, 0}, {0, 300}, {420, 150}}, "Sprite/dialog_button_yes", "OK");

    MakeSound(root, "ButtonClickSound");
    MakeSound(root, "ReturnSound");
    auto& setup = root.AddChild("SetupSceneProgramObj").Add<SetupSceneProgram>();

    canvas.Require<platform::Button>("OkButton").AddClick([&setup] { setup.OkButtonProcess(1); });
    auto changed = [&canvas](const char* name, std::function<void()> f) {
        canvas.Require<platform::Dropdown>(name).onValueChanged.push_back([f](int) { f(); });
    };
    changed("BackgroundMusicDropdown", [&setup] { setup.MusicDropdownValueChanged(); });
    changed("BackgroundDropdown", [&setup] { setup.BackgroundDropdownValueChanged(); });
    changed("InputButtonDropdown", [&setup] { setup.InputButtonDropdownValueChanged(); });
    changed("TopEffectDropdown", [&setup] { setup.TopEffectDropdownValueChanged(); });
    changed("LanguageDropdown", [&setup] { setup.LanguageDropdownValueChanged(); });
    (void)engine;
}

} // namespace game
