#pragma once
// The settings scene: sound, music, background, button skin, top-score effect, language and the shapes
// on the colour faces. Every list applies to the shared state at once, the two toggles when the scene is
// left; OK and the back key store them all and go home.

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Toggle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class SetupSceneProgram : public platform::Behaviour {
public:
    int gTargetFrameRate = -1;
    int gOldMusicType = 0;
    std::vector<std::string> gMusicTextList;
    std::vector<std::string> gBackgroundTextList;
    std::vector<std::string> gInputButtonTextList;
    std::vector<std::optional<std::string>> gInputButtonImageList;
    std::vector<std::string> gTopEffectTextList;
    platform::SceneObject* gSoundToggleLabel = nullptr;
    platform::SceneObject* gBackgroundMusicTitle = nullptr;
    platform::SceneObject* gBackgroundTitle = nullptr;
    platform::SceneObject* gInputButtonTitle = nullptr;
    platform::SceneObject* gTopEffectTitle = nullptr;
    platform::SceneObject* gLanguageTitle = nullptr;
    platform::Dropdown* gMusicDropdown = nullptr;
    platform::Dropdown* gBackgroundDropdown = nullptr;
    platform::Dropdown* gInputButtonDropdown = nullptr;
    platform::Dropdown* gTopEffectDropdown = nullptr;
    platform::Dropdown* gLanguageDropdown = nullptr;

    void Start() override;
    void Update() override;

    void MusicDropdownValueChanged();
    void BackgroundDropdownValueChanged();
    void InputButtonDropdownValueChanged();
    void TopEffectDropdownValueChanged();
    void LanguageDropdownValueChanged();
    // 0 or less: home at once, silently (the back key); 1 the click sound, more the return sound.
    void OkButtonProcess(int pPlaySoundType);

private:
    void FindObjectsAndComponents();
    void InitialData();
    void InitialView();
    // Captions follow the background: white on a dark one.
    void ColourCaptions();
    bool leaving_ = false;
};

} // namespace game
