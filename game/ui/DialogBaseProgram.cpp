/*
 * Runs two modal dialogs over one shared panel: a scene dialog of prepared objects and an
 * immediate-mode one drawn on GUI passes. Start finds the objects first, because the hiding that
 * follows works on them. Show keeps a description and sets the objects from it; a button, or
 * Update for a notice, then leads to Answer, which hides the dialog and runs the chosen reaction.
 * ShowOnGUI computes the placement in screen pixels once, and DrawOnGUI uses those fields until
 * HideOnGUI. The GUI pass here draws title and message, while the button texts are just split and
 * kept.
 */
#include "game/ui/DialogBaseProgram.h"

#include "game/state/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Gui.h"

namespace game {

void DialogBaseProgram::Start() {
    FindObjectsAndComponents();
    InitialData();
    InitialView();
}

void DialogBaseProgram::FindObjectsAndComponents() {
    platform::SceneObject& scope = gDialogScope ? *gDialogScope : GetEngine().SceneRoot();
    gPanelImageComp = &scope.Require<platform::Image>("Panel");
    gDialog = &scope.Require("AlertDialog");
    // The buttons and the loading image are looked up from gDialog, so it has to be set before
    // them.
    gDialogOkButton = &gDialog->RequireChild("Button_OK");
    gDialogYesButton = &gDialog->RequireChild("Button_Yes");
    gDialogNoButton = &gDialog->RequireChild("Button_No");
    gLoadingImage = &gDialog->RequireChild("LoadImage");
}

float DialogBaseProgram::PortraitWidthPixels() const {
    const platform::Engine& engine = GetEngine();
    // A reference canvas 1080 units wide at 0.5 pixels a unit gives 540, and with the default base
    // width of 1080 a gScreenScale of 0.5.
    return engine.ReferenceCanvasSize().x * engine.PixelsPerCanvasUnit();
}

void DialogBaseProgram::InitialData() {
    // The GUI dialogs are sized for the portrait width: a landscape window draws them at that width in
    // its middle, not stretched over its whole width.
    gScreenScale = PortraitWidthPixels() / static_cast<float>(gScreenBaseWidth);
}

void DialogBaseProgram::InitialView() {
    Hide();
}

DialogDescription DialogDescription::Info(std::string pTitle, std::string pMessage, Reaction pOnOk,
                                          Reaction pOnBack) {
    // Filled by position: onOk, an empty onYes, then the back reaction in onNo. A new field in the
    // middle of DialogDescription would shift these values.
    return {std::move(pTitle), std::move(pMessage), Buttons::Ok, false, std::move(pOnOk), {},
            std::move(pOnBack)};
}

DialogDescription DialogDescription::Notice(std::string pTitle, std::string pMessage) {
    // Info is called without reactions, so closing a notice runs none.
    DialogDescription notice = Info(std::move(pTitle), std::move(pMessage));
    notice.closesOnAnyInput = true;
    return notice;
}

DialogDescription DialogDescription::Question(std::string pTitle, std::string pMessage, Reaction pOnYes,
                                              Reaction pOnNo) {
    return {std::move(pTitle), std::move(pMessage), Buttons::YesNo, false, {},
            std::move(pOnYes), std::move(pOnNo)};
}

DialogDescription DialogDescription::Waiting(std::string pTitle, std::string pMessage) {
    // All three reactions are empty, yet a call to any of the button methods would still hide the
    // dialog.
    return {std::move(pTitle), std::move(pMessage), Buttons::None, true, {}, {}, {}};
}

void DialogBaseProgram::Show(DialogDescription pDialog) {
    // Replacing an open dialog drops its description, and none of its reactions run.
    gShownDialog = std::move(pDialog);
    // The input of the frame that showed it (the refused click itself) must not close it again.
    gShownAtFrame = GetEngine().FrameCount();
    if (gPanelImageComp) gPanelImageComp->enabled = true;
    gDialog->SetActive(true);
    if (gLoadingImage) gLoadingImage->SetActive(gShownDialog.loading);
    using Buttons = DialogDescription::Buttons;
    // Each button is set on every call, so nothing remains from the dialog shown before.
    gDialogOkButton->SetActive(gShownDialog.buttons == Buttons::Ok);
    gDialogYesButton->SetActive(gShownDialog.buttons == Buttons::YesNo);
    gDialogNoButton->SetActive(gShownDialog.buttons == Buttons::YesNo);
    platform::SceneObject& ribbon = gDialog->RequireChild("Ribbon");
    if (gShownDialog.title.empty()) {
        ribbon.SetActive(false);
    } else {
        ribbon.SetActive(true);
        ribbon.RequireChild<platform::Text>("Text").text = gShownDialog.title;
    }
    gDialog->RequireChild<platform::Text>("Text").text = gShownDialog.message;
}

const std::string& DialogBaseProgram::ShownTitle() const {
    // A reference to the live text, not a copy: the next titled Show changes it. Needs gDialog to
    // be set, so not before Start.
    return gDialog->RequireChild("Ribbon").RequireChild<platform::Text>("Text").text;
}

const std::string& DialogBaseProgram::ShownMessage() const {
    return gDialog->RequireChild<platform::Text>("Text").text;
}

void DialogBaseProgram::Hide() {
    // This drops the reactions too, which is why Answer moves its own out first.
    gShownDialog = {};
    if (gPanelImageComp) gPanelImageComp->enabled = false;
    if (gDialog) gDialog->SetActive(false);
}

void DialogBaseProgram::ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                                  const std::string& pGuiDialogButtonStrings, GuiDialogLayout pLayout,
                                  float pDialogWidthScale, float pDialogContentHeight) {
    gScreenScale =
        PortraitWidthPixels() / static_cast<float>(gScreenBaseWidth); // the window may have changed
    const float w = PortraitWidthPixels();
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    gGuiDialogLayout = pLayout;
    gGuiDialogTitle = pTitle;
    gGuiDialogMessage = pMessage;
    gGuiDialogWidth = w * pDialogWidthScale;
    gGuiDialogTitleHeight = h * Session(GetEngine()).dialogStyles.gGuiDialogTitleHeightScale;
    gGuiDialogContentHeight = h * pDialogContentHeight;
    gGuiDialogButtonHeight = h * Session(GetEngine()).dialogStyles.gGuiDialogButtonHeightScale;
    // Centred on the full screen width, while the dialog's width comes from the portrait width; a
    // landscape window therefore gets equal margins at both sides.
    gGuiDialogStartX = (static_cast<float>(GetEngine().ScreenWidth()) - gGuiDialogWidth) * 0.5f;
    // Title, content and button row are centred as one block. At height 1920 with the default
    // scales they take 153.6, 384 and 144, so the block starts at 619.2.
    gGuiDialogStartY = (h - gGuiDialogContentHeight - gGuiDialogTitleHeight - gGuiDialogButtonHeight) * 0.5f;
    if (pGuiDialogButtonStrings.empty()) {
        // No text leaves the list unset, whereas any text gives at least one part.
        gGuiDialogButtonStringArr.reset();
    } else {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t comma; (comma = pGuiDialogButtonStrings.find(',', start)) != std::string::npos;
             start = comma + 1)
            parts.push_back(pGuiDialogButtonStrings.substr(start, comma - start));
        // The rest after the last comma: "Yes,No" gives two parts, and "Yes," gives "Yes" and an
        // empty one.
        parts.push_back(pGuiDialogButtonStrings.substr(start));
        gGuiDialogButtonStringArr = std::move(parts);
    }
    if (gPanelImageComp) gPanelImageComp->enabled = true;
    gGuiDialogIsShow = true;
}

void DialogBaseProgram::HideOnGUI() {
    if (gPanelImageComp) gPanelImageComp->enabled = false;
    gGuiDialogIsShow = false;
}

void DialogBaseProgram::PlayClick(platform::AudioSource* pButtonClickAudio) {
    // The null check matters for notices, which Update closes without a sound source.
    if (Session(GetEngine()).preferences.gSoundEnableFlag && pButtonClickAudio) pButtonClickAudio->Play();
}

void DialogBaseProgram::Answer(platform::AudioSource* pButtonClickAudio,
                               DialogDescription::Reaction DialogDescription::*pWhich) {
    PlayClick(pButtonClickAudio);
    // Taken before hiding: the reaction may show the next dialog, which replaces this description.
    DialogDescription::Reaction reaction = std::move(gShownDialog.*pWhich);
    // Hiding comes before the reaction, or a dialog the reaction shows would be hidden at once.
    Hide();
    // A button may have no reaction, and calling an empty std::function throws.
    if (reaction) reaction();
}

bool DialogBaseProgram::LandsOnDialog(platform::Vec2 pScreen) {
    platform::Engine& engine = GetEngine();
    const platform::SceneObject* hit = engine.HitTest(engine.ScreenToCanvas(pScreen));
    // The hit can be a part deep inside the dialog, so the search climbs through the parents. An
    // object outside both subtrees, or no hit at all, ends in false.
    for (; hit; hit = hit->Parent())
        if (hit == gDialog || (gPanelImageComp && hit == gPanelImageComp->Owner())) return true;
    return false;
}

void DialogBaseProgram::Update() {
    // Only later frames count: a notice shown in frame 100 takes input from frame 101 on.
    if (!IsShown() || !gShownDialog.closesOnAnyInput || GetEngine().FrameCount() <= gShownAtFrame) return;
    const platform::Input& input = GetEngine().GetInput();
    // The back key is the scene's: it closes the dialog there, and must not also act on what is below.
    bool close = !input.FrameKeys().empty();
    // Releases already marked as used are left out. However many keys and releases one frame
    // holds, the flag leads to a single answer.
    for (const platform::PointerEvent& e : input.FrameEvents())
        if (e.kind == platform::PointerKind::Up && !e.used && LandsOnDialog(e.screen)) close = true;
    // Goes through the virtual method, so an override of the OK button also sees this way of
    // closing; null means no click sound.
    if (close) OkButtonProcess(nullptr);
}

void DialogBaseProgram::OkButtonProcess(platform::AudioSource* pButtonClickAudio) {
    Answer(pButtonClickAudio, &DialogDescription::onOk);
}

void DialogBaseProgram::YesButtonProcess(platform::AudioSource* pButtonClickAudio) {
    Answer(pButtonClickAudio, &DialogDescription::onYes);
}

void DialogBaseProgram::NoButtonProcess(platform::AudioSource* pButtonClickAudio) {
    // Does not ask which buttons show, so a back key routed here reaches the pOnBack of an Info
    // dialog as well.
    Answer(pButtonClickAudio, &DialogDescription::onNo);
}

void DialogBaseProgram::DrawOnGUI() {
    if (!gGuiDialogIsShow) return;
    using platform::GuiStyle;
    using platform::TextAnchor;
    // The default styles follow the scale they were made for.
    if (gGuiStylesScale != gScreenScale) {
        // The styles belong to the session, but gGuiStylesScale belongs to this object and starts
        // at 0. A new dialog therefore drops and remakes them at its first drawing, even if
        // another one had made them.
        Session(GetEngine()).dialogStyles.gGuiDialogCustomTitleStyle.reset();
        Session(GetEngine()).dialogStyles.gGuiDialogCustomContentTextStyle.reset();
        Session(GetEngine()).dialogStyles.gGuiDialogCustomButtonTextStyle.reset();
        gGuiStylesScale = gScreenScale;
    }
    // Each style is made only where none is set, so one placed in the session after the reset is
    // used until the scale changes.
    if (!Session(GetEngine()).dialogStyles.gGuiDialogCustomTitleStyle) {
        GuiStyle s = platform::Gui::DefaultBoxStyle();
        s.alignment = TextAnchor::MiddleCenter;
        // Font sizes are given for the base width and cut to whole numbers: 64 becomes 32 at scale
        // 0.5 and 21 at 0.33.
        s.fontSize = static_cast<int>(gScreenScale * 64);
        s.textColor = {0, 168.0f / 255.0f, 1, 1};
        Session(GetEngine()).dialogStyles.gGuiDialogCustomTitleStyle = s;
    }
    if (!Session(GetEngine()).dialogStyles.gGuiDialogCustomContentTextStyle) {
        GuiStyle s = platform::Gui::DefaultBoxStyle();
        s.alignment = TextAnchor::MiddleLeft;
        s.fontSize = static_cast<int>(gScreenScale * 56);
        s.textColor = {1, 1, 1, 1};
        s.richText = true;
        Session(GetEngine()).dialogStyles.gGuiDialogCustomContentTextStyle = s;
    }
    if (!Session(GetEngine()).dialogStyles.gGuiDialogCustomButtonTextStyle) {
        GuiStyle s = platform::Gui::DefaultButtonStyle();
        s.background.a = 1; // nothing of the scene shows through a dialog's buttons
        s.alignment = TextAnchor::MiddleCenter;
        s.fontSize = static_cast<int>(gScreenScale * 52);
        s.textColor = {1, 1, 1, 1};
        Session(GetEngine()).dialogStyles.gGuiDialogCustomButtonTextStyle = s;
    }
    platform::Gui& gui = GetEngine().GetGui();
    // When a scene frame shows the title, its height still counts in the placement, so the message
    // box does not move up.
    if (!gGuiDialogTitleOnFrame)
        gui.Box({gGuiDialogStartX, gGuiDialogStartY, gGuiDialogWidth, gGuiDialogTitleHeight}, gGuiDialogTitle,
                *Session(GetEngine()).dialogStyles.gGuiDialogCustomTitleStyle);
    // Passing 0 as the content height to ShowOnGUI leaves the message box out.
    if (gGuiDialogContentHeight > 0)
        gui.Box({gGuiDialogStartX, gGuiDialogStartY + gGuiDialogTitleHeight, gGuiDialogWidth,
                 gGuiDialogContentHeight},
                gGuiDialogMessage, *Session(GetEngine()).dialogStyles.gGuiDialogCustomContentTextStyle);
}

} // namespace game
