/*
 * Shows the result of the game just ended and leads on to the next scene. Start looks up the
 * scene's objects, then gathers the data, then fills the view, which relies on the fields both
 * earlier steps have set. Score, level and star balance come from the Session, the unlock states
 * from the save's database. The star balance is already final when the view appears; the animation
 * only counts the shown number up to it from gStarOldNum. The buttons that leave the scene share
 * one flag, so the first press decides.
 */
#include "game/scenes/scoreboard/ScoreboardSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenekit/SceneKit.h"
#include "game/scenes/board/MainSceneBaseProgram.h"
#include "game/scenes/scoreboard/ScoreboardFewestSteps.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <cmath>
#include <random>

namespace game {

using platform::Engine;
using platform::SceneObject;

namespace {
// A missing object and an object without a text both give null, which lets SetLabel skip either.
platform::Text* TextOf(SceneObject* pObject) {
    return pObject ? pObject->Get<platform::Text>() : nullptr;
}

// Only a dark theme changes the colour; on a light one the colour given by the layout stays.
void SetLabel(const GameSession& session, SceneObject* pObject, const std::string& pText) {
    if (platform::Text* t = TextOf(pObject)) {
        t->text = pText;
        if (session.current.gIsBackgroundDeep) t->color = {1, 1, 1, 1};
    }
}

std::string N(int pValue) {
    return std::to_string(pValue);
}
} // namespace

bool ScoreboardSceneProgram::IsGamePassed() const {
    return Session(GetEngine())
        .scoreboard.IsLastGamePassed(Session(GetEngine()).settings, Session(GetEngine()).current);
}

// The number of stars comes from StarsForLastGame alone; S, M and N only choose the line that
// explains it. With M = 2 and N = 5, a count of 1 or 2 gives no line, 3 to 5 give the line with
// the range 3 to 5, and 6 gives the line that names 6. An M of -1 gives no line at any count. A
// failed game gets zero stars and an empty line.
ScoreboardSceneProgram::StarAward ScoreboardSceneProgram::AwardStars() const {
    const int S = Session(GetEngine()).current.gLevelGameOverSuccessCnt;
    const int M = Session(GetEngine()).scoreboard.gSuccessCntForGetMoreStars;
    const int N = Session(GetEngine()).scoreboard.gSuccessCntForGetOneStar;
    if (!IsGamePassed()) return {};
    const int stars =
        Session(GetEngine())
            .scoreboard.StarsForLastGame(Session(GetEngine()).settings, Session(GetEngine()).current);
    if (M == -1 || (S > 0 && S <= M)) return {stars, ""};
    // The local N hides the helper function of the same name, hence game::N.
    if (N == -1 || S <= N)
        return {stars, TextFormat(Session(GetEngine()), TextId::OneStarForPassesInRange,
                                  {game::N(M + 1), game::N(N)})};
    return {stars, TextFormat(Session(GetEngine()), TextId::NoStarAfterPasses, {game::N(N + 1)})};
}

std::string ScoreboardSceneProgram::BackSceneName() const {
    return MainSceneBaseProgram::PreviousSceneName(Session(GetEngine()).settings);
}

// The index is drawn once in InitialData and the amount looked up at each call, so the label, the
// question and the grant agree as long as the list is not changed. An index outside the list gives
// 0 instead of reading past its end.
int ScoreboardSceneProgram::DrawnRewardStars() const {
    const auto& amounts = Session(GetEngine()).scoreboard.gRewardAddStarNum;
    if (gRewardAddStarIndex < 0 || gRewardAddStarIndex >= static_cast<int>(amounts.size())) return 0;
    return amounts[gRewardAddStarIndex];
}

// InitialView comes after the other two steps because it uses the object pointers of the first and
// the unlock states, skin and reward index of the second. The video flow starts last, as it is
// handed gDialogProgram.
void ScoreboardSceneProgram::Start() {
    ApplySceneFrameRate(GetEngine(), gTargetFrameRate);
    FindObjectsAndComponents();
    InitialData();
    InitialView();
    HideBanner(Session(GetEngine())); // the scoreboard never shows the banner
    if (adRewardUnitId) InitAdmobRewardAds();
}

// Stops the flow under the same condition under which Start began it, so adRewardUnitId must keep
// its state while the scene lives.
void ScoreboardSceneProgram::OnDestroy() {
    if (adRewardUnitId) gRewardedVideoFlow.Stop();
}

// The names must match those in BuildScoreboardScene. Later steps call SetActive on the buttons
// and effects without a null check, so an object renamed there must be renamed here as well.
void ScoreboardSceneProgram::FindObjectsAndComponents() {
    Engine& e = GetEngine();
    gBackImage = e.Find("BackImage");
    gRetryImage = e.Find("RetryImage");
    gNextImage = e.Find("NextImage");
    gRewardImage = e.Find("RewardImage");
    gRewardSunLightImage = e.Find("RewardSunLightImage");
    gLeaderboardImage = e.Find("LeaderboardImage");
    gRewardDescText = e.Find("RewardDescText");
    gStarNumText = TextOf(e.Find("star_info_bar/star_num"));
    gButtonClickAudio = FindComponent<platform::AudioSource>(e, "ButtonClickSound");
    gParticleLiberate05 = e.Find("Liberate_05 Fairydust");
    gParticleFirework = e.Find("Fireworks");
    gDialogProgram = &e.Require<ScoreboardAlertDialogProgram>("DialogProgramObj");
}

void ScoreboardSceneProgram::InitialData() {
    // The game over has stored this game's stars already; the count runs up from before them.
    gStarOldNum =
        Session(GetEngine()).progress.gStarNum - Session(GetEngine()).scoreboard.gGameOverAwardedStars;
    // With a balance of 25 and 3 stars awarded, the count starts at 22. Clearing the award keeps a
    // later visit without a new one from counting the same 3 stars again.
    Session(GetEngine()).scoreboard.gGameOverAwardedStars = 0;
    const StarAward award = AwardStars();
    // This line exists only for a passed game, while InitialView writes the unlock condition into
    // the same text only for a failed one, so neither overwrites the other. The flag keeps
    // InitialView from hiding the text.
    if (!award.line.empty()) {
        SetLabel(Session(GetEngine()), GetEngine().Find("NextLevelConditionText"), award.line);
        gIsShowConditionText = true;
    }
    gRewardCurrentTimes = 0;
    Session(GetEngine()).scoreboard.gRewardCurrentTimesForUnlock = 0;

    SQLiteHelper db(Session(GetEngine()).save);
    // A level without a row keeps true and so its retry button; with a row, only the value 1 does.
    gIsThisLevelRetry = true;
    Cursor current = db.SelectData("levelRecord", {"level_unlock"},
                                   "game_level_id = " + N(Session(GetEngine()).current.gLevelId));
    while (current.Read()) gIsThisLevelRetry = current.GetInt("level_unlock") == 1;
    current.Close();
    // A next level without a row counts as 0, the state in which a failed game shows the unlock
    // condition. The value -1 hides the next button even after a pass.
    gNextLevelUnlockStatus = 0;
    Cursor next = db.SelectData("levelRecord", {"level_unlock"},
                                "game_level_id = " + N(Session(GetEngine()).current.gLevelId + 1));
    while (next.Read()) gNextLevelUnlockStatus = next.GetInt("level_unlock");
    next.Close();
    db.CloseDatabase();

    platform::RandomSource& random = GetEngine().Random();
    random.Seed(std::random_device{}());
    // Fewer than 4 games played, or a positive score equal to the best, raises the lower bound of
    // the draw to 1, which leaves out the first amount of the list.
    const bool newPlayerOrBest =
        Session(GetEngine()).progress.gGamePlayTimes < 4 ||
        (Session(GetEngine()).current.gLevelCurrentScore > 0 &&
         Session(GetEngine()).current.gLevelCurrentScore == Session(GetEngine()).current.gLevelBestScore);
    gRewardAddStarIndex = random.Range(newPlayerOrBest ? 1 : 0, 4);
    // A preference of 0 means no fixed skin, so one is drawn for this visit.
    gInputButtonType = Session(GetEngine()).preferences.gInputButtonType != 0
                           ? Session(GetEngine()).preferences.gInputButtonType
                           : random.Range(1, 6);
}

// Finds the scroll view by name and uses no field of this class, so it does not depend on
// InitialData having run.
void ScoreboardSceneProgram::FitButtonsToCanvas() {
    ScrollViewItemsAutoAdjust(GetEngine(), "Scroll View for Buttons", "ColumnCnt", true, 140, 20);
}

void ScoreboardSceneProgram::InitialView() {
    Engine& e = GetEngine();
    ChangeBackground(GetEngine(), e.MainCamera());
    SetSceneIconImage();
    FitButtonsToCanvas();

    // A single group with a single level has no list to go back to, so the label says home. Only
    // the wording is chosen here; the target comes from BackSceneName, and the two must be kept in
    // step.
    const auto& counts = Session(GetEngine()).settings.gLevelCount;
    const bool oneLevelOnly = counts.size() == 1 && counts[0] == 1;
    SetLabel(Session(GetEngine()), e.Find("BackDescText"),
             oneLevelOnly ? Text(Session(GetEngine()), TextId::Home)
             : counts.size() > 1 || Session(GetEngine()).settings.gLevelOneByOne
                 ? Text(Session(GetEngine()), TextId::BackToLevelList)
                 : Text(Session(GetEngine()), TextId::GameTypeTitle));

    const bool passed = IsGamePassed();
    // The first level id past the playable range, not the last one inside it. If the type ends at
    // level 9, levelEnd is 10, and on level 9 the test 9 + 1 >= 10 hides the next button.
    const int levelEnd =
        !Session(GetEngine()).settings.gLevelOneByOne || Session(GetEngine()).settings.gLevelTypeOneByOne
            ? Session(GetEngine()).settings.GetLevelTotalNum()
            : Session(GetEngine()).settings.GetLevelTypeEndLevelId(Session(GetEngine()).current.gLevelType) +
                  1;
    // Beyond the end as well as at it: there is no level after the last.
    if (!Session(GetEngine()).settings.gLevelOneByOne || !passed ||
        Session(GetEngine()).current.gLevelId + 1 >= levelEnd || gNextLevelUnlockStatus == -1) {
        gNextImage->SetActive(false);
    } else {
        SetLabel(Session(GetEngine()), e.Find("NextDescText"), Text(Session(GetEngine()), TextId::NextLevel));
    }

    // A maximum below 1 takes the reward button away altogether; otherwise its label names the
    // amount drawn for this visit.
    if (gRewardMaxTimes < 1) {
        gRewardImage->SetActive(false);
        gRewardSunLightImage->SetActive(false);
    } else {
        SetLabel(Session(GetEngine()), gRewardDescText,
                 TextFormat(Session(GetEngine()), TextId::RewardStars, {N(DrawnRewardStars())}));
    }

    if (gLeaderboardId)
        SetLabel(Session(GetEngine()), e.Find("LeaderboardDescText"),
                 Text(Session(GetEngine()), TextId::Leaderboard));
    else
        gLeaderboardImage->SetActive(false);

    if (gIsThisLevelRetry)
        SetLabel(Session(GetEngine()), e.Find("RetryDescText"),
                 Text(Session(GetEngine()), TextId::PlayAgain));
    else
        gRetryImage->SetActive(false);

    e.Require<platform::Text>("CurrentScore").text = N(Session(GetEngine()).current.gLevelCurrentScore);

    SceneObject* condition = e.Find("NextLevelConditionText");
    // Asks for a failed game, a next level inside the range and that level still at 0; after a
    // pass the text is left to the star line.
    if (levelEnd > 1 && Session(GetEngine()).settings.gLevelOneByOne &&
        Session(GetEngine()).current.gLevelId + 1 < levelEnd && gNextLevelUnlockStatus == 0 && !passed) {
        // A minimum score of 0 or more is put into the text; a negative one means that the level
        // has a condition of its own, which has its own wording.
        std::string line = Session(GetEngine()).settings.gOpenNextLevelMiniScore >= 0
                               ? TextFormat(Session(GetEngine()), TextId::NextLevelMinimumScore,
                                            {N(Session(GetEngine()).settings.gOpenNextLevelMiniScore)})
                               : Text(Session(GetEngine()), TextId::NextLevelCustomConditionXXX);
        // If this level's own row is not at 1, its retry button is hidden too, and the added
        // sentence explains why, with the number of failures from the settings.
        if (!gIsThisLevelRetry)
            line += TextFormat(Session(GetEngine()), TextId::ScoreboardRelocked,
                               {N(Session(GetEngine()).settings.gAgainLockOnFailureCnt)});
        SetLabel(Session(GetEngine()), condition, line);
        condition->SetActive(true);
    } else if (!gIsShowConditionText) {
        // Hidden only if InitialData has not put the star line there.
        condition->SetActive(false);
    }

    SceneObject* top = e.Find("TopScore");
    if (gIsShowTopText) {
        // Failure is tested first, so a failed game never shows a best score. A score equal to the
        // best gets the mark, any other the best score as a number.
        TextOf(top)->text =
            !passed ? Text(Session(GetEngine()), TextId::Failure)
            : Session(GetEngine()).current.gLevelCurrentScore == Session(GetEngine()).current.gLevelBestScore
                ? Text(Session(GetEngine()), TextId::BestScoreMark)
                : TextFormat(Session(GetEngine()), TextId::BestScore,
                             {N(Session(GetEngine()).current.gLevelBestScore)});
    } else {
        top->SetActive(false);
    }
    ShowFewestSteps(e, Session(e).current.gLevelId, Session(e).current.gLevelCurrentScore, passed);

    // StarAddAnimation tests the same two settings to see whether there is a bar to count on, so
    // change both places together. The bar first shows the old number, from which the count then
    // starts.
    if (gRewardMaxTimes != 0 || Session(GetEngine()).scoreboard.gAddOneStarScore != 0) {
        if (gStarNumText) gStarNumText->text = N(gStarOldNum);
    } else {
        e.Require("star_info_bar").SetActive(false);
    }
    PartileProcess();
}

// Turns the skin number into a suffix of the sprite keys: skin 3 makes the retry icon
// "ScoreboardScene/retry_button_paper". Each skin therefore needs a sprite for all the keys listed
// below, and a new skin needs a case here and a wider draw in InitialData.
void ScoreboardSceneProgram::SetSceneIconImage() {
    std::string suffix;
    switch (gInputButtonType) {
    case 2:
        suffix = "_ring";
        break;
    case 3:
        suffix = "_paper";
        break;
    case 4:
        suffix = "_sticky";
        break;
    case 5:
        suffix = "_paint";
        break;
    default:
        return; // the circle skin is the scene's own
    }
    const auto& counts = Session(GetEngine()).settings.gLevelCount;
    const bool oneLevelOnly = counts.size() == 1 && counts[0] == 1;
    const struct {
        SceneObject* button;
        std::string key;
    } icons[] = {
        {gBackImage,
         std::string("ScoreboardScene/") + (oneLevelOnly ? "home_button" : "level_button") + suffix},
        {gRetryImage, "ScoreboardScene/retry_button" + suffix},
        {gNextImage, "ScoreboardScene/next_button" + suffix},
        {gRewardImage, "ScoreboardScene/filmklappe" + suffix},
        {gLeaderboardImage, "ScoreboardScene/leaderboard_button" + suffix},
    };
    // Only the child "Image" changes, so the rays behind the reward icon and the label plates stay
    // as they are. A button without that child is passed over.
    for (const auto& icon : icons)
        if (SceneObject* image = icon.button ? icon.button->FindChild("Image") : nullptr)
            if (auto* img = image->Get<platform::Image>()) img->SetSprite(icon.key);
}

// Runs at the end of InitialView, when the bar already shows the old number. It plays the sound
// for every result, but celebrates only a passed game with a score above 0.
void ScoreboardSceneProgram::PartileProcess() {
    if (SceneObject* laser = GetEngine().Find("LaserSound"))
        PlayIfSoundOn(Session(GetEngine()), laser->Get<platform::AudioSource>());
    if (Session(GetEngine()).current.gLevelCurrentScore > 0 && IsGamePassed()) {
        int effect = Session(GetEngine()).preferences.gTopScoreEffectType;
        // A preference of 0 leaves the choice to chance; 1 means fairydust and any other value
        // fireworks.
        if (effect == 0) {
            platform::RandomSource& random = GetEngine().Random();
            random.Seed(std::random_device{}());
            effect = random.Range(1, 3);
        }
        if (effect == 1) {
            gParticleFirework->SetActive(false);
            PlayCelebration(gParticleLiberate05);
        } else {
            gParticleLiberate05->SetActive(false);
            PlayCelebration(gParticleFirework);
        }
    } else {
        gParticleLiberate05->SetActive(false);
        gParticleFirework->SetActive(false);
    }
    // Counting does not depend on the celebration; it needs only a balance above the old number.
    if (gStarOldNum < Session(GetEngine()).progress.gStarNum) StartCoroutine(StarAddAnimation(""));
}

// The group is made active before its emitters are started. Children without a ParticleEffect are
// skipped.
void ScoreboardSceneProgram::PlayCelebration(SceneObject* pEffect) {
    pEffect->SetActive(true);
    // The effect is a group of emitters; all burst at once, then again one after another for a while.
    pEffect->ForEach([](SceneObject& o) {
        if (auto* particles = o.Get<platform::ParticleEffect>()) particles->Play();
    });
    StartCoroutine(RepeatCelebration(pEffect));
}

// Keeps plain pointers to the emitters across its waits, so the effect's objects must not be
// removed while it runs.
platform::Sequence ScoreboardSceneProgram::RepeatCelebration(SceneObject* pEffect) {
    std::vector<platform::ParticleEffect*> emitters;
    pEffect->ForEach([&emitters](SceneObject& o) {
        if (auto* particles = o.Get<platform::ParticleEffect>()) emitters.push_back(particles);
    });
    co_await platform::WaitForSeconds(0.8);
    constexpr int kRounds = 3;
    // The pause follows each emitter, not each round, so more emitters make the repeat longer. The
    // six of the fireworks give 18 bursts, the first after 0.8 seconds and the last 17 pauses
    // later, at about 5.9 seconds.
    for (int round = 0; round < kRounds; ++round)
        for (platform::ParticleEffect* emitter : emitters) {
            emitter->Play();
            co_await platform::WaitForSeconds(0.3);
        }
}

platform::Sequence ScoreboardSceneProgram::StarAddAnimation(std::string /*pProcessAfterAnimation*/) {
    // With neither rewards nor score stars the bar is hidden and there is nothing to count; the
    // sequence ends after one frame.
    if (gRewardMaxTimes == 0 && Session(GetEngine()).scoreboard.gAddOneStarScore == 0) {
        co_await platform::NextFrame();
        co_return;
    }
    const int gain = Session(GetEngine()).progress.gStarNum - gStarOldNum;
    // Gains up to 8 count by ones; larger ones go in steps of about an eighth, so the count takes
    // about as many frames for a large gain as for a small one. A gain of 30 gives 3.75, rounded
    // to 4.
    const int step = gain > 8 ? std::max(1, static_cast<int>(std::nearbyint(gain * 0.125))) : 1;
    int i = gStarOldNum;
    while (i <= Session(GetEngine()).progress.gStarNum) {
        co_await platform::NextFrame();
        if (gStarNumText) gStarNumText->text = N(i);
        i += step;
    }
    // The steps can miss the end: from 10 to 40 by 4 the loop stops after showing 38, and this
    // line sets 40.
    if (gStarNumText) gStarNumText->text = N(Session(GetEngine()).progress.gStarNum);
}

// The back key first closes an open dialog, as if "no" had been pressed, and leaves the scene only
// when none is shown.
void ScoreboardSceneProgram::Update() {
    if (!GetEngine().GetInput().BackKeyDown()) return;
    if (gDialogProgram->IsShown())
        gDialogProgram->NoButtonProcess(nullptr);
    else
        GetEngine().LoadScene(BackSceneName());
}

void ScoreboardSceneProgram::HomeOrBackGotoProcess() {
    // Asked before the sound, so that an ignored press is silent too.
    if (!BeginLeaving()) return;
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    StartCoroutine(LoadSceneAsync(GetEngine(), BackSceneName(), 0.2f));
}

// Loads the board for the unchanged level id, so the same level is played again.
void ScoreboardSceneProgram::RetryProcess() {
    if (!BeginLeaving()) return;
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    StartCoroutine(LoadSceneAsync(
        GetEngine(), Session(GetEngine()).settings.GetMainSceneName(Session(GetEngine()).current.gLevelId),
        0.2f));
}

void ScoreboardSceneProgram::NextLevelProcess() {
    if (!BeginLeaving()) return;
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    // The level must move on before GetMainSceneName is asked below, as the scene name depends on
    // the id. BeginLeaving above makes sure that this happens once per visit.
    Session(GetEngine()).current.gLevelId += 1;
    // The type follows the level: if the current type ends at 9, going from 9 to 10 moves on to
    // the next type, while going from 8 to 9 stays.
    if (Session(GetEngine()).current.gLevelId >
        Session(GetEngine()).settings.GetLevelTypeEndLevelId(Session(GetEngine()).current.gLevelType))
        Session(GetEngine()).current.gLevelType += 1;
    StartCoroutine(LoadSceneAsync(
        GetEngine(), Session(GetEngine()).settings.GetMainSceneName(Session(GetEngine()).current.gLevelId),
        0.2f));
}

bool ScoreboardSceneProgram::BeginLeaving() {
    // The scene is left 0.2 seconds after a button; a second press meanwhile (a double click on
    // "Next Level" would skip a level) changes nothing.
    if (gIsLeaving) return false;
    // Nothing in this class clears the flag, so it holds for the rest of this visit.
    gIsLeaving = true;
    return true;
}

void ScoreboardSceneProgram::ShowInfoDialog(const std::string& pMessage) {
    gDialogProgram->Show(DialogDescription::Info(InfoTitle(Session(GetEngine())), pMessage));
}

// Only type 0 asks the player first. Any other type goes straight on, and AfterRewardViewedProcess
// grants nothing for it.
void ScoreboardSceneProgram::ShowAdmobRewardAdsProcess(int pAdMobRewardType) {
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    if (pAdMobRewardType != 0) {
        ShowAdmobRewardAds(1);
        return;
    }
    const std::string R = N(DrawnRewardStars());
    // The video is offered only from the dialog's callback, so a refusal leaves everything
    // unchanged. The callback holds this object, which therefore has to outlive the open dialog.
    gDialogProgram->Show(DialogDescription::Question(
        Text(Session(GetEngine()), TextId::AddStars),
        TextFormat(Session(GetEngine()), TextId::WatchAdsForStars, {R}), [this] { ShowAdmobRewardAds(0); }));
}

void ScoreboardSceneProgram::ShowLeaderboardProcess() {
    PlayIfSoundOn(Session(GetEngine()), gButtonClickAudio);
    if (Session(GetEngine()).current.gLevelCurrentScore <= 0)
        ShowInfoDialog(Text(Session(GetEngine()), TextId::ZeroScoreNoLeaderboard));
}

// The game has no online leaderboard service.
void ScoreboardSceneProgram::ShowLeaderboard(int /*pSubmitScore*/, const std::string& /*pLeaderboardId*/) {}

} // namespace game
