/*
 * Lays out and draws the immediate-mode dialogs of the home scene, adding a four-row menu to what
 * the base class does. Showing a dialog refreshes the texts, runs the base layout and, for the
 * menu, replaces the row height and start position before fitting the frame around the result.
 * Drawing reads that same geometry on each pass, so the row count and heights must agree in both
 * places. A pressed button runs its action first, and the dialog is put away at the end of the
 * pass.
 */
#include "game/scenes/home/HomeAlertDialogProgram.h"

#include "game/scenes/home/AppOptionFrame.h"
#include "game/scenes/home/HomeSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Gui.h"

namespace game {

void HomeAlertDialogProgram::FindObjectsAndComponents() {
    DialogBaseProgram::FindObjectsAndComponents();
    // The frame may be missing: every use of the pointer in this class checks it for null.
    gAppOptionFrame = GetEngine().Find("AppOptionFrame");
}

void HomeAlertDialogProgram::HideOnGUI() {
    DialogBaseProgram::HideOnGUI();
    if (gAppOptionFrame) gAppOptionFrame->SetActive(false);
}

void HomeAlertDialogProgram::InitialData() {
    DialogBaseProgram::InitialData();
    gShareText = Text(Session(GetEngine()), TextId::ShareApp);
    gUrlText = Text(Session(GetEngine()), TextId::Url);
    gShareButtonText = Text(Session(GetEngine()), TextId::ShareApp);
    gRankButtonText = Text(Session(GetEngine()), TextId::RankApp);
    gMoreAppButtonText = Text(Session(GetEngine()), TextId::MoreApp);
}

void HomeAlertDialogProgram::ShowOnGUI(const std::string& pTitle, const std::string& pMessage,
                                       const std::string& pGuiDialogButtonStrings, GuiDialogLayout pLayout,
                                       float pDialogWidthScale, float pDialogContentHeight) {
    // The texts follow the language decided after this dialog started.
    InitialData();
    // The base call comes first so that the menu's own button height and start position, set
    // further down, have the last word.
    DialogBaseProgram::ShowOnGUI(pTitle, pMessage, pGuiDialogButtonStrings, pLayout, pDialogWidthScale,
                                 pDialogContentHeight);
    // Worked out on every show, so a dialog of another layout that follows the menu clears it.
    gGuiDialogTitleOnFrame = pLayout == GuiDialogLayout::AppOption && gAppOptionFrame;
    // Takes away a frame left from an earlier menu; only the menu layout brings it back below.
    if (gAppOptionFrame) gAppOptionFrame->SetActive(false);
    if (pLayout != GuiDialogLayout::AppOption) return;
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    Session(GetEngine()).dialogStyles.gGuiDialogButtonHeightScale = 0.09f;
    gGuiDialogButtonHeight = h * 0.09f;
    // Centres title, content and four rows on the screen. With a height of 1000, content of 100
    // and a title scale of 0.1, the block is 100 + 100 + 360 = 560 high and starts at 220.
    gGuiDialogStartY = (h - gGuiDialogContentHeight -
                        h * Session(GetEngine()).dialogStyles.gGuiDialogTitleHeightScale - 4 * h * 0.09f) *
                       0.5f;
    if (gAppOptionFrame)
        ShowAppOptionFrame(GetEngine(), *gAppOptionFrame,
                           {gGuiDialogStartX, gGuiDialogStartY, gGuiDialogWidth,
                            gGuiDialogTitleHeight + gGuiDialogContentHeight + 4 * gGuiDialogButtonHeight},
                           gGuiDialogTitleHeight, pTitle);
}

void HomeAlertDialogProgram::DrawOnGUI() {
    DialogBaseProgram::DrawOnGUI();
    // An empty list must stop here: the code below divides by the caption count and reads
    // captions[0].
    if (!gGuiDialogIsShow || !gGuiDialogButtonStringArr || gGuiDialogButtonStringArr->empty()) return;
    platform::Gui& gui = GetEngine().GetGui();
    // The background colour belongs to the shared GUI, so it is put back once the buttons are
    // drawn.
    const platform::Color before = gui.backgroundColor;
    gui.backgroundColor = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    const auto& captions = *gGuiDialogButtonStringArr;
    const float n = static_cast<float>(captions.size());
    const float y0 = gGuiDialogStartY + gGuiDialogTitleHeight + gGuiDialogContentHeight;
    const float w = gGuiDialogWidth / n;
    const platform::GuiStyle& style = *Session(GetEngine()).dialogStyles.gGuiDialogCustomButtonTextStyle;
    bool hide = false;
    if (gGuiDialogLayout == GuiDialogLayout::AppOption) {
        // Rows are stacked from y0 at full width: with y0 at 500 and a row of 90 they start at
        // 500, 590, 680 and 770. The fourth ends at 860, the bottom of the rectangle the frame was
        // fitted to.
        const float row = gGuiDialogButtonHeight;
        const float width = gGuiDialogWidth;
        if (gui.Button({gGuiDialogStartX, y0, width, row}, gShareButtonText, style)) {
            // Without a main program the row does nothing but close the menu.
            if (gMainProgram) gMainProgram->ShareAppProcess();
            hide = true;
        }
        if (gui.Button({gGuiDialogStartX, y0 + row, width, row}, gRankButtonText, style)) {
            if (gMainProgram) gMainProgram->RankAppProcess();
            hide = true;
        }
        if (gui.Button({gGuiDialogStartX, y0 + 2 * row, width, row}, gMoreAppButtonText, style)) {
            if (gMainProgram) gMainProgram->MoreAppProcess();
            hide = true;
        }
        // Enter without a chosen row closes the menu.
        if (gui.Button({gGuiDialogStartX, y0 + 3 * row, width, row}, captions[0], style, true)) hide = true;
    } else if (gGuiDialogLayout == GuiDialogLayout::YesNo && captions.size() >= 2) {
        if (gui.Button({gGuiDialogStartX, y0, w, gGuiDialogButtonHeight}, captions[0], style, true))
            hide = true;
        if (gui.Button({gGuiDialogStartX + w, y0, w, gGuiDialogButtonHeight}, captions[1], style))
            hide = true;
    } else {
        // Also takes a YesNo dialog with fewer than two captions, so captions[1] is never read out
        // of range.
        if (gui.Button({gGuiDialogStartX, y0, w, gGuiDialogButtonHeight}, captions[0], style, true))
            hide = true;
    }
    gui.backgroundColor = before;
    if (hide) {
        // The share and link rows may have opened the scene dialog with their outcome: keep its panel.
        const bool sceneDialog = IsShown();
        gGuiDialogIsShow = false;
        if (gAppOptionFrame) gAppOptionFrame->SetActive(false);
        if (!sceneDialog && gPanelImageComp) gPanelImageComp->enabled = false;
    }
}

} // namespace game
