#include "game/ui/DialogBaseProgram.h"

#include "game/state/CommonLib.h"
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
    gDialogOkButton = &gDialog->RequireChild("Button_OK");
    gDialogYesButton = &gDialog->RequireChild("Button_Yes");
    gDialogNoButton = &gDialog->RequireChild("Button_No");
    gLoadingImage = &gDialog->RequireChild("LoadImage");
}

void DialogBaseProgram::InitialData() {
    gScreenScale = static_cast<float>(GetEngine().ScreenWidth()) / static_cast<float>(gScreenBaseWidth);
}

void DialogBaseProgram::InitialView() {
    Hide();
}

void DialogBaseProgram::Show(const std::string& pTitle, const std::string& pMessage, int pButtonShowStatus,
                             bool pShowPanelBackground, const std::string& pDialogWhich,
                             bool pShowLoadingImage) {
    gDialogWhich = pDialogWhich;
    if (pShowPanelBackground && gPanelImageComp) gPanelImageComp->enabled = true;
    gDialog->SetActive(true);
    if (gLoadingImage) gLoadingImage->SetActive(pShowLoadingImage);
    gDialogOkButton->SetActive(pButtonShowStatus == 1);
    gDialogYesButton->SetActive(pButtonShowStatus >= 2);
    gDialogNoButton->SetActive(pButtonShowStatus >= 2);
    platform::SceneObject& ribbon = gDialog->RequireChild("Ribbon");
    if (pTitle.empty()) {
        ribbon.SetActive(false);
    } else {
        ribbon.SetActive(true);
        ribbon.RequireChild<platform::Text>("Text").text = pTitle;
    }
    gDialog->RequireChild<platform::Text>("Text").text = pMessage;
}

void DialogBaseProgram::Hide() {
    if (gPanelImageComp) gPanelImageComp->enabled = false;
    if (gDialog) gDialog->SetActive(false);
}

void DialogBaseProgram::ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                                  const std::string& pGuiDialogButtonStrings, const std::string& pDialogWhich,
                                  float pDialogWidthScale, float pDialogContentHeight) {
    const float w = static_cast<float>(GetEngine().ScreenWidth());
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    gDialogWhich = pDialogWhich;
    gGuiDialogTitle = pTitle;
    gGuiDialogMessage = pMessage;
    gGuiDialogWidth = w * pDialogWidthScale;
    gGuiDialogTitleHeight = h * CommonLib::gGuiDialogTitleHeightScale;
    gGuiDialogContentHeight = h * pDialogContentHeight;
    gGuiDialogButtonHeight = h * CommonLib::gGuiDialogButtonHeightScale;
    gGuiDialogStartX = (w - gGuiDialogWidth) * 0.5f;
    gGuiDialogStartY = (h - gGuiDialogContentHeight - gGuiDialogTitleHeight - gGuiDialogButtonHeight) * 0.5f;
    if (pGuiDialogButtonStrings.empty()) {
        gGuiDialogButtonStringArr.reset();
    } else {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t comma; (comma = pGuiDialogButtonStrings.find(',', start)) != std::string::npos;
             start = comma + 1)
            parts.push_back(pGuiDialogButtonStrings.substr(start, comma - start));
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
    if (CommonLib::gSoundEnableFlag && pButtonClickAudio) pButtonClickAudio->Play();
}

void DialogBaseProgram::OkButtonProcess(platform::AudioSource* pButtonClickAudio) {
    PlayClick(pButtonClickAudio);
    Hide();
}

void DialogBaseProgram::YesButtonProcess(platform::AudioSource* pButtonClickAudio) {
    PlayClick(pButtonClickAudio);
    Hide();
}

void DialogBaseProgram::NoButtonProcess(platform::AudioSource* pButtonClickAudio) {
    PlayClick(pButtonClickAudio);
    Hide();
}

void DialogBaseProgram::DrawOnGUI() {
    if (!gGuiDialogIsShow) return;
    using platform::GuiStyle;
    using platform::TextAnchor;
    if (!CommonLib::gGuiDialogCustomTitleStyle) {
        GuiStyle s = platform::Gui::DefaultBoxStyle();
        s.alignment = TextAnchor::MiddleCenter;
        s.fontSize = static_cast<int>(gScreenScale * 64);
        s.textColor = {0, 168.0f / 255.0f, 1, 1};
        CommonLib::gGuiDialogCustomTitleStyle = s;
    }
    if (!CommonLib::gGuiDialogCustomContentTextStyle) {
        GuiStyle s = platform::Gui::DefaultBoxStyle();
        s.alignment = TextAnchor::MiddleLeft;
        s.fontSize = static_cast<int>(gScreenScale * 56);
        s.textColor = {1, 1, 1, 1};
        s.richText = true;
        CommonLib::gGuiDialogCustomContentTextStyle = s;
    }
    if (!CommonLib::gGuiDialogCustomButtonTextStyle) {
        GuiStyle s = platform::Gui::DefaultButtonStyle();
        s.alignment = TextAnchor::MiddleCenter;
        s.fontSize = static_cast<int>(gScreenScale * 52);
        s.textColor = {1, 1, 1, 1};
        CommonLib::gGuiDialogCustomButtonTextStyle = s;
    }
    platform::Gui& gui = GetEngine().GetGui();
    gui.Box({gGuiDialogStartX, gGuiDialogStartY, gGuiDialogWidth, gGuiDialogTitleHeight}, gGuiDialogTitle,
            *CommonLib::gGuiDialogCustomTitleStyle);
    if (gGuiDialogContentHeight > 0)
        gui.Box({gGuiDialogStartX, gGuiDialogStartY + gGuiDialogTitleHeight, gGuiDialogWidth,
                 gGuiDialogContentHeight},
                gGuiDialogMessage, *CommonLib::gGuiDialogCustomContentTextStyle);
}

} // namespace game
