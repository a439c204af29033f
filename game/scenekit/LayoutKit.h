#pragma once
// Small builders for scene layouts: objects with a rect, an image, a text or a button in one line.

#include "platform/engine/Components.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"

#include <string>

namespace game {

class GameSession;
class DialogBaseProgram;
} // namespace game

namespace game::layout {

struct Place {
    platform::Vec2 anchor{0.5f, 0.5f};
    platform::Vec2 position{};
    platform::Vec2 size{100, 100};
    platform::Vec2 pivot{0.5f, 0.5f};
};

platform::SceneObject& Node(platform::SceneObject& parent, const std::string& name, const Place& place);
// Stretches over the whole parent.
platform::SceneObject& Fill(platform::SceneObject& parent, const std::string& name);
platform::Image& AddImage(platform::SceneObject& o, const std::string& spriteKey,
                          platform::Color color = {1, 1, 1, 1});
platform::Text& AddText(platform::SceneObject& o, const std::string& text, int fontSize,
                        platform::Color color,
                        platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
// A button with a background image and a caption child "Text".
platform::SceneObject& MakeButton(platform::SceneObject& parent, const std::string& name, const Place& place,
                                  const std::string& spriteKey, const std::string& caption,
                                  platform::Color color = {1, 1, 1, 1});
platform::AudioSource& MakeSound(platform::SceneObject& parent, const std::string& name);

// The scene dialog: "Panel" and "AlertDialog" with "Ribbon/Text", "Text", "Button_OK", "Button_Yes",
// "Button_No" and "LoadImage", under `canvas`. Returns the dialog body.
platform::SceneObject& BuildAlertDialog(platform::SceneObject& canvas);

// The one way a scene wires its dialog: the dialog finds its panel and body under `canvas` (where
// BuildAlertDialog put them), OK, Yes and No call its handlers with the scene's click sound, and the
// Yes and No captions are in the current language.
void WireAlertDialog(GameSession& session, platform::SceneObject& canvas, DialogBaseProgram& dialog,
                     platform::AudioSource* pButtonClickAudio);

// The camera every scene draws its background with. The theme is chosen here, before the scene's
// texts are built, so they take the colour that stands out on it (session.current.gIsBackgroundDeep): build
// the camera first.
platform::SceneObject& MakeMainCamera(platform::Engine& pEngine, platform::SceneObject& root);

} // namespace game::layout

namespace game::layout {

// A check box: "Background" with "Background/Checkmark", driven by a platform::Toggle.
platform::SceneObject& MakeToggle(platform::SceneObject& parent, const std::string& name, const Place& place);
// A drop-down list with "Label", "Image", "Arrow" and its hidden "Template" (see platform::Dropdown).
platform::SceneObject& MakeDropdown(platform::SceneObject& parent, const std::string& name,
                                    const Place& place);

} // namespace game::layout
