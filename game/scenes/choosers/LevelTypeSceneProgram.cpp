/*
 * Turns the unlocked levels in the save into a grid of level-type tiles and carries out the
 * touches on them. InitialData reads the open types and their scores, and InitialView then copies
 * the template tile found by FindObjectsAndComponents, once per type. A tile's name holds its
 * level type, which the two click programs read back when touched. The chosen type and the scroll
 * position go to the session, where the scroll position waits for the next visit to this scene.
 */
#include "game/scenes/choosers/LevelTypeSceneProgram.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenekit/SceneKit.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace game {

using platform::Engine;
using platform::SceneObject;

namespace {
// InitialView names tiles with this prefix and TileLevelType parses it back, so both must go on
// using the same one.
constexpr const char* kTilePrefix = "LevelTypeGroup";

// The level type a tile stands for, from its name ("LevelTypeGroup02" gives 2); -1 for another name.
int TileLevelType(const SceneObject* pTile) {
    return pTile ? NumberAfterPrefix(pTile->Name(), kTilePrefix) : -1;
}
} // namespace

// Must run before InitialView, which clones the template found here, and before ChooserDialog is
// asked for, since that dereferences gDialogProgram.
void LevelTypeSceneProgram::FindObjectsAndComponents() {
    ChooserSceneProgram::FindObjectsAndComponents();
    Engine& e = GetEngine();
    gLevelTypeGroupOriginal = e.Find("LevelTypeGroupOriginal");
    gDialogProgram = &e.Require<LevelTypeAlertDialogProgram>("DialogProgramObj");
}

// Fills two parallel lists: entry n of gScore belongs to entry n of gLevelTypeUnlockList. Rows (0,
// 1200) and (2, 300) give {0, 2} and {1200, 300}, and type 1, having no unlocked level, is absent.
void LevelTypeSceneProgram::InitialData() {
    SQLiteHelper db(Session(GetEngine()).save);
    gLevelTypeUnlockList.clear();
    gScore.clear();
    // The grouping travels inside the condition text, so one row comes back per type with at least
    // one unlocked level.
    Cursor unlocked = db.SelectData("levelRecord", {"level_type", "sum(level_best_score) score_sum"},
                                    "level_unlock = 1 group by level_type");
    while (unlocked.Read()) {
        const int type = unlocked.GetInt("level_type");
        // A repeated type is skipped together with its score, which keeps the two lists in step.
        if (std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), type) !=
            gLevelTypeUnlockList.end())
            continue;
        gLevelTypeUnlockList.push_back(type);
        gScore.push_back(unlocked.GetInt("score_sum"));
    }
    unlocked.Close();
    // With no unlocked level in the save, type 0 still counts as open with score 0, so the first
    // tile is not locked.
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
    // Reads through the same open database, so it has to come before CloseDatabase.
    ReadTotalLevelPassCount(db);
    db.CloseDatabase();
}

void LevelTypeSceneProgram::InitialView() {
    Engine& e = GetEngine();
    ChangeBackground(GetEngine(), e.MainCamera());
    const platform::Color label = LabelColor(Session(GetEngine()));
    platform::Text& title = e.Require<platform::Text>("Title");
    title.text = Text(Session(GetEngine()), TextId::GameTypeTitle);
    title.color = label;
    platform::Text& barLabel = e.Require<platform::Text>("TotalLevelCount/Text");
    barLabel.text = Text(Session(GetEngine()), TextId::PassTotal);
    barLabel.color = label;
    StartCoroutine(LevelPassAnim(gTotalLevelCount, gTotalLevelPassCount,
                                 e.Require("TotalLevelCount").LayoutSize().x,
                                 gTotalLevelPassImageTransformComp, gTotalLevelPassTextComp));
    LayOutTiles();

    // One tile per entry of gLevelCount; the index of the entry is the level type.
    const int types = static_cast<int>(Session(GetEngine()).settings.gLevelCount.size());
    std::string previousCaption;
    for (int i = 0; i < types; ++i) {
        SceneObject& tile = gLevelTypeGroupOriginal->Clone(*gScrollViewContent);
        tile.SetName(kTilePrefix + FormatPadded(i, 2));
        tile.SetActive(true);
        tile.Get<platform::Image>()->color = TileTint(Session(GetEngine()));
        const auto found = std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), i);
        // A position in the parallel lists, not a level type: with types {0, 2} unlocked, i = 2
        // gives k = 1 and i = 1 gives -1.
        const int k =
            found == gLevelTypeUnlockList.end() ? -1 : static_cast<int>(found - gLevelTypeUnlockList.begin());

        // The picture list may be shorter than the number of types; a tile beyond its end keeps
        // the template's picture.
        if (gLevelTypeImagePath && i < static_cast<int>(gLevelTypeImagePath->size()))
            tile.RequireChild<platform::Image>("Image").SetSprite((*gLevelTypeImagePath)[i]);
        platform::Text* caption = &tile.RequireChild<platform::Text>("Text");
        const int language = TextLanguageColumn(Session(GetEngine()).preferences.gIsChineseLanguage);
        // Both the language column and the type are checked against the table. A type without a
        // name shows its number counted from 1, so i = 4 reads "05".
        if (gLevelTypeTextString && language < static_cast<int>(gLevelTypeTextString->size()) &&
            i < static_cast<int>((*gLevelTypeTextString)[language].size()))
            caption->text = (*gLevelTypeTextString)[language][i];
        else
            caption->text = FormatPadded(i + 1, 2);
        caption->color = label;

        platform::Text* score = &tile.RequireChild<platform::Text>("Score");
        SceneObject* lock = tile.FindChild("Lock");
        // The lock needs both one-by-one settings. With either off, a type without an unlocked
        // level is still open and merely shows no score.
        if (Session(GetEngine()).settings.gLevelOneByOne &&
            Session(GetEngine()).settings.gLevelTypeOneByOne && k == -1) {
            lock->SetActive(true);
            score->text.clear();
            // Passing the last level of a type writes the next type's first level as unlocked.
            if (auto* click = tile.Get<LevelTypeGroupClickProgram>())
                click->gUnlockedByType = previousCaption;
        } else {
            lock->SetActive(false);
            // The test for -1 comes first because k indexes gScore in the last test and below.
            if (k == -1 || !gIsShowLevelBestScore || gScore[k] < 1) {
                score->text.clear();
            } else {
                score->text =
                    TextFormat(Session(GetEngine()), TextId::BestScore, {FormatThousands(gScore[k])});
                if (Session(GetEngine()).current.gIsBackgroundDeep) score->color = {1, 1, 1, 1};
            }
        }
        SceneObject* detail = tile.FindChild("LeaderboardDetailButton");
        // Only a type with its own leaderboard id keeps the detail button visible.
        detail->SetActive(gLeaderboardDetailId && i < static_cast<int>(gLeaderboardDetailId->size()));

        // The handler captures the program of this copy, so a touch acts on the touched tile and
        // not on the template.
        if (auto* click = tile.Get<LevelTypeGroupClickProgram>())
            tile.Get<platform::Button>()->AddClick([click] { click->OpenLevelType(); });
        // Set after the lock step, so a locked tile names the type before it. The first tile would
        // get an empty name, for which OpenLevelType shows the general text.
        previousCaption = caption->text;
        if (auto* detailClick = detail->Get<LevelTypeLeaderboardDetailClickProgram>())
            detail->Get<platform::Button>()->AddClick(
                [detailClick] { detailClick->SubmitDetailScoreAndShowDetailLeaderboard(); });
    }
    // The template may go only after the last copy is made. Clearing the pointer means this method
    // cannot run again until FindObjectsAndComponents has found a new template.
    gScrollViewContent->DestroyChild(*gLevelTypeGroupOriginal);
    gLevelTypeGroupOriginal = nullptr;

    ShowLeaderboardButton();

    // Restored once the tiles are in place; a stored position of 0 or less leaves the view where
    // it starts.
    if (Session(GetEngine()).current.gLevelTypeSceneScrollbarPosition > 0)
        if (platform::ScrollRect* view = ScrollView())
            SetScrollPositionOf(*view, Session(GetEngine()).current.gLevelTypeSceneScrollbarPosition);
}

void LevelTypeSceneProgram::ReturnToPreviousScene(platform::AudioSource* pAudioSound) {
    LeaveScene(*this, "HomeScene", pAudioSound);
}

// Returns -1 for a type with no unlocked level, which callers can tell from an open type whose
// score is 0.
int LevelTypeSceneProgram::ItemScore(int pLevelType) const {
    const auto found = std::find(gLevelTypeUnlockList.begin(), gLevelTypeUnlockList.end(), pLevelType);
    return found == gLevelTypeUnlockList.end() ? -1 : gScore[found - gLevelTypeUnlockList.begin()];
}

// The visible lock decides, the same child that InitialView switched on or off; the save is not
// read again.
void LevelTypeGroupClickProgram::OpenLevelType() {
    SceneObject* tile = Owner();
    SceneObject* lock = tile->FindChild("Lock");
    if (lock && lock->ActiveSelf()) {
        PlayIfSoundOn(Session(GetEngine()), gLockClickAudio);
        gDialogProgram->Show(DialogDescription::Notice(
            Text(Session(GetEngine()), TextId::InfoSpacedTitle),
            gUnlockedByType.empty()
                ? Text(Session(GetEngine()), TextId::LevelTypeNotUnlockedYet)
                : TextFormat(Session(GetEngine()), TextId::LevelTypeUnlocksAfter, {gUnlockedByType})));
        return;
    }
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    // The position is kept before the scene changes, so that InitialView can restore it on return.
    if (platform::SceneObject* view = GetEngine().Find("Scroll View"))
        if (auto* scroll = view->Get<platform::ScrollRect>())
            Session(GetEngine()).current.gLevelTypeSceneScrollbarPosition = ScrollPositionOf(*scroll);
    // The type is stored before the load starts, so the session already holds it when "LevelScene"
    // comes up.
    Session(GetEngine()).current.gLevelType = TileLevelType(tile);
    StartCoroutine(LoadSceneAsync(GetEngine(), "LevelScene", 0.2f));
}

// This program sits on the button, a child of the tile, so the level type comes from the parent's
// name.
void LevelTypeLeaderboardDetailClickProgram::SubmitDetailScoreAndShowDetailLeaderboard() {
    if (gMainProgram)
        gMainProgram->SubmitDetailScoreAndShowDetailLeaderboard(TileLevelType(Owner()->Parent()));
}

} // namespace game
