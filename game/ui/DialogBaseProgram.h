#pragma once
// The modal dialog every scene uses: a scene dialog made of prepared objects, and an immediate-mode
// dialog drawn on every GUI pass. A scene dialog is shown from a description whose buttons carry
// their own reactions, so there is no answer to route afterwards.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What a scene dialog shows and what each of its buttons does once the dialog has hidden itself.
struct DialogDescription {
    using Reaction = std::function<void()>;
    enum class Buttons { None, Ok, YesNo };

    std::string title; // empty: no title ribbon
    std::string message;
    Buttons buttons = Buttons::Ok;
    bool loading = false; // the loading image (while an advertisement loads)
    Reaction onOk;
    Reaction onYes;
    Reaction onNo; // the No button, and the back key whichever buttons show
    // A plain notice: any click or key closes it as OK would, and does nothing else.
    bool closesOnAnyInput = false;

    // One OK button; the back key does `pOnBack`.
    static DialogDescription Info(std::string pTitle, std::string pMessage, Reaction pOnOk = {},
                                  Reaction pOnBack = {});
    // One OK button, and any click or key closes it (a refused move: the player was told, and goes on).
    static DialogDescription Notice(std::string pTitle, std::string pMessage);
    // Yes and No; the back key answers No.
    static DialogDescription Question(std::string pTitle, std::string pMessage, Reaction pOnYes,
                                      Reaction pOnNo = {});
    // No button and the loading image: the caller closes it.
    static DialogDescription Waiting(std::string pTitle, std::string pMessage);
};

// How the immediate-mode dialog lays out its buttons.
enum class GuiDialogLayout { Info, YesNo, AppOption };

class DialogBaseProgram : public platform::Behaviour {
public:
    platform::Image* gPanelImageComp = nullptr;
    platform::SceneObject* gDialog = nullptr;
    platform::SceneObject* gDialogOkButton = nullptr;
    platform::SceneObject* gDialogYesButton = nullptr;
    platform::SceneObject* gDialogNoButton = nullptr;
    platform::SceneObject* gLoadingImage = nullptr;
    GuiDialogLayout gGuiDialogLayout = GuiDialogLayout::Info;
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
    // The title is shown by a scene frame behind the immediate-mode dialog, not by the GUI pass.
    bool gGuiDialogTitleOnFrame = false;
    int gScreenBaseWidth = 1080;
    float gScreenScale = 1;
    float gGuiStylesScale = 0; // the scale the default GUI styles were made with
    // The reference canvas's width in screen pixels: the screen's width in a portrait window.
    float PortraitWidthPixels() const;
    // The subtree that holds this dialog's "Panel" and "AlertDialog" (set when the scene is assembled,
    // so a scene with more than one panel finds its own); null: the whole scene.
    platform::SceneObject* gDialogScope = nullptr;

    void Start() override;
    void OnGUI() override { DrawOnGUI(); }
    // Closes a shown notice on the first click or key after it appeared.
    void Update() override;

    virtual void FindObjectsAndComponents();
    virtual void InitialData();
    virtual void InitialView();
    // Shows the scene dialog with the panel behind it; a dialog shown while one is open replaces it.
    virtual void Show(DialogDescription pDialog);
    virtual void ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                           const std::string& pGuiDialogButtonStrings,
                           GuiDialogLayout pLayout = GuiDialogLayout::Info, float pDialogWidthScale = 0.8f,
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
    // The title and message the scene dialog shows.
    const std::string& ShownTitle() const;
    const std::string& ShownMessage() const;

protected:
    void PlayClick(platform::AudioSource* pButtonClickAudio);

private:
    // Plays the click, hides the dialog and then runs the reaction of the pressed button.
    void Answer(platform::AudioSource* pButtonClickAudio,
                DialogDescription::Reaction DialogDescription::*pWhich);

    // Whether a click at this screen point lands on the dialog or its panel (and nothing kept above).
    bool LandsOnDialog(platform::Vec2 pScreen);

    DialogDescription gShownDialog;
    long long gShownAtFrame = -1;
};

} // namespace game
