#include "game/scenes/choosers/LevelTypeSceneProgram.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenekit/SceneKit.h"
#include "game/state/CommonLib.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::Engine;
using platform::SceneObject;

namespace {
constexpr const char* kTilePrefix = "LevelTypeGroup";

// The level type a tile stands for, from its name ("LevelTypeGroup02" gives 2); -1 for another name.
int TileLevelType(const SceneObject* pTile) {
    return pTile ? NumberAfterPrefix(pTile->Name(), kTilePrefix) : -1;
}
} // namespace

void LevelTypeSceneProgram::FindObjectsAndComponents() {
    ChooserSceneProgram::FindObjectsAndComponents();
    Engine& e = GetEngine();
    gLevelTypeGroupOriginal = e.Find("LevelTypeGroupOriginal");
    gDialogProgram = &e.Require<LevelTypeAlertDialogProgram>("DialogProgramObj");
}

void LevelTypeSceneProgram::InitialData() {
    SQLiteHelper db;
    gLevelTypeUnlockList.clear();
    gScore.clear();
    Cursor unlocked = db.SelectData("levelRecord", {"level_type", "sum(level_best_score) score_sum"},
                                    "level_unlock = 1 group by level_type");
    while (unlocked.Read()) {
        const int type = unlocked.GetInt("level_type");
        if (std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), type) !=
            gLevelTypeUnlockList.end())
            continue;
        gLevelTypeUnlockList.push_back(type);
        gScore.push_back(unlocked.GetInt("score_sum"));
    }
    unlocked.Close();
    if (gLevelTypeUnlockList.empty()) {
        gLevelTypeUnlockList.push_back(0);
        gScore.push_back(0);
    }
    if (gLeaderboardId || gIsShowTotalBestScore) {
        Cursor total = db.SelectData("levelRecord", {"sum(level_best_score) score_sum"}, "level_unlock = 1");
        gTotalScore = 0; // a null sum (no unlocked level) counts as 0
        while (total.Read()) gTotalScore = total.GetInt("score_sum");
        total.Close();
    }
    ReadTotalLevelPassCount(db);
    db.CloseDatabase();
}

void LevelTypeSceneProgram::InitialView() {
    Engine& e = GetEngine();
    CommonLib::ChangeBackground(e.MainCamera());
    const platform::Color label = LabelColor();
    platform::Text& title = e.Require<platform::Text>("Title");
    title.text = Text(TextId::GameTypeTitle);
    title.color = label;
    platform::Text& barLabel = e.Require<platform::Text>("TotalLevelCount/Text");
    barLabel.text = Text(TextId::PassTotal);
    barLabel.color = label;
    StartCoroutine(LevelPassAnim(gTotalLevelCount, gTotalLevelPassCount,
                                 e.Require("TotalLevelCount").LayoutSize().x,
                                 gTotalLevelPassImageTransformComp, gTotalLevelPassTextComp));
    LayOutTiles();

    const int types = static_cast<int>(CommonLib::gLevelCount.size());
    std::string previousCaption;
    for (int i = 0; i < types; ++i) {
        SceneObject& tile = gLevelTypeGroupOriginal->Clone(*gScrollViewContent);
        tile.SetName(kTilePrefix + FormatPadded(i, 2));
        tile.SetActive(true);
        tile.Get<platform::Image>()->color = TileTint();
        const auto found = std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), i);
        const int k =
            found == gLevelTypeUnlockList.end() ? -1 : static_cast<int>(found - gLevelTypeUnlockList.begin());

        if (gLevelTypeImagePath && i < static_cast<int>(gLevelTypeImagePath->size()))
            tile.RequireChild<platform::Image>("Image").SetSprite((*gLevelTypeImagePath)[i]);
        platform::Text* caption = &tile.RequireChild<platform::Text>("Text");
        const int language = TextLanguageColumn(CommonLib::gIsChineseLanguage);
        if (gLevelTypeTextString && language < static_cast<int>(gLevelTypeTextString->size()) &&
            i < static_cast<int>((*gLevelTypeTextString)[language].size()))
            caption->text = (*gLevelTypeTextString)[language][i];
        else
            caption->text = FormatPadded(i + 1, 2);
        caption->color = label;

        platform::Text* score = &tile.RequireChild<platform::Text>("Score");
        SceneObject* lock = tile.FindChild("Lock");
        if (CommonLib::gLevelOneByOne && CommonLib::gLevelTypeOneByOne && k == -1) {
            lock->SetActive(true);
            score->text.clear();
            // Passing the last level of a type writes the next type's first level as unlocked.
            if (auto* click = tile.Get<LevelTypeGroupClickProgram>())
                click->gUnlockedByType = previousCaption;
        } else {
            lock->SetActive(false);
            if (k == -1 || !gIsShowLevelBestScore || gScore[k] < 1) {
                score->text.clear();
            } else {
                score->text = TextFormat(TextId::BestScore, {FormatThousands(gScore[k])});
                if (CommonLib::gIsBackgroundDeep) score->color = {1, 1, 1, 1};
            }
        }
        SceneObject* detail = tile.FindChild("LeaderboardDetailButton");
        detail->SetActive(gLeaderboardDetailId && i < static_cast<int>(gLeaderboardDetailId->size()));

        if (auto* click = tile.Get<LevelTypeGroupClickProgram>())
            tile.Get<platform::Button>()->AddClick([click] { click->OpenLevelType(); });
        previousCaption = caption->text;
        if (auto* detailClick = detail->Get<LevelTypeLeaderboardDetailClickProgram>())
            detail->Get<platform::Button>()->AddClick(
                [detailClick] { detailClick->SubmitDetailScoreAndShowDetailLeaderboard(); });
    }
    gScrollViewContent->DestroyChild(*gLevelTypeGroupOriginal);
    gLevelTypeGroupOriginal = nullptr;

    ShowLeaderboardButton();

    if (CommonLib::gLevelTypeSceneScrollbarPosition > 0)
        if (platform::ScrollRect* view = ScrollView())
            SetScrollPositionOf(*view, CommonLib::gLevelTypeSceneScrollbarPosition);
}

void LevelTypeSceneProgram::ReturnToPreviousScene(platform::AudioSource* pAudioSound) {
    LeaveScene(*this, "HomeScene", pAudioSound);
}

int LevelTypeSceneProgram::ItemScore(int pLevelType) const {
    const auto found = std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), pLevelType);
    return found == gLevelTypeUnlockList.end() ? -1 : gScore[found - gLevelTypeUnlockList.begin()];
}

void LevelTypeGroupClickProgram::OpenLevelType() {
    SceneObject* tile = Owner();
    SceneObject* lock = tile->FindChild("Lock");
    if (lock && lock->ActiveSelf()) {
        PlayIfSoundOn(gLockClickAudio);
        gDialogProgram->Show(DialogDescription::Notice(
            Text(TextId::InfoSpacedTitle),
            gUnlockedByType.empty() ? Text(TextId::LevelTypeNotUnlockedYet)
                                    : TextFormat(TextId::LevelTypeUnlocksAfter, {gUnlockedByType})));
        return;
    }
    PlayIfSoundOn(gButtonClickAudio);
    if (platform::SceneObject* view = GetEngine().Find("Scroll View"))
        if (auto* scroll = view->Get<platform::ScrollRect>())
            CommonLib::gLevelTypeSceneScrollbarPosition = ScrollPositionOf(*scroll);
    CommonLib::gLevelType = TileLevelType(tile);
    StartCoroutine(CommonLib::LoadSceneAsync("LevelScene", 0.2f));
}

void LevelTypeLeaderboardDetailClickProgram::SubmitDetailScoreAndShowDetailLeaderboard() {
    if (gMainProgram)
        gMainProgram->SubmitDetailScoreAndShowDetailLeaderboard(TileLevelType(Owner()->Parent()));
}

} // namespace game
