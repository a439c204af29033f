/*
 * Runs the home scene: Start loads the preferences, looks up the scene's objects, decides
 * language, music and icon skin, and then draws the title and the icon row from those results.
 * Button handlers change the session's preferences, refresh the matching icon and caption, and
 * save. The session returned by Session(GetEngine()) outlives the scene and holds the music player
 * and the banner, so a later home scene picks up the same ones. Start, Update, OnGUI and OnDestroy
 * are the engine's entry points; the dialog program supplies every message, question and the App
 * Option panel.
 */
#include "game/scenes/home/HomeSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"

#include "game/db/SQLiteHelper.h"
#include "game/scenekit/SceneKit.h"
#include "game/scenes/home/HomeAlertDialogProgram.h"
#include "game/scenes/home/SeasonalCalendar.h"
#include "game/state/MainSceneLib.h"
#include "game/state/StoredPreferences.h"
#include "game/texts/Texts.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/PlatformActions.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Gui.h"

#include <algorithm>
#include <cstdio>

namespace game {

using platform::SceneObject;

namespace {

// File-name suffix of each skin's icons (1 circle, 2 ring, 3 paper, 4 sticky, 5 paint).
const char* SkinSuffix(int pSkin) {
    // Skin 1 and any number outside 2 to 5 fall to the default, so their file names carry no
    // suffix.
    switch (pSkin) {
    case 2:
        return "_ring";
    case 3:
        return "_paper";
    case 4:
        return "_sticky";
    case 5:
        return "_paint";
    default:
        return "";
    }
}

std::string RemoveAdsTitle(GameSession& session) {
    return Text(session, TextId::RemoveAdsTitle);
}

} // namespace

// The order matters: preferences come first because the later steps read them, the objects are
// found before InitialData needs the music player, and InitialView comes after the language and
// skin are settled.
void HomeSceneProgram::Start() {
    platform::Engine& engine = GetEngine();
    ApplySceneFrameRate(engine, gTargetFrameRate);
    if (gShowFPSonGUI) {
        // The first measuring interval starts at scene start, so time spent in earlier scenes does
        // not lower the first reading.
        gFPS_LastInterval = static_cast<float>(engine.Time());
        gFrames = 0;
    }
    ReadPreferences();
    FindObjectsAndComponents();
    InitialData();
    InitialView();
    // No banner is made when the unit id is empty, in the paid edition, or once the player has had
    // the ads removed.
    if (!adsBannerUnitId.empty() && !Session(GetEngine()).settings.gPaymentApp &&
        !Session(GetEngine()).progress.gRemoveBannerAds)
        ShowAdmobBannerAds();
}

void HomeSceneProgram::ReadPreferences() {
    ReadPreferencesOncePerRun(Session(GetEngine()));
}

void HomeSceneProgram::FindObjectsAndComponents() {
    platform::Engine& engine = GetEngine();
    gStartButton = engine.Find("StartButton");
    gTitleImage = engine.Find("TitleImage");
    // Objects that are not found are left out of the list, so the code below can use its entries
    // without a null check.
    gTitleWordObj.clear();
    for (int i = 1; i <= gTitleWordObjsNum; ++i)
        if (SceneObject* word = engine.Find("TitleWord" + std::to_string(i))) gTitleWordObj.push_back(word);
    gVoiceImageComp = FindComponent<platform::Image>(engine, "VoiceImage");
    gVoiceTextComp = FindComponent<platform::Text>(engine, "VoiceImage/Text");
    gMusicImageComp = FindComponent<platform::Image>(engine, "MusicImage");
    gMusicTextComp = FindComponent<platform::Text>(engine, "MusicImage/Text");
    gDialogProgram = FindComponent<HomeAlertDialogProgram>(engine, "DialogProgramObj");
    gButtonClickAudio = FindComponent<platform::AudioSource>(engine, "ButtonClickSound");

    // The music player is found once and kept across scene loads; a later home scene's own player
    // is dropped so the music is never doubled.
    SceneObject* scenePlayer = engine.SceneRoot().Find("BackgroundMusic");
    // The first home scene hands its player to the session and marks it to survive scene loads.
    // PlayMusic reads it from there, so this must run before InitialData.
    if (!Session(GetEngine()).kept.gMusicObj) {
        if (scenePlayer) {
            engine.DontDestroyOnLoad(*scenePlayer);
            Session(GetEngine()).kept.gMusicObj = scenePlayer;
        }
    } else if (scenePlayer && scenePlayer != Session(GetEngine()).kept.gMusicObj && scenePlayer->Parent()) {
        // Only a player other than the kept one gets here, so the music that is already running is
        // not cut off.
        scenePlayer->Parent()->DestroyChild(*scenePlayer);
    }
}

// Settles what InitialView will show. With music switched off the seasonal check is skipped
// altogether, so a player who chose silence gets neither the seasonal tune nor the seasonal
// background.
void HomeSceneProgram::InitialData() {
    DecideLanguage(Session(GetEngine()), platform::SystemLanguage());
    if (Session(GetEngine()).preferences.gMusicType != 0) {
        // The seasonal check may replace gMusicType, so it comes before PlayMusic picks the clip
        // and before the type is remembered for the music switch.
        CheckXmasAndNewYear();
        PlayMusic();
        gRePlayMusicType = Session(GetEngine()).preferences.gMusicType;
    } else {
        // Music is off and no earlier choice is known, so the switch will turn on type 1.
        gRePlayMusicType = 1;
    }
    // A stored skin of 0 means no fixed choice: a skin is drawn each time the scene starts. The
    // result stays in this object and is not written back to the preferences.
    gInputButtonType = Session(GetEngine()).preferences.gInputButtonType != 0
                           ? Session(GetEngine()).preferences.gInputButtonType
                           : GetEngine().Random().Range(1, 6);
}

// Plays the clip that gMusicType names. Type 0 means off, so entry 0 of gMusicTypeString is not
// played; type 2 plays "Music/" plus entry 2. Without a player, or with a type outside the list,
// nothing changes.
void HomeSceneProgram::PlayMusic() {
    platform::AudioSource* player = Session(GetEngine()).kept.gMusicObj
                                        ? Session(GetEngine()).kept.gMusicObj->Get<platform::AudioSource>()
                                        : nullptr;
    if (!player || Session(GetEngine()).preferences.gMusicType <= 0 ||
        Session(GetEngine()).preferences.gMusicType >=
            static_cast<int>(Session(GetEngine()).settings.gMusicTypeString.size()))
        return;
    const std::string clip =
        "Music/" +
        Session(GetEngine()).settings.gMusicTypeString[Session(GetEngine()).preferences.gMusicType];
    // Playing on when it already plays this clip; a seasonal switch while it plays changes the tune.
    if (player->IsPlaying() && player->clipKey == clip) return;
    // The clip key is set before Play and is also what the next call compares with, so coming back
    // to this scene lets the same tune run on instead of starting again.
    player->clipKey = clip;
    player->loop = true;
    player->Play();
}

// Each theme is applied at most once per calendar year: the year is stored with the change, so a
// player who then picks other music keeps that choice until the next season. The two windows
// cannot overlap, as one lies in December and the other early in the year.
void HomeSceneProgram::CheckXmasAndNewYear() {
    const std::tm now = GetEngine().LocalClock().LocalNow();
    const int year = now.tm_year + 1900;
    // If the stored year is 2023, any day from 1 to 25 December 2024 passes; afterwards 2024 is
    // stored and the test fails until December 2025.
    if (IsInChristmasWindow(now) && Session(GetEngine()).preferences.gSnowAutostartYear < year) {
        Session(GetEngine()).preferences.gMusicType = 2;
        Session(GetEngine()).preferences.gBackgroundType = 1;
        Session(GetEngine()).preferences.gSnowAutostartYear = year;
        saveDbPreferenceBasic();
    }
    // The year is compared first, so the calendar calculation is skipped once this year's switch
    // has been made.
    if (Session(GetEngine()).preferences.gChNewYearAutostartYear < year && IsInChineseNewYearWindow(now)) {
        Session(GetEngine()).preferences.gMusicType = 3;
        Session(GetEngine()).preferences.gChNewYearAutostartYear = year;
        saveDbPreferenceBasic();
    }
}

void HomeSceneProgram::FitIconsToCanvas() {
    ScrollViewItemsAutoAdjust(GetEngine(), "Scroll View for Buttons", "ColumnCnt", true, 140, 20);
}

// Needs the results of FindObjectsAndComponents and InitialData: the objects, the language and the
// skin. Most lookups here tolerate a missing object or component, so a scene may leave parts out.
void HomeSceneProgram::InitialView() {
    platform::Engine& engine = GetEngine();
    ChangeBackground(GetEngine(), engine.MainCamera());
    SetSceneIconText();
    SetSceneIconImage();
    FitIconsToCanvas();

    const int language = Session(GetEngine()).preferences.gIsChineseLanguage;
    // Title pictures are used for language codes 0 and 1; the other languages rely on the texts
    // set further down.
    const bool titlePictures = language == 0 || language == 1;
    if (titlePictures && gTitleImagePicName && language < static_cast<int>(gTitleImagePicName->size()) &&
        !(*gTitleImagePicName)[language].empty() && gTitleImage)
        if (auto* img = gTitleImage->Get<platform::Image>())
            img->SetSprite("HomeScene/" + (*gTitleImagePicName)[language]);
    // Stays null when there is no picture list or the language lies outside it, and the conditions
    // below test it before looking inside.
    const std::vector<std::string>* words =
        gTitleWordPicName && language >= 0 && language < static_cast<int>(gTitleWordPicName->size())
            ? &(*gTitleWordPicName)[language]
            : nullptr;
    // An empty first name marks a language without word pictures. The loop stops at the shorter of
    // the two lists, so a surplus of words or names does no harm.
    if (titlePictures && gIsDisplayTitleWordObjs && words && !words->empty() && !words->front().empty())
        for (size_t i = 0; i < gTitleWordObj.size() && i < words->size(); ++i)
            if (auto* img = gTitleWordObj[i]->Get<platform::Image>())
                img->SetSprite("HomeScene/" + (*words)[i]);

    // The texts are written whether or not a picture was set. The language code is mapped to a
    // column first, because it is not used as an index directly.
    const auto& wordTexts = gTitleWordText[TextLanguageColumn(language)];
    for (size_t i = 0; i < gTitleWordObj.size() && i < wordTexts.size(); ++i)
        if (SceneObject* text = gTitleWordObj[i]->FindChild("Text"))
            if (auto* t = text->Get<platform::Text>()) t->text = wordTexts[i];
    // All words start hidden and ShowTitleWords reveals them. They stay hidden if the words are
    // switched off, or if a picture list exists but has nothing for this language.
    for (SceneObject* word : gTitleWordObj) word->SetActive(false);
    if (gIsDisplayTitleWordObjs &&
        (!gTitleWordPicName || (words && !words->empty() && !words->front().empty())))
        StartCoroutine(ShowTitleWords());

    // The icon goes when the ads are already removed, or when the price is set to 0. A negative
    // price keeps it, and ShowNoAdsInformation then asks for passed levels instead of stars.
    if (Session(GetEngine()).progress.gRemoveBannerAds ||
        Session(GetEngine()).settings.gRemoveBannerAdsStarNum == 0)
        if (SceneObject* removeAds = engine.Find("RemoveAdsImage")) removeAds->SetActive(false);

    // The dialog's answers in the decided language (the layout is built before it is decided).
    if (SceneObject* yes = engine.Find("AlertDialog/Button_Yes/Text"))
        yes->Get<platform::Text>()->text = Text(Session(GetEngine()), TextId::Yes);
    if (SceneObject* no = engine.Find("AlertDialog/Button_No/Text"))
        no->Get<platform::Text>()->text = Text(Session(GetEngine()), TextId::No);
}

platform::Sequence HomeSceneProgram::ShowTitleWords() {
    for (SceneObject* word : gTitleWordObj) {
        co_await platform::WaitForSeconds(0.2);
        word->SetActive(true);
    }
}

std::string HomeSceneProgram::EditionPrefix() const {
    // The prefix carries its own trailing space, so callers can put it straight in front of a
    // caption in either edition.
    return Session(GetEngine()).settings.gPaymentApp ? "Plena " : "";
}

// Fills in the captions first and sizes their plates afterwards, since the height depends on the
// number of lines in the final text.
void HomeSceneProgram::SetSceneIconText() {
    platform::Engine& engine = GetEngine();
    SetMusicText();
    SetVoiceText();
    // Skips a path whose object or Text component is missing, so an icon may be absent from the
    // scene.
    auto set = [&](const char* path, const std::string& text) {
        if (SceneObject* o = engine.Find(path))
            if (auto* t = o->Get<platform::Text>()) t->text = text;
    };
    set("SetupImage/Text", Text(Session(GetEngine()), TextId::SetupButton));
    set("RemoveAdsImage/Text", Text(Session(GetEngine()), TextId::RemoveAdsButton));
    set("AppOptionImage/Text", EditionPrefix() + Text(Session(GetEngine()), TextId::AppOption));
    // White captions on a dark background; each plate fits its caption's lines.
    for (const char* path : {"MusicImage/Text", "VoiceImage/Text", "SetupImage/Text", "RemoveAdsImage/Text",
                             "AppOptionImage/Text"}) {
        SceneObject* o = engine.Find(path);
        platform::Text* t = o ? o->Get<platform::Text>() : nullptr;
        if (!t) continue;
        // Only the dark case sets a text colour; on a light background the caption keeps the
        // colour the scene gave it.
        if (Session(GetEngine()).current.gIsBackgroundDeep) t->color = {1, 1, 1, 1};
        // The plate is an Image on the same object as the caption: half-transparent black behind
        // white text, or a lighter white one otherwise.
        if (auto* plate = o->Get<platform::Image>())
            plate->color = Session(GetEngine()).current.gIsBackgroundDeep ? platform::Color{0, 0, 0, 0.5f}
                                                                          : platform::Color{1, 1, 1, 0.65f};
        // Counts line breaks in the text, not lines made by wrapping. One line gives a height of
        // 76 and y of -50; two lines give 130 and -77.
        const float lines = static_cast<float>(1 + std::count(t->text.begin(), t->text.end(), '\n'));
        const float height = 54 * lines + 22;
        o->Rect().sizeDelta.y = height;
        // Taking off half the height keeps the top edge at -12 for a centred pivot, so taller
        // plates grow downwards.
        o->Rect().anchoredPosition.y = -12 - height / 2;
    }
}

void HomeSceneProgram::SetMusicText() {
    if (!gMusicTextComp) return;
    gMusicTextComp->text = Session(GetEngine()).preferences.gMusicType != 0
                               ? Text(Session(GetEngine()), TextId::MusicOn)
                               : Text(Session(GetEngine()), TextId::MusicOff);
}

void HomeSceneProgram::SetVoiceText() {
    if (!gVoiceTextComp) return;
    gVoiceTextComp->text = Session(GetEngine()).preferences.gSoundEnableFlag
                               ? Text(Session(GetEngine()), TextId::SoundOn)
                               : Text(Session(GetEngine()), TextId::SoundOff);
}

// Used for every icon on the row. An unknown object, or one without an Image, is passed over
// silently, while a missing picture file is reported.
void HomeSceneProgram::SetIconSprite(const std::string& pObject, const std::string& pKey) {
    SceneObject* o = GetEngine().Find(pObject);
    platform::Image* image = o ? o->Get<platform::Image>() : nullptr;
    if (!image) return;
    // A sprite that is not there leaves the icon as it was.
    if (GetEngine().Assets().PathFor(pKey, ".png").empty()) {
        GetEngine().Assets().ReportMissing(pKey);
        return;
    }
    image->SetSprite(pKey);
}

void HomeSceneProgram::SetSceneIconImage() {
    // These two run before the skin check because their pictures also show an on or off state,
    // which has to be right in the circle skin too.
    SetMusicIconImage();
    SetVoiceIconImage();
    if (gInputButtonType < 2 || gInputButtonType > 5) return; // the circle skin keeps the scene's icons
    // Skin 3, for example, gives "HomeScene/setup_button_paper".
    const std::string suffix = SkinSuffix(gInputButtonType);
    SetIconSprite("SetupImage", "HomeScene/setup_button" + suffix);
    SetIconSprite("RemoveAdsImage", "HomeScene/no_ad_circle" + suffix);
    SetIconSprite("AppOptionImage", "ScoreboardScene/level_button" + suffix);
}

// The file name joins state and skin: music off with skin 4 gives "HomeScene/music_off_sticky". It
// must be called again after each change of gMusicType.
void HomeSceneProgram::SetMusicIconImage() {
    SetIconSprite("MusicImage",
                  std::string("HomeScene/") +
                      (Session(GetEngine()).preferences.gMusicType != 0 ? "music_on" : "music_off") +
                      SkinSuffix(gInputButtonType));
}

void HomeSceneProgram::SetVoiceIconImage() {
    SetIconSprite("VoiceImage",
                  std::string("HomeScene/") +
                      (Session(GetEngine()).preferences.gSoundEnableFlag ? "bell_on" : "bell_off") +
                      SkinSuffix(gInputButtonType));
}

void HomeSceneProgram::saveDbPreferenceBasic() {
    SaveDbPreferenceBasic(Session(GetEngine()));
}

void HomeSceneProgram::PlayClick() {
    // The flag is read at the moment of the click, so a handler that changes it decides by its
    // order of calls whether the click is heard.
    if (Session(GetEngine()).preferences.gSoundEnableFlag && gButtonClickAudio) gButtonClickAudio->Play();
}

bool HomeSceneProgram::AnyDialogShown() const {
    return gDialogProgram && (gDialogProgram->IsShown() || gDialogProgram->gGuiDialogIsShow);
}

// Switches between 0 and gRePlayMusicType. A scene started with type 3 goes to 0 and back to 3;
// one started with music off turns on type 1.
void HomeSceneProgram::MusicSwitchProcess() {
    PlayClick();
    Session(GetEngine()).preferences.gMusicType =
        Session(GetEngine()).preferences.gMusicType != 0 ? 0 : gRePlayMusicType;
    if (Session(GetEngine()).preferences.gMusicType != 0) {
        // gMusicType already holds the new value here, as PlayMusic takes its clip from it.
        PlayMusic();
    } else if (Session(GetEngine()).kept.gMusicObj) {
        if (auto* player = Session(GetEngine()).kept.gMusicObj->Get<platform::AudioSource>()) player->Stop();
    }
    SetMusicIconImage();
    SetMusicText();
    saveDbPreferenceBasic();
}

void HomeSceneProgram::VoiceSwitchProcess() {
    // The click comes before the flag changes, so switching the sound off is still heard and
    // switching it on is silent.
    PlayClick();
    Session(GetEngine()).preferences.gSoundEnableFlag = !Session(GetEngine()).preferences.gSoundEnableFlag;
    SetVoiceIconImage();
    SetVoiceText();
    saveDbPreferenceBasic();
}

void HomeSceneProgram::SetupProcess() {
    PlayClick();
    StartCoroutine(LoadSceneAsync(GetEngine(), "SetupScene", 0.2f));
}

// Opens the panel through ShowOnGUI rather than Show; the back key in Update treats the two forms
// separately.
void HomeSceneProgram::AppOptionProcess() {
    PlayClick();
    if (!gDialogProgram) return;
    gDialogProgram->ShowOnGUI(EditionPrefix() + Text(Session(GetEngine()), TextId::AppOption), "",
                              Text(Session(GetEngine()), TextId::Close), GuiDialogLayout::AppOption,
                              gAppOptionDialogWidthScale, 0);
}

// Joins the share and address captions, a line break, and the store link with the app id at its
// end. Without a dialog program, fixed English captions stand in.
std::string HomeSceneProgram::ShareMessage() const {
    const std::string share = gDialogProgram ? gDialogProgram->gShareText : "Share app";
    const std::string url = gDialogProgram ? gDialogProgram->gUrlText : "Url";
    return share + ", " + url + ":\n" + gStoreWebPageLink + gAppId;
}

void HomeSceneProgram::ShareAppProcess() {
    const std::string subject = gDialogProgram ? gDialogProgram->gShareText : "Share app";
    // Built once, so the text shown in the confirmation is exactly the text that was shared.
    const std::string message = ShareMessage();
    const platform::PlatformActions& actions = GetEngine().Device().actions;
    // A platform that supplies no share action counts as a failure and leads to the "could not
    // copy" message.
    const bool done = actions.shareText && actions.shareText(subject, message);
    if (!gDialogProgram) return;
    // On the desktop the share goes to the clipboard; say so, with what was copied.
    if (done)
        gDialogProgram->Show(DialogDescription::Info(
            subject, TextFormat(Session(GetEngine()), TextId::CopiedToClipboard, {message})));
    else
        gDialogProgram->Show(DialogDescription::Info(
            subject, Text(Session(GetEngine()), TextId::TextCouldNotCopiedClipboard)));
}

namespace {
void OpenLink(const platform::PlatformActions& actions, const GameSession& session,
              HomeAlertDialogProgram* pDialog, const std::string& pTitle, const std::string& pUrl) {
    // Success is silent, since the opened page speaks for itself. On failure, or when the platform
    // has no openUrl, the dialog shows the address so that the player can still read it.
    const bool done = actions.openUrl && actions.openUrl(pUrl);
    if (!done && pDialog)
        pDialog->Show(DialogDescription::Info(pTitle, TextFormat(session, TextId::LinkNotOpened, {pUrl})));
}
} // namespace

void HomeSceneProgram::RankAppProcess() {
    OpenLink(GetEngine().Device().actions, Session(GetEngine()), gDialogProgram,
             gDialogProgram ? gDialogProgram->gRankButtonText : "", gStoreRateLink + gAppId);
}

void HomeSceneProgram::MoreAppProcess() {
    OpenLink(GetEngine().Device().actions, Session(GetEngine()), gDialogProgram,
             gDialogProgram ? gDialogProgram->gMoreAppButtonText : "", gMoreAppsLink);
}

void HomeSceneProgram::RemoveBannerAdsProcess() {
    PlayClick();
    ShowNoAdsInformation();
}

// Chooses one of three answers: the paid edition gets a notice, a positive price offers a trade
// for stars, and any other price frees the ads once all levels are passed.
void HomeSceneProgram::ShowNoAdsInformation() {
    if (!gDialogProgram) return;
    const std::string title = RemoveAdsTitle(Session(GetEngine()));
    if (Session(GetEngine()).settings.gPaymentApp) {
        gDialogProgram->Show(
            DialogDescription::Info(title, Text(Session(GetEngine()), TextId::PlenaAppInvoke)));
        return;
    }
    const int price = Session(GetEngine()).settings.gRemoveBannerAdsStarNum;
    if (price > 0) {
        // Having exactly the price is enough: 50 stars at a price of 50 leads to the question, 49
        // to the notice.
        const bool enough = Session(GetEngine()).progress.gStarNum >= price;
        const std::string message = TextFormat(
            Session(GetEngine()), enough ? TextId::RemoveAdsForStars : TextId::RemoveAdsTooFewStars,
            {std::to_string(Session(GetEngine()).progress.gStarNum), std::to_string(price)});
        // Nothing is paid yet; the stars are taken in UnlockProcess, which runs as the question's
        // action. The lambda holds this, so the scene program must still exist when it is called.
        if (enough)
            gDialogProgram->Show(DialogDescription::Question(title, message, [this] { UnlockProcess(); }));
        else
            gDialogProgram->Show(DialogDescription::Info(title, message));
        return;
    }
    SQLiteHelper db(Session(GetEngine()).save);
    int passed = 0;
    {
        // The query returns a single count of levels with at least one success. The inner block
        // ends the cursor's life before the database is written to or closed.
        Cursor rows = db.SelectData("levelRecord", {"count(*) cnt"}, "level_success_cnt > 0");
        while (rows.Read()) passed = rows.GetInt("cnt");
    }
    std::string message;
    if (passed < Session(GetEngine()).settings.GetLevelTotalNum()) {
        message = Text(Session(GetEngine()), TextId::AsLongAsAllLevels);
    } else {
        // The same record that a purchase with stars writes. The session flag is set as well, so
        // the change counts at once without reading the save again.
        db.WriteUnlockRecord(0, 0, 1);
        if (SceneObject* removeAds = GetEngine().Find("RemoveAdsImage")) removeAds->SetActive(false);
        Session(GetEngine()).progress.gRemoveBannerAds = true;
        message = Text(Session(GetEngine()), TextId::CongratulationsAllLevelsHavePassed);
    }
    db.CloseDatabase();
    gDialogProgram->Show(DialogDescription::Info(title, message));
}

// Carries out the purchase for stars: hides the icon, sets the session flag, then stores the
// payment and the unlock.
void HomeSceneProgram::UnlockProcess() {
    if (SceneObject* removeAds = GetEngine().Find("RemoveAdsImage")) removeAds->SetActive(false);
    Session(GetEngine()).progress.gRemoveBannerAds = true;
    SQLiteHelper db(Session(GetEngine()).save);
    // Taking the stars and writing the unlock belong to one transaction, so they are committed
    // together. Commit has to come before the database is closed.
    SQLiteBase::Transaction purchase(db);
    // The price is passed as a negative amount, and the count that AddStars returns becomes the
    // session's new total.
    Session(GetEngine()).progress.gStarNum = db.AddStars(
        -Session(GetEngine()).settings.gRemoveBannerAdsStarNum, Session(GetEngine()).progress.gStarNum);
    db.WriteUnlockRecord(0, 0, 1);
    purchase.Commit();
    db.CloseDatabase();
}

void HomeSceneProgram::ShowAdmobBannerAds() {
    // Created once for the run; the home scene itself never shows it.
    try {
        // The view lives in the session, so later home scenes reuse it and do not request another
        // ad.
        if (!Session(GetEngine()).kept.bannerView) {
            Session(GetEngine()).kept.bannerView = std::make_shared<platform::BannerView>(
                GetEngine(), adsBannerUnitId, platform::AdSize::Banner, platform::AdPosition::Bottom);
            Session(GetEngine())
                .kept.bannerView->LoadAd(
                    platform::AdRequestBuilder().AddExtra("max_ad_content_rating", "T").Build());
        }
        // Runs on each visit, not just after creation, because the kept view may arrive here from
        // another scene.
        Session(GetEngine()).kept.bannerView->Hide();
    } catch (const std::exception& ex) {
        // A banner that fails is only logged; the exception must not leave Start, or the scene
        // would break over an ad.
        platform::Log(std::string("banner: ") + ex.what());
    }
}

void HomeSceneProgram::ObjectTouchProcess(SceneObject& pTouchObj, const platform::Sprite* pObjectTouchSprite,
                                          float pObjectTouchScale) {
    // While a dialog is up, touches do not reach the objects behind it.
    if (gDialogProgram && gDialogProgram->IsShown()) return;
    ObjectTouchStatus(pTouchObj, pObjectTouchSprite, pObjectTouchScale);
}

void HomeSceneProgram::ObjectReleaseProcess(SceneObject& pTouchObj,
                                            const platform::Sprite* pObjectNormalSprite,
                                            float pObjectTouchScale) {
    if (gDialogProgram && gDialogProgram->IsShown()) return;
    PlayClick();
    ObjectNormalStatus(pTouchObj, pObjectNormalSprite, pObjectTouchScale);
    // Other objects get the click and their normal look here; only the start button goes on to
    // load a scene.
    if (pTouchObj.Name() != "StartButton") return;
    std::string next;
    // Skips choices that have a single answer: several level types lead to the type scene, one
    // type with several levels to the level scene, and a single level straight to play.
    if (Session(GetEngine()).settings.gLevelCount.size() > 1) {
        next = "LevelTypeScene";
    } else {
        const int type = Session(GetEngine()).current.gLevelType;
        // The type is checked against the list, so an index outside it counts as 0 levels and
        // takes the direct route.
        const int levels =
            type >= 0 && type < static_cast<int>(Session(GetEngine()).settings.gLevelCount.size())
                ? Session(GetEngine()).settings.gLevelCount[type]
                : 0;
        if (levels < 2) {
            // The level id is set before GetMainSceneName, which picks the scene from it.
            Session(GetEngine()).current.gLevelId =
                Session(GetEngine()).settings.GetLevelTypePreviousTotalNum(type);
            Session(GetEngine()).mainScene.gPlayStatus = 1;
            next = Session(GetEngine()).settings.GetMainSceneName(Session(GetEngine()).current.gLevelId);
        } else {
            next = "LevelScene";
        }
    }
    StartCoroutine(LoadSceneAsync(GetEngine(), next, 0.2f));
}

void HomeSceneProgram::ObjectTouchStatus(SceneObject& pTouchObj, const platform::Sprite* pSprite,
                                         float pScale) {
    if (pSprite && !pSprite->Empty())
        if (auto* img = pTouchObj.Get<platform::Image>()) img->sprite = *pSprite;
    // The scale is multiplied, not set, so the object's own size is kept: 1.0 at 0.9 becomes 0.9.
    // Each touch needs one ObjectNormalStatus with the same factor; two touches in a row would
    // leave 0.81.
    pTouchObj.Rect().localScale.x *= pScale;
    pTouchObj.Rect().localScale.y *= pScale;
}

void HomeSceneProgram::ObjectNormalStatus(SceneObject& pTouchObj, const platform::Sprite* pSprite,
                                          float pScale) {
    if (pSprite && !pSprite->Empty())
        if (auto* img = pTouchObj.Get<platform::Image>()) img->sprite = *pSprite;
    // Divides out the factor applied by the touch, so the same value must be passed. The test for
    // 0 avoids a division by zero.
    if (pScale != 0) {
        pTouchObj.Rect().localScale.x /= pScale;
        pTouchObj.Rect().localScale.y /= pScale;
    }
}

void HomeSceneProgram::Update() {
    platform::Engine& engine = GetEngine();
    if (gShowFPSonGUI) {
        ++gFrames;
        const float now = static_cast<float>(engine.Time());
        // The rate is averaged over at least gFPS_UpdateInterval: 6 frames in 0.1 seconds give 60.
        // Dividing by the time really elapsed keeps it right when a slow frame overshoots the
        // interval.
        if (now - gFPS_LastInterval >= gFPS_UpdateInterval) {
            gFPS = static_cast<float>(gFrames) / (now - gFPS_LastInterval);
            gFrames = 0;
            gFPS_LastInterval = now;
        }
    }
    // One press handles one layer: an open dialog is answered No, else the App Option panel is
    // closed, else the quit question appears.
    if (engine.GetInput().BackKeyDown()) {
        if (gDialogProgram && gDialogProgram->IsShown()) {
            gDialogProgram->NoButtonProcess(nullptr);
        } else if (gDialogProgram && gDialogProgram->gGuiDialogIsShow) {
            gDialogProgram->HideOnGUI();
        } else if (gDialogProgram) {
            // One press too many must not close the game: ask first (the back key answers No).
            gDialogProgram->Show(DialogDescription::Question(Text(Session(GetEngine()), TextId::QuitTitle),
                                                             Text(Session(GetEngine()), TextId::QuitQuestion),
                                                             [this] {
                                                                 // Set before Quit, because OnDestroy reads it to
                                                                 // choose between ending the banner and hiding it.
                                                                 gAppQuit = true;
                                                                 GetEngine().Quit();
                                                             }));
        } else {
            // With no dialog program there is no way to ask, so the game quits at once.
            gAppQuit = true;
            engine.Quit();
        }
    }
}

void HomeSceneProgram::OnGUI() {
    if (!gShowFPSonGUI) return;
    platform::Engine& engine = GetEngine();
    // Built on the first draw and then reused, so the font size follows the screen width of that
    // moment.
    if (!gCustomTextStyle) {
        platform::GuiStyle style = platform::Gui::DefaultBoxStyle();
        style.background = {0, 0, 0, 0};
        // Scales from 50 at a width of 1080, multiplying first because this is whole-number
        // arithmetic: 720 gives 33.
        style.fontSize = engine.ScreenWidth() * 50 / 1080;
        gCustomTextStyle = style;
    }
    char text[48];
    std::snprintf(text, sizeof text, "fps = %.1f", static_cast<double>(gFPS));
    engine.GetGui().Label({0, 0, 600, 100}, text, *gCustomTextStyle);
}

void HomeSceneProgram::OnDestroy() {
    // Leaving the application ends the banner; another scene only hides it (it is never shown here).
    if (!Session(GetEngine()).kept.bannerView) return;
    // gAppQuit is set by the quit paths in Update; an ordinary scene change leaves it false, and
    // the kept banner survives for the next scene.
    if (gAppQuit)
        Session(GetEngine()).kept.bannerView->Destroy();
    else
        Session(GetEngine()).kept.bannerView->Hide();
}

} // namespace game
