#include "game/scenes/help/HelpPageProgram.h"

#include "game/scenekit/SceneKit.h"
#include "game/state/GameSession.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

struct PageTexts {
    TextId title;
    TextId body;
};

constexpr PageTexts kPages[HelpPageProgram::kPageCount] = {
    {TextId::HelpGoalTitle, TextId::HelpGoalText},         {TextId::HelpSlideTitle, TextId::HelpSlideText},
    {TextId::HelpTypesTitle, TextId::HelpTypesText},       {TextId::HelpStepsTitle, TextId::HelpStepsText},
    {TextId::HelpControlsTitle, TextId::HelpControlsText},
};

} // namespace

void HelpPageProgram::Start() {
    platform::Engine& e = GetEngine();
    gHelpPage = &e.Require("HelpPage");
    gCard = &e.Require("HelpPage/Card");
    gPreviousButton = &e.Require("HelpPage/Card/PreviousButton");
    gNextButton = &e.Require("HelpPage/Card/NextButton");
    gCloseButton = &e.Require("HelpPage/Card/CloseButton");
    gPictures.clear();
    for (int i = 0; i < kPageCount; ++i)
        gPictures.push_back(&e.Require("HelpPage/Card/Pictures/Picture" + std::to_string(i)));
    gHelpPage->SetActive(false);
    // The back key closes the page before the scene below sees it (it would leave the scene).
    gBackKeyLayer = e.GetInput().AddBackKeyLayer([this] {
        if (!IsOpen()) return false;
        gCloseRequested = true;
        return true;
    });
}

void HelpPageProgram::OnDestroy() {
    GetEngine().GetInput().RemoveBackKeyLayer(gBackKeyLayer);
}

void HelpPageProgram::Update() {
    if (IsOpen()) {
        // The scene may raise its own objects (a tutorial's finger) to the top: the open page stays above.
        gHelpPage->SetAsLastSibling();
        FitCard();
    }
    if (gCloseRequested) {
        gCloseRequested = false;
        Close();
    } else if (GetEngine().GetInput().HelpKeyDown()) {
        if (IsOpen())
            Close();
        else
            Open();
    }
}

bool HelpPageProgram::IsOpen() const {
    return gHelpPage && gHelpPage->ActiveSelf();
}

bool HelpPageProgram::SceneDialogShown() const {
    const platform::SceneObject* dialog = GetEngine().Find("AlertDialog");
    // A menu of the immediate-mode GUI (App Option) is drawn above every scene object.
    return (dialog && dialog->ActiveInHierarchy()) || !GetEngine().GetGui().LastPassButtons().empty();
}

void HelpPageProgram::PlayClick() {
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
}

void HelpPageProgram::Open() {
    if (IsOpen() || SceneDialogShown()) return;
    PlayClick();
    gHelpPage->SetActive(true);
    gHelpPage->SetAsLastSibling();
    FitCard();
    ShowPage(0);
    if (onOpen) onOpen();
}

void HelpPageProgram::Close() {
    if (!IsOpen()) return;
    PlayClick();
    gHelpPage->SetActive(false);
    if (onClose) onClose();
}

void HelpPageProgram::FitCard() {
    // A canvas shorter or narrower than the card (a wide window) shows the whole card, smaller.
    const platform::Vec2 canvas = gHelpPage->LayoutSize();
    const platform::Vec2 card = gCard->Rect().sizeDelta;
    if (canvas.x <= 0 || canvas.y <= 0) return;
    const float fit =
        std::min({1.0f, (canvas.y - 2 * kCardMargin) / card.y, (canvas.x - 2 * kCardMargin) / card.x});
    gCard->Rect().localScale = {fit, fit};
}

void HelpPageProgram::ShowPage(int pPage) {
    gPage = std::clamp(pPage, 0, kPageCount - 1);
    platform::Engine& e = GetEngine();
    // Every text is written as the page shows: the language may have been settled after the scene was
    // built (a first start follows the system's language).
    const GameSession& session = Session(e);
    gCard->ForEach([&session](platform::SceneObject& o) {
        const HelpPageLabel* label = o.Get<HelpPageLabel>();
        platform::Text* text = o.Get<platform::Text>();
        if (label && text) text->text = Text(session, label->id);
    });
    e.Require<platform::Text>("HelpPage/Card/Title").text = Text(session, kPages[gPage].title);
    e.Require<platform::Text>("HelpPage/Card/Body").text = Text(session, kPages[gPage].body);
    e.Require<platform::Text>("HelpPage/Card/PageNumber").text =
        TextFormat(session, TextId::HelpPageNumber, {std::to_string(gPage + 1), std::to_string(kPageCount)});
    for (int i = 0; i < kPageCount; ++i) gPictures[i]->SetActive(i == gPage);
    gPreviousButton->SetActive(gPage > 0);
    gNextButton->SetActive(gPage < kPageCount - 1);
    // Enter turns the pages, and on the last one closes them.
    gCloseButton->Require<platform::Button>().keyboardDefault = gPage == kPageCount - 1;
}

void HelpPageProgram::NextPage() {
    PlayClick();
    ShowPage(gPage + 1);
}

void HelpPageProgram::PreviousPage() {
    PlayClick();
    ShowPage(gPage - 1);
}

} // namespace game
