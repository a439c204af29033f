#pragma once
// The modal dialog every scene uses: a scene dialog made of prepared objects, and an immediate-mode
// dialog drawn on every GUI pass. Subclasses act on the answer by `gDialogWhich`.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class DialogBaseProgram : public platform::Behaviour {
public:
    platform::Image* gPanelImageComp = nullptr;
    platform::SceneObject* gDialog = nullptr;
    platform::SceneObject* gDialogOkButton = nullptr;
    platform::SceneObject* gDialogYesButton = nullptr;
    platform::SceneObject* gDialogNoButton = nullptr;
    platform::SceneObject* gLoadingImage = nullptr;
    std::string gDialogWhich;
    bool gGuiDialogIsShow = false;
    std::string gGuiDialogTitle;
    std::string gGuiDialogMessage;
    std::optional<std::vector<std::string>> gGuiDialogButtonStringArr;
    float gGuiDialogWidth = 0;
    float gGuiDialogTitleHeight = 0;
    float gGuiDialogContentHeight = 0;
    float gGuiDialogButtonHeight = 0;
    float gGuiDialogStartX = 0;
    float gGuiDialogStartY = 0;
    int gScreenBaseWidth = 1080;
    float gScreenScale = 1;
    // The subtree that holds this dialog's "Panel" and "AlertDialog" (set when the scene is assembled,
    // so a scene with more than one panel finds its own); null: the whole scene.
    platform::SceneObject* gDialogScope = nullptr;

    void Start() override;
    void OnGUI() override { DrawOnGUI(); }

    virtual void FindObjectsAndComponents();
    virtual void InitialData();
    virtual void InitialView();
    virtual void Show(const std::string& pTitle, const std::string& pMessage, int pButtonShowStatus,
                      bool pShowPanelBackground, const std::string& pDialogWhich = "",
                      bool pShowLoadingImage = false);
    virtual void ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                           const std::string& pGuiDialogButtonStrings,
                           const std::string& pDialogWhich = "Info", float pDialogWidthScale = 0.8f,
                           float pDialogContentHeight = 0.2f);
    virtual void Hide();
    virtual void HideOnGUI();
    virtual void OkButtonProcess(platform::AudioSource* pButtonClickAudio);
    virtual void YesButtonProcess(platform::AudioSource* pButtonClickAudio);
    virtual void NoButtonProcess(platform::AudioSource* pButtonClickAudio);
    // The GUI-pass drawing: the immediate-mode dialog's title and message while it is shown.
    virtual void DrawOnGUI();

    // Whether the scene dialog's body is shown (how callers tell that a dialog is open).
    bool IsShown() const { return gDialog && gDialog->ActiveSelf(); }

protected:
    void PlayClick(platform::AudioSource* pButtonClickAudio);
};

} // namespace game
