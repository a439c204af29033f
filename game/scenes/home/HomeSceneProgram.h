#pragma once
// The home scene: reads the stored preferences once per run, decides the language, starts the
// music (and the seasonal themes), lays out the title, the start button and the icon row, and
// offers App Option and Remove Ads.

#include "game/texts/Texts.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Components.h"
#include "platform/gui/GuiStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class HomeAlertDialogProgram;

class HomeSceneProgram : public platform::Behaviour {
public:
    // Settings of the scene, fixed when it is built.
    std::string adsBannerUnitId = "banner-home"; // empty: no banner
    bool gShowFPSonGUI = false;
    float gAppOptionDialogWidthScale = 0.8f;
    bool gIsDisplayTitleWordObjs = true;
    int gTitleWordObjsNum = 4;
    std::optional<std::vector<std::vector<std::string>>> gTitleWordPicName;
    std::optional<std::vector<std::string>> gTitleImagePicName;
    int gTargetFrameRate = -1;
    // What the title word objects say when they show no picture, per language code.
    std::vector<std::vector<std::string>> gTitleWordText = TextsByLanguage(
        {TextId::TitleWordSlide, TextId::TitleWordSwap, TextId::TitleWordThink, TextId::TitleWordWin});
    // The app and its links (share, rate, more apps).
    std::string gAppId = "org.gridslide.game";
    std::string gStoreWebPageLink = "https://gridslide.org/app?id=";
    std::string gStoreRateLink = "https://gridslide.org/app/rate?id=";
    std::string gMoreAppsLink = "https://gridslide.org/apps";

    platform::SceneObject* gStartButton = nullptr;
    platform::SceneObject* gTitleImage = nullptr;
    std::vector<platform::SceneObject*> gTitleWordObj;
    platform::Image* gVoiceImageComp = nullptr;
    platform::Text* gVoiceTextComp = nullptr;
    platform::Image* gMusicImageComp = nullptr;
    platform::Text* gMusicTextComp = nullptr;
    int gInputButtonType = 1;
    HomeAlertDialogProgram* gDialogProgram = nullptr;
    platform::AudioSource* gButtonClickAudio = nullptr;
    int gRePlayMusicType = 1;
    float gFPS_UpdateInterval = 0.1f;
    float gFPS_LastInterval = 0;
    int gFrames = 0;
    float gFPS = 0;
    std::optional<platform::GuiStyle> gCustomTextStyle;
    bool gAppQuit = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    void MusicSwitchProcess();
    void VoiceSwitchProcess();
    void SetupProcess();
    void AppOptionProcess();
    void RemoveBannerAdsProcess();
    void ObjectTouchProcess(platform::SceneObject& pTouchObj, const platform::Sprite* pObjectTouchSprite,
                            float pObjectTouchScale);
    void ObjectReleaseProcess(platform::SceneObject& pTouchObj, const platform::Sprite* pObjectNormalSprite,
                              float pObjectTouchScale);
    void UnlockProcess();
    void Restart() {}
    // The pressed look undone without the release's action (the pointer left the object).
    void ObjectNormalStatus(platform::SceneObject& pTouchObj, const platform::Sprite* pSprite, float pScale);

    // App Option rows.
    void ShareAppProcess();
    void RankAppProcess();
    void MoreAppProcess();
    // The text the share row hands over.
    std::string ShareMessage() const;
    // Whether a dialog of either form is open.
    bool AnyDialogShown() const;
    // Spreads the icons over the canvas's width.
    void FitIconsToCanvas();

private:
    void ReadPreferences();
    void FindObjectsAndComponents();
    void InitialData();
    void InitialView();
    void CheckXmasAndNewYear();
    void SetSceneIconText();
    void SetSceneIconImage();
    void SetMusicIconImage();
    void SetMusicText();
    void SetVoiceIconImage();
    void SetVoiceText();
    void saveDbPreferenceBasic();
    platform::Sequence ShowTitleWords();
    void ShowNoAdsInformation();
    void ShowAdmobBannerAds();
    void ObjectTouchStatus(platform::SceneObject& pTouchObj, const platform::Sprite* pSprite, float pScale);
    void PlayClick();
    void PlayMusic();
    void SetIconSprite(const std::string& pObject, const std::string& pKey);
    std::string EditionPrefix() const;
};

} // namespace game
