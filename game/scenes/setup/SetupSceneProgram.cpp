#include "game/scenes/setup/SetupSceneProgram.h"
#include "game/state/GameSession.h"

#include "game/scenekit/SceneKit.h"
#include "game/state/CommonLib.h"
#include "game/state/FacePreferences.h"
#include "game/state/StoredPreferences.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::SceneObject;

namespace {

std::vector<platform::DropdownOption>
Options(const std::vector<std::string>& pTexts,
        const std::vector<std::optional<std::string>>* pImages = nullptr) {
    std::vector<platform::DropdownOption> options;
    for (size_t i = 0; i < pTexts.size(); ++i) {
        platform::DropdownOption option{pTexts[i], {}};
        if (pImages && i < pImages->size() && (*pImages)[i]) option.image.key = "Sprite/" + *(*pImages)[i];
        options.push_back(std::move(option));
    }
    return options;
}

void SetCaption(SceneObject* pObject, const std::string& pText) {
    if (!pObject) return;
    if (auto* t = pObject->Get<platform::Text>()) t->text = pText;
}

} // namespace

void SetupSceneProgram::Start() {
    ApplySceneFrameRate(GetEngine(), gTargetFrameRate);
    FindObjectsAndComponents();
    InitialData();
    InitialView();
}

void SetupSceneProgram::FindObjectsAndComponents() {
    platform::Engine& engine = GetEngine();
    gSoundToggleLabel = engine.Find("SoundToggleLabel");
    gBackgroundMusicTitle = engine.Find("BackgroundMusicTitle");
    gBackgroundTitle = engine.Find("BackgroundTitle");
    gInputButtonTitle = engine.Find("InputButtonTitle");
    gTopEffectTitle = engine.Find("TopEffectTitle");
    gLanguageTitle = engine.Find("LanguageTitle");
    gMusicDropdown = FindComponent<platform::Dropdown>(engine, "BackgroundMusicDropdown");
    gBackgroundDropdown = FindComponent<platform::Dropdown>(engine, "BackgroundDropdown");
    gInputButtonDropdown = FindComponent<platform::Dropdown>(engine, "InputButtonDropdown");
    gTopEffectDropdown = FindComponent<platform::Dropdown>(engine, "TopEffectDropdown");
    gLanguageDropdown = FindComponent<platform::Dropdown>(engine, "LanguageDropdown");
}

void SetupSceneProgram::InitialData() {
    gMusicTextList = {Text(TextId::NoneChoice), Text(TextId::Brisk), Text(TextId::Xmas),
                      Text(TextId::NewYear)};
    gBackgroundTextList = {Text(TextId::Random),  Text(TextId::Snowflake), Text(TextId::Snow),
                           Text(TextId::Fluores), Text(TextId::LBlue),     Text(TextId::LPurple),
                           Text(TextId::LGreen),  Text(TextId::LYellow),   Text(TextId::BlueGreen),
                           Text(TextId::DBlue),   Text(TextId::DPurple),   Text(TextId::DGreen),
                           Text(TextId::DYellow)};
    gInputButtonTextList = {Text(TextId::Random), Text(TextId::Circle), Text(TextId::Ring),
                            Text(TextId::Paper),  Text(TextId::Note),   Text(TextId::Paint)};
    gInputButtonImageList = {std::nullopt, "circle_blue",  "orange",
                             "stick_note", "sticky_note2", "watercolour"};
    gTopEffectTextList = {Text(TextId::Random), Text(TextId::Light), Text(TextId::Fireworks)};
    gOldMusicType = CommonLib::gMusicType;
}

void SetupSceneProgram::InitialView() {
    platform::Engine& engine = GetEngine();
    SetCaption(engine.Find("Title"), Text(TextId::SetupTitle));
    SetCaption(gSoundToggleLabel, Text(TextId::SoundLabel));
    SetCaption(gBackgroundMusicTitle, Text(TextId::MusicLabel));
    SetCaption(gBackgroundTitle, Text(TextId::Bkgd));
    SetCaption(gInputButtonTitle, Text(TextId::Button));
    SetCaption(gTopEffectTitle, Text(TextId::ScoreEffect));
    SetCaption(gLanguageTitle, Text(TextId::LanguageLabel));
    SetCaption(engine.Find("SymbolToggleLabel"), Text(TextId::Symbols));
    SetCaption(engine.Find("SymbolToggleNote"), Text(TextId::ShapeEachColour));
    if (SceneObject* ok = engine.Find("OkButton/Text")) SetCaption(ok, Text(TextId::Ok));

    if (platform::Toggle* sound = FindComponent<platform::Toggle>(engine, "SoundToggle"))
        sound->SetIsOnWithoutNotify(CommonLib::gSoundEnableFlag);
    // Like the sound, the faces' shapes take effect when the scene is left.
    Session(GetEngine()).faces.LoadOnce();
    if (platform::Toggle* symbols = FindComponent<platform::Toggle>(engine, "SymbolToggle"))
        symbols->SetIsOnWithoutNotify(Session(GetEngine()).faces.gSymbolFacesFlag);

    auto fill = [](platform::Dropdown* pDropdown, std::vector<platform::DropdownOption> pOptions,
                   int pValue) {
        if (!pDropdown) return;
        pDropdown->ClearOptions();
        pDropdown->AddOptions(pOptions);
        pDropdown->SetValueWithoutNotify(pValue);
    };
    fill(gMusicDropdown, Options(gMusicTextList), CommonLib::gMusicType);
    fill(gBackgroundDropdown, Options(gBackgroundTextList), CommonLib::gBackgroundType);
    fill(gInputButtonDropdown, Options(gInputButtonTextList, &gInputButtonImageList),
         CommonLib::gInputButtonType);
    fill(gTopEffectDropdown, Options(gTopEffectTextList), CommonLib::gTopScoreEffectType);
    // The language list names each language in its own script and is not rebuilt.
    if (gLanguageDropdown) {
        if (gLanguageDropdown->options.empty())
            gLanguageDropdown->AddOptions(
                Options({Text(TextId::LanguageEnglish), Text(TextId::LanguageSimplified),
                         Text(TextId::LanguageTraditional)}));
        gLanguageDropdown->SetValueWithoutNotify(CommonLib::gIsChineseLanguage);
    }
    CommonLib::ChangeBackground(engine.MainCamera());
    ColourCaptions();
}

void SetupSceneProgram::ColourCaptions() {
    const platform::Color colour =
        CommonLib::gIsBackgroundDeep ? platform::Color{1, 1, 1, 1} : platform::Color{0.10f, 0.12f, 0.22f, 1};
    platform::Engine& engine = GetEngine();
    for (SceneObject* o :
         {engine.Find("Title"), gSoundToggleLabel, gBackgroundMusicTitle, gBackgroundTitle, gInputButtonTitle,
          gTopEffectTitle, gLanguageTitle, engine.Find("SymbolToggleLabel"), engine.Find("SymbolToggleNote")})
        if (o)
            if (auto* t = o->Get<platform::Text>()) t->color = colour;
    if (SceneObject* card = engine.Find("Card"))
        if (auto* plate = card->Get<platform::Image>())
            plate->color = CommonLib::gIsBackgroundDeep ? platform::Color{0, 0, 0, 0.35f}
                                                        : platform::Color{1, 1, 1, 0.6f};
}

void SetupSceneProgram::MusicDropdownValueChanged() {
    if (!gMusicDropdown) return;
    CommonLib::gMusicType = gMusicDropdown->Value();
    if (CommonLib::gMusicType != gOldMusicType) {
        platform::AudioSource* player =
            CommonLib::gMusicObj ? CommonLib::gMusicObj->Get<platform::AudioSource>() : nullptr;
        if (player) {
            if (CommonLib::gMusicType > 0 &&
                CommonLib::gMusicType < static_cast<int>(CommonLib::gMusicTypeString.size())) {
                player->clipKey = "Music/" + CommonLib::gMusicTypeString[CommonLib::gMusicType];
                player->loop = true;
                player->Play();
            } else {
                player->Stop();
            }
        }
    }
    gOldMusicType = CommonLib::gMusicType;
}

void SetupSceneProgram::BackgroundDropdownValueChanged() {
    if (!gBackgroundDropdown) return;
    CommonLib::gBackgroundType = gBackgroundDropdown->Value();
    CommonLib::ChangeBackground(GetEngine().MainCamera());
    ColourCaptions();
}

void SetupSceneProgram::InputButtonDropdownValueChanged() {
    if (gInputButtonDropdown) CommonLib::gInputButtonType = gInputButtonDropdown->Value();
}

void SetupSceneProgram::TopEffectDropdownValueChanged() {
    if (gTopEffectDropdown) CommonLib::gTopScoreEffectType = gTopEffectDropdown->Value();
}

void SetupSceneProgram::LanguageDropdownValueChanged() {
    if (!gLanguageDropdown) return;
    CommonLib::gIsChineseLanguage = gLanguageDropdown->Value();
    // The toggles count only when leaving: a language switch must not undo them.
    std::vector<std::pair<platform::Toggle*, bool>> toggles;
    for (const char* name : {"SoundToggle", "SymbolToggle"})
        if (platform::Toggle* t = FindComponent<platform::Toggle>(GetEngine(), name))
            toggles.emplace_back(t, t->IsOn());
    InitialData();
    InitialView();
    for (const auto& [toggle, on] : toggles) toggle->SetIsOnWithoutNotify(on);
}

void SetupSceneProgram::OkButtonProcess(int pPlaySoundType) {
    if (leaving_) return; // one store and one scene change, however often OK is pressed
    leaving_ = true;
    platform::Engine& engine = GetEngine();
    if (platform::Toggle* sound = FindComponent<platform::Toggle>(engine, "SoundToggle"))
        CommonLib::gSoundEnableFlag = sound->IsOn();
    SavePlayerChosenPreferences();
    if (platform::Toggle* symbols = FindComponent<platform::Toggle>(engine, "SymbolToggle"))
        Session(GetEngine()).faces.Store(symbols->IsOn());
    if (pPlaySoundType <= 0) {
        engine.LoadScene("HomeScene");
        return;
    }
    if (CommonLib::gSoundEnableFlag) {
        SceneObject* sound = engine.Find(pPlaySoundType == 1 ? "ButtonClickSound" : "ReturnSound");
        if (auto* player = sound ? sound->Get<platform::AudioSource>() : nullptr) player->Play();
    }
    StartCoroutine(CommonLib::LoadSceneAsync("HomeScene", 0.2f));
}

void SetupSceneProgram::Update() {
    platform::Engine& engine = GetEngine();
    if (!engine.GetInput().BackKeyDown()) return;
    // An open list closes first; otherwise the back key stores and goes home.
    for (platform::Dropdown* list :
         {gMusicDropdown, gBackgroundDropdown, gInputButtonDropdown, gTopEffectDropdown, gLanguageDropdown})
        if (list && list->IsExpanded()) {
            list->Hide();
            return;
        }
    OkButtonProcess(0);
}

} // namespace game
