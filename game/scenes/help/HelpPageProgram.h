#pragma once
// "How to play": pages drawn over the scene that opens them (the home scene, the board), opened by the
// "?" button or F1 and left by the close button, the back key or F1 again. The scene below stays as it
// was; a scene that runs a game pauses it through onOpen and onClose.

#include "game/texts/Texts.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <functional>
#include <vector>

namespace game {

// A fixed text of the page, written in the current language each time the page shows.
class HelpPageLabel : public platform::ComponentBase<HelpPageLabel> {
public:
    TextId id{};
};

class HelpPageProgram : public platform::Behaviour {
public:
    static constexpr int kPageCount = 5;

    // Called when the page opens and when it closes again.
    std::function<void()> onOpen;
    std::function<void()> onClose;
    platform::AudioSource* gButtonClickAudio = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsOpen() const;
    void Open();
    void Close();
    void ShowPage(int pPage);
    void NextPage();
    void PreviousPage();
    int CurrentPage() const { return gPage; }

private:
    void PlayClick();
    void FitCard();
    // The scene's own dialog or menu is showing: it answers first.
    bool SceneDialogShown() const;

    static constexpr float kCardMargin = 40; // canvas units kept clear around the card
    platform::SceneObject* gHelpPage = nullptr;
    platform::SceneObject* gCard = nullptr;
    platform::SceneObject* gPreviousButton = nullptr;
    platform::SceneObject* gNextButton = nullptr;
    platform::SceneObject* gCloseButton = nullptr;
    std::vector<platform::SceneObject*> gPictures;
    int gPage = 0;
    int gBackKeyLayer = 0;
    bool gCloseRequested = false;
};

} // namespace game
