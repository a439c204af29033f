/*
 * Builds the grid of levels for the current level type and opens the one that is touched.
 * InitialData reads unlock state, scores and pass counts from the save, and InitialView turns them
 * into tiles cloned from a template. Stored pictures may be decoded meanwhile, and a sequence puts
 * them on their tiles over the following frames. A touch goes through the tile's click program,
 * which either answers for the lock or writes the scroll position, level id and play status to the
 * session and loads the main scene. The next InitialView uses that scroll position to restore the
 * list.
 */
#include "game/scenes/choosers/LevelSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/scenekit/SceneKit.h"
#include "game/state/MainSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageSampling.h"

#include <algorithm>

namespace game {

using platform::Engine;
using platform::SceneObject;

namespace {
// Tile names carry the level ids: LevelTileName writes them and LevelId reads them back, so both
// must share this prefix.
constexpr const char* kTilePrefix = "LevelGroup";

std::string LevelTileName(int pLevelId) {
    return kTilePrefix + FormatPadded(pLevelId, 3);
}
} // namespace

void LevelSceneProgram::Start() {
    ChooserSceneProgram::Start();
    // This game has no ad unit for unlocking levels; a rewarded video is set up only when the unlock
    // flows are switched on with one.
    if (adsRewardUnitIdForAgainUnlock) InitAdmobRewardAds();
}

void LevelSceneProgram::OnDestroy() {
    ChooserSceneProgram::OnDestroy();
    gRewardedVideoFlow.Stop();
    // The targets are plain pointers into the tiles, so they are dropped together with the decoder
    // and no late picture can reach a destroyed tile.
    gPictureTargets.clear();
    gPictureDecoder.reset();
}

void LevelSceneProgram::FindObjectsAndComponents() {
    ChooserSceneProgram::FindObjectsAndComponents();
    Engine& e = GetEngine();
    gLevelGroupOriginal = e.Find("LevelGroupOriginal");
    gDialogProgram = &e.Require<LevelAlertDialogProgram>("DialogProgramObj");
    gTypeLevelPassImageTransformComp = e.Find("TypeLevelCount/LevelPass");
    gTypeLevelPassTextComp = &e.Require<platform::Text>("TypeLevelCount/Number");
}

// Fills three lists in step: entry k of gLevelUnlockList, gLevelScore and gLevelCanReplay
// describes the same level, and UnlockIndexOf finds k. A push to one list needs a push to the
// other two.
void LevelSceneProgram::InitialData() {
    const std::string type = std::to_string(Session(GetEngine()).current.gLevelType);
    SQLiteHelper db(Session(GetEngine()).save);
    gLevelUnlockList.clear();
    gLevelScore.clear();
    gLevelCanReplay.clear();
    // The left join keeps unlocked levels that have no row in levelSuccessFlow; their flow_steps
    // is null, so can_replay is false.
    Cursor unlocked = db.SelectData(
        "select lr.game_level_id     , lr.level_best_score     , case when lsf.flow_steps is not null then "
        "true            else false        end can_replay  from levelRecord lr       left join "
        "levelSuccessFlow lsf         on lr.game_level_id = lsf.game_level_id where lr.level_type = " +
        type + "   and lr.level_unlock = 1");
    while (unlocked.Read()) {
        gLevelUnlockList.push_back(unlocked.GetInt("game_level_id"));
        gLevelScore.push_back(unlocked.GetInt("level_best_score"));
        gLevelCanReplay.push_back(unlocked.GetBool("can_replay"));
    }
    unlocked.Close();
    // When no level of this type is unlocked, level 0 is entered with score 0. That gives the tile
    // with id 0 an entry and changes nothing in a type whose ids start higher.
    if (gLevelUnlockList.empty()) {
        gLevelUnlockList.push_back(0);
        gLevelScore.push_back(0);
        gLevelCanReplay.push_back(false);
    }

    if (!Session(GetEngine()).current.gLevelAgainLockList)
        Session(GetEngine()).current.gLevelAgainLockList.emplace();
    // The list lives in the session and outlasts this scene, so it is emptied first; otherwise the
    // ids of a type shown earlier would remain in it.
    Session(GetEngine()).current.gLevelAgainLockList->clear();
    Cursor again =
        db.SelectData("levelRecord", {"game_level_id"}, "level_type = " + type + " and level_unlock = -1");
    while (again.Read())
        Session(GetEngine()).current.gLevelAgainLockList->push_back(again.GetInt("game_level_id"));
    again.Close();

    if (gLeaderboardId || gIsShowTotalBestScore) {
        // With no matching record the grouped query returns no row at all; gTotalScore then keeps
        // its initial -1 and the leaderboard button stays hidden.
        Cursor total = db.SelectData("levelRecord", {"sum(level_best_score) score_sum"},
                                     "level_unlock = 1 and level_type = " + type + " group by level_type");
        while (total.Read()) gTotalScore = total.GetInt("score_sum"); // a null sum reads as 0
        total.Close();
    }

    ReadTotalLevelPassCount(db);
    const int t = Session(GetEngine()).current.gLevelType;
    // A type outside the settings' list counts 0 levels, and InitialView then makes no tiles.
    gTypeLevelCount = t >= 0 && t < static_cast<int>(Session(GetEngine()).settings.gLevelCount.size())
                          ? Session(GetEngine()).settings.gLevelCount[t]
                          : 0;
    Cursor typePassed =
        db.SelectData("levelRecord", {"count(*) cnt"}, "level_type = " + type + " and level_success_cnt > 0");
    gTypeLevelPassCount = typePassed.Read() ? typePassed.GetInt("cnt") : 0;
    typePassed.Close();
    db.CloseDatabase();
}

void LevelSceneProgram::InitialView() {
    Engine& e = GetEngine();
    ChangeBackground(GetEngine(), e.MainCamera());
    const platform::Color label = LabelColor(Session(GetEngine()));
    platform::Text* title = &e.Require<platform::Text>("Title");
    SceneObject* totalBar = e.Find("TotalLevelCount");
    SceneObject* typeBar = e.Find("TypeLevelCount");
    platform::Text* totalLabel = &e.Require<platform::Text>("TotalLevelCount/Text");
    platform::Text* typeLabel = &e.Require<platform::Text>("TypeLevelCount/Text");
    title->color = totalLabel->color = typeLabel->color = label;
    // With at most one type and no one-by-one order, the total bar is hidden, and the type bar
    // moves up by 30 and takes over the label of the total.
    if (Session(GetEngine()).settings.gLevelCount.size() > 1 ||
        Session(GetEngine()).settings.gLevelOneByOne) {
        title->text = Text(Session(GetEngine()), TextId::LevelListTitle);
        totalLabel->text = Text(Session(GetEngine()), TextId::PassTotal);
        typeLabel->text = Text(Session(GetEngine()), TextId::PassType);
        const float full = totalBar->LayoutSize().x;
        // The fill is the bar's width times the share of passed levels: 25 of 100 on a bar 800
        // wide gives 200. A total of 0 gives an empty bar and avoids dividing by zero.
        gTotalLevelPassImageTransformComp->Rect().sizeDelta.x =
            gTotalLevelCount > 0
                ? full * static_cast<float>(gTotalLevelPassCount) / static_cast<float>(gTotalLevelCount)
                : 0;
        gTotalLevelPassTextComp->text =
            std::to_string(gTotalLevelPassCount) + " / " + std::to_string(gTotalLevelCount);
    } else {
        title->text = Text(Session(GetEngine()), TextId::GameTypeTitle);
        totalBar->SetActive(false);
        typeLabel->text = Text(Session(GetEngine()), TextId::PassTotal);
        typeBar->Rect().anchoredPosition.y += 30;
    }
    StartCoroutine(LevelPassAnim(gTypeLevelCount, gTypeLevelPassCount, typeBar->LayoutSize().x,
                                 gTypeLevelPassImageTransformComp, gTypeLevelPassTextComp));
    LayOutTiles();

    gLevelTypeStartIndex =
        Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(Session(GetEngine()).current.gLevelType);
    // The save is opened once for the whole loop and closed after it. A null pointer here means
    // that no stored picture is looked up.
    std::unique_ptr<SQLiteHelper> screenShots;
    if (gIsLevelPassShowScreenShot) {
        screenShots = std::make_unique<SQLiteHelper>(Session(GetEngine()).save);
        if (gDecodeScreenShotsInBackground) gPictureDecoder = std::make_unique<platform::PngDecodeQueue>();
    }
    // Switched off on the template so that clones start without the icon; the loop switches it on
    // only where a replay is stored and a best score is shown.
    gLevelGroupOriginal->RequireChild("ReplayImage").SetActive(false);
    platform::Sprite againLockSprite{"LevelScene/Aqua_Lock_Again", nullptr};

    // L is the id of a level in the whole game, not its place in this type: a start of 20 and a
    // count of 30 give the tiles 20 to 49.
    for (int L = gLevelTypeStartIndex; L < gLevelTypeStartIndex + gTypeLevelCount; ++L) {
        SceneObject& tile = gLevelGroupOriginal->Clone(*gScrollViewContent);
        tile.SetName(LevelTileName(L));
        tile.SetActive(true);
        tile.Get<platform::Image>()->color = TileTint(Session(GetEngine()));
        // This is -1 for a level without an unlock entry, so it must be checked before it indexes
        // gLevelScore or gLevelCanReplay.
        const int k = UnlockIndexOf(L);

        platform::Image* picture = &tile.RequireChild<platform::Image>("Image");
        bool pictureSet = false;
        if (screenShots) {
            if (gPictureDecoder) {
                if (auto png = ReadLevelScreenShot(*screenShots, L)) {
                    // Decoded at the pixels the tile shows it at, not the stored size.
                    const platform::Rect shown = GetEngine().CanvasToScreen(picture->Owner()->CanvasRect());
                    // The level id goes along as the tag, and gPictureTargets leads from that tag
                    // back to the tile's image when the result comes in.
                    gPictureDecoder->Submit(L, std::move(*png), static_cast<int>(shown.w),
                                            static_cast<int>(shown.h));
                    gPictureTargets[L] = picture;
                    // Counts as set while the picture is still being decoded, so the fallback
                    // below is skipped for this tile even if the decoding fails later.
                    pictureSet = true;
                }
            } else if (auto sprite = ScreenShotReadToSprite(L, 150, 132, *screenShots)) {
                picture->sprite = std::move(*sprite);
                pictureSet = true;
            }
        }
        if (!pictureSet && gLevelImagePath && L < static_cast<int>(gLevelImagePath->size()))
            picture->SetSprite((*gLevelImagePath)[L]);

        platform::Text* caption = &tile.RequireChild<platform::Text>("Text");
        const int language = TextLanguageColumn(Session(GetEngine()).preferences.gIsChineseLanguage);
        // A caption text is used only where the list for the current language reaches this id;
        // other tiles show a number. For id 25 in a type that starts at 20 that is 026 when
        // gLevelTypeOneByOne is set, and 006 when it is not.
        if (gLevelTextString && language < static_cast<int>(gLevelTextString->size()) &&
            L < static_cast<int>((*gLevelTextString)[language].size()))
            caption->text = (*gLevelTextString)[language][L];
        else
            caption->text = FormatPadded(
                Session(GetEngine()).settings.gLevelTypeOneByOne ? L + 1 : L - gLevelTypeStartIndex + 1, 3);
        caption->color = label;

        const bool againLocked = IsAgainLocked(L);
        bool locked = againLocked;
        // Without an unlock entry the settings decide. If levels do not open one by one, the tile
        // is locked only when gUnlockLevelStarNum is not 0. If they do, it is locked when the
        // types also follow one by one; otherwise the first level of the type stays open, so with
        // a start of 20, level 20 is open and 21 is locked.
        if (k == -1) {
            if (!Session(GetEngine()).settings.gLevelOneByOne &&
                Session(GetEngine()).settings.gUnlockLevelStarNum != 0)
                locked = true;
            if (Session(GetEngine()).settings.gLevelOneByOne &&
                Session(GetEngine()).settings.gLevelTypeOneByOne)
                locked = true;
            if (Session(GetEngine()).settings.gLevelOneByOne &&
                !Session(GetEngine()).settings.gLevelTypeOneByOne && L != gLevelTypeStartIndex)
                locked = true;
        }
        SceneObject* lock = tile.FindChild("Lock");
        platform::Text* score = &tile.RequireChild<platform::Text>("Score");
        if (locked) {
            lock->SetActive(true);
            score->text.clear();
            if (againLocked) lock->Get<platform::Image>()->sprite = againLockSprite;
        } else {
            lock->SetActive(false);
            // An open tile can still lack an unlock entry, so k is tested before the score is
            // read. A score below 1 shows no text and no replay icon either.
            if (k == -1 || !gIsShowLevelBestScore || gLevelScore[k] < 1) {
                score->text.clear();
            } else {
                score->text =
                    TextFormat(Session(GetEngine()), TextId::BestScore, {FormatThousands(gLevelScore[k])});
                if (Session(GetEngine()).current.gIsBackgroundDeep) score->color = {1, 1, 1, 1};
                tile.RequireChild("ReplayImage").SetActive(gLevelCanReplay[k]);
            }
        }
        SceneObject* detail = tile.FindChild("LeaderboardDetailButton");
        detail->SetActive(gLeaderboardDetailId && L < static_cast<int>(gLeaderboardDetailId->size()));

        // Clones keep no button bindings; each tile's buttons call its own copy of the program.
        if (auto* click = tile.Get<LevelGroupClickProgram>()) {
            click->gMainProgram = this;
            // The handler must hold the clone's own click program, because LevelId reads the name
            // of the object the program sits on.
            tile.Get<platform::Button>()->AddClick([click] { click->OpenLevel(); });
            tile.RequireChild<platform::Button>("ReplayImage").AddClick([click] {
                click->OpenLevelReplay();
            });
        }
        if (auto* detailClick = detail->Get<LevelLeaderboardDetailClickProgram>())
            detail->Get<platform::Button>()->AddClick(
                [detailClick] { detailClick->SubmitDetailScoreAndShowDetailLeaderboard(); });
    }
    if (screenShots) screenShots->CloseDatabase();
    if (gPictureDecoder) StartCoroutine(ShowPicturesAsTheyArrive());
    // The template can go only after the last clone is made; clearing the pointer keeps this
    // member from leading to a destroyed object.
    gScrollViewContent->DestroyChild(*gLevelGroupOriginal);
    gLevelGroupOriginal = nullptr;

    ShowLeaderboardButton();

    // The stored number has two meanings. Above 0 it is a scroll position; at -1 or below it is a
    // negated level id to centre on, so -27 scrolls to LevelGroup027. Anything between leaves the
    // list as it was built.
    const float P = Session(GetEngine()).current.gLevelSceneScrollbarPosition;
    if (P > 0) {
        if (platform::ScrollRect* view = ScrollView()) SetScrollPositionOf(*view, P);
    } else if (P <= -1) {
        StartCoroutine(
            ScrollViewGoToItemPosition(e.Find("Scroll View"), e.Find(LevelTileName(static_cast<int>(-P)))));
    }
}

int LevelSceneProgram::UnlockIndexOf(int pLevelId) const {
    const auto found = std::find(gLevelUnlockList.begin(), gLevelUnlockList.end(), pLevelId);
    return found == gLevelUnlockList.end() ? -1 : static_cast<int>(found - gLevelUnlockList.begin());
}

bool LevelSceneProgram::IsAgainLocked(int pLevelId) const {
    const auto& list = Session(GetEngine()).current.gLevelAgainLockList;
    return list && std::find(list->begin(), list->end(), pLevelId) != list->end();
}

// Moves finished pictures from the decoder to their tiles. A target is erased whether its picture
// could be decoded or not, because the empty map is the signal that the work is done.
void LevelSceneProgram::ApplyDecodedPictures() {
    if (!gPictureDecoder) return;
    for (platform::PngDecodeQueue::Result& result : gPictureDecoder->TakeFinished()) {
        auto target = gPictureTargets.find(result.tag);
        if (target == gPictureTargets.end()) continue;
        if (!result.picture) {
            platform::Log("stored picture of level " + std::to_string(result.tag) +
                          " is not a PNG; shown as none");
            gPictureTargets.erase(target);
            continue;
        }
        // This has to happen before the pixels move into the shared image, which is const from
        // then on.
        platform::MakeOpaque(*result.picture);
        target->second->sprite =
            platform::Sprite{"", std::make_shared<const platform::PixelImage>(std::move(*result.picture))};
        gPictureTargets.erase(target);
    }
    // Dropping the decoder also ends the loop in ShowPicturesAsTheyArrive, which tests this
    // pointer.
    if (gPictureTargets.empty()) gPictureDecoder.reset();
}

void LevelSceneProgram::FinishPictures() {
    if (!gPictureDecoder) return;
    // Once the wait is over no submitted picture is outstanding, so a single pass can place them
    // all.
    gPictureDecoder->WaitAll();
    ApplyDecodedPictures();
}

platform::Sequence LevelSceneProgram::ShowPicturesAsTheyArrive() {
    // A running sequence also keeps an idle window drawing until the last picture is on its tile.
    while (gPictureDecoder) {
        // On a stepped clock (tests, automation) every frame must look the same on every run.
        if (GetEngine().SteppedClock())
            FinishPictures();
        else
            ApplyDecodedPictures();
        // The call above may have released the decoder; leaving here avoids waiting for one more
        // frame.
        if (!gPictureDecoder) break;
        co_await platform::NextFrame();
    }
}

void LevelSceneProgram::ReturnToPreviousScene(platform::AudioSource* pAudioSound) {
    // With fewer than two types there is nothing to choose in the type chooser, so the way back
    // leads straight home.
    LeaveScene(*this, Session(GetEngine()).settings.gLevelCount.size() < 2 ? "HomeScene" : "LevelTypeScene",
               pAudioSound);
}

platform::Sequence LevelSceneProgram::ScrollViewGoToItemPosition(platform::SceneObject* pScrollViewObj,
                                                                 platform::SceneObject* pItemObj) {
    // The sequence is started inside InitialView; the wait lets the rest of the scene's start
    // finish before the tiles are measured.
    co_await platform::NextFrame();
    // Both pointers come from Find and may be null, for instance when the stored level id has no
    // tile in this type.
    if (!pScrollViewObj || !pItemObj) co_return;
    if (auto* scroll = pScrollViewObj->Get<platform::ScrollRect>()) {
        // The grid places its tiles before drawing; centre on where the tile really is.
        if (auto* grid = gScrollViewContent ? gScrollViewContent->Get<platform::GridLayout>() : nullptr)
            grid->Layout();
        scroll->CenterOnItem(*pItemObj);
    }
}

// Takes a level id rather than a position in the lists. The -1 for a level without an entry makes
// the caller show the zero-score message instead of a leaderboard.
int LevelSceneProgram::ItemScore(int pLevelId) const {
    const int k = UnlockIndexOf(pLevelId);
    return k == -1 ? -1 : gLevelScore[k];
}

int LevelGroupClickProgram::LevelId() const {
    return NumberAfterPrefix(Owner()->Name(), kTilePrefix);
}

// Reads the lock state back from the tile's Lock object, so the rules that InitialView applied are
// not worked out a second time here.
void LevelGroupClickProgram::OpenLevel() {
    SceneObject* lock = Owner()->FindChild("Lock");
    const int levelId = LevelId();
    if (lock && lock->ActiveSelf()) {
        Session(GetEngine()).current.gWillUnlockIndex = levelId;
        const bool againLocked = gMainProgram && gMainProgram->IsAgainLocked(levelId);
        // A level that was never opened gets only a notice when levels open one by one. A level
        // that was locked again goes on to OpenLockedLevel in either mode.
        if (!againLocked && Session(GetEngine()).settings.gLevelOneByOne) {
            PlayIfSoundOn(Session(GetEngine()), gLockClickAudio);
            gDialogProgram->Show(
                DialogDescription::Notice(Text(Session(GetEngine()), TextId::InfoSpacedTitle),
                                          Text(Session(GetEngine()), TextId::LevelNotUnlockedYet)));
            return;
        }
        OpenLockedLevel(levelId);
        return;
    }
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    StoreScrollPositionAndOpen(1);
}

void LevelGroupClickProgram::OpenLevelReplay() {
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    StoreScrollPositionAndOpen(2);
}

// Status 1 comes from a touch on the tile and 2 from the replay icon; with 2,
// PuzzleButtonClickProgram ignores clicks on the board.
void LevelGroupClickProgram::StoreScrollPositionAndOpen(int pPlayStatus) {
    if (SceneObject* view = GetEngine().Find("Scroll View"))
        if (auto* scroll = view->Get<platform::ScrollRect>())
            Session(GetEngine()).current.gLevelSceneScrollbarPosition = ScrollPositionOf(*scroll);
    // The level id must be stored before the load starts, because the name of the main scene is
    // looked up from it.
    Session(GetEngine()).current.gLevelId = LevelId();
    Session(GetEngine()).mainScene.gPlayStatus = pPlayStatus;
    StartCoroutine(LoadSceneAsync(
        GetEngine(), Session(GetEngine()).settings.GetMainSceneName(Session(GetEngine()).current.gLevelId),
        0.2f));
}

void LevelLeaderboardDetailClickProgram::SubmitDetailScoreAndShowDetailLeaderboard() {
    // The button is a child of the tile, and the level id is known only to the click program on
    // that tile; if either is absent, the press does nothing.
    SceneObject* tile = Owner()->Parent();
    auto* click = tile ? tile->Get<LevelGroupClickProgram>() : nullptr;
    if (gMainProgram && click) gMainProgram->SubmitDetailScoreAndShowDetailLeaderboard(click->LevelId());
}

} // namespace game
