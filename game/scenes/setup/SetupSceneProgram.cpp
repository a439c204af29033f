/*
 * Fills the settings scene with texts and current choices and carries the player's changes back
 * into the session. Start finds the widgets by name, builds the option texts and then fills the
 * view; a language switch runs the last two steps again. The list handlers write to the session
 * preferences straight away, while the toggles are read when the scene is left. OK and the back
 * key share one exit method, which stores the choices and loads the home scene. Values are put
 * into the widgets without notification, so that filling the view does not pass for a choice by
 * the player.
 */
#include "game/scenes/setup/SetupSceneProgram.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"

#include "game/scenekit/SceneKit.h"
#include "game/state/FacePreferences.h"
#include "game/state/StoredPreferences.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

namespace game {

using platform::SceneObject;

namespace {

// Pairs texts and images by position. A missing image list, a shorter one or an empty entry leaves
// that option without a picture; the text is kept in each case.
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

// Accepts a null object or one without a text component, so a caption absent from the layout does
// not stop the others from being set.
void SetCaption(SceneObject* pObject, const std::string& pText) {
    if (!pObject) return;
    if (auto* t = pObject->Get<platform::Text>()) t->text = pText;
}

} // namespace

// The order matters: the view is written through the pointers found first and filled from the
// lists built second.
void SetupSceneProgram::Start() {
    ApplySceneFrameRate(GetEngine(), gTargetFrameRate);
    FindObjectsAndComponents();
    InitialData();
    InitialView();
}

// Keeps pointers to the objects for the later methods, which check them for null before use. The
// toggles are not kept; they are looked up by name where they are needed.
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

// The texts are taken in the language of the moment, so this must run again after a language
// switch. An option's position is the number stored as the preference: moving an entry would
// change what an already stored choice means.
void SetupSceneProgram::InitialData() {
    gMusicTextList = {Text(Session(GetEngine()), TextId::NoneChoice),
                      Text(Session(GetEngine()), TextId::Brisk), Text(Session(GetEngine()), TextId::Xmas),
                      Text(Session(GetEngine()), TextId::NewYear)};
    // The positions are the theme numbers of ChangeBackground: 0 draws at random, 1 to 3 are
    // pictures, 4 to 12 gradients. LBlue at position 4 is thus the first gradient.
    gBackgroundTextList = {
        Text(Session(GetEngine()), TextId::Random),    Text(Session(GetEngine()), TextId::Snowflake),
        Text(Session(GetEngine()), TextId::Snow),      Text(Session(GetEngine()), TextId::Fluores),
        Text(Session(GetEngine()), TextId::LBlue),     Text(Session(GetEngine()), TextId::LPurple),
        Text(Session(GetEngine()), TextId::LGreen),    Text(Session(GetEngine()), TextId::LYellow),
        Text(Session(GetEngine()), TextId::BlueGreen), Text(Session(GetEngine()), TextId::DBlue),
        Text(Session(GetEngine()), TextId::DPurple),   Text(Session(GetEngine()), TextId::DGreen),
        Text(Session(GetEngine()), TextId::DYellow)};
    gInputButtonTextList = {
        Text(Session(GetEngine()), TextId::Random), Text(Session(GetEngine()), TextId::Circle),
        Text(Session(GetEngine()), TextId::Ring),   Text(Session(GetEngine()), TextId::Paper),
        Text(Session(GetEngine()), TextId::Note),   Text(Session(GetEngine()), TextId::Paint)};
    // Runs parallel to the texts above: "circle_blue" at position 1 belongs to Circle, and Random
    // has no picture. Keep both lists in the same order.
    gInputButtonImageList = {std::nullopt, "circle_blue",  "orange",
                             "stick_note", "sticky_note2", "watercolour"};
    gTopEffectTextList = {Text(Session(GetEngine()), TextId::Random),
                          Text(Session(GetEngine()), TextId::Light),
                          Text(Session(GetEngine()), TextId::Fireworks)};
    // The starting point for MusicDropdownValueChanged, which touches the player only when the
    // type differs from this one.
    gOldMusicType = Session(GetEngine()).preferences.gMusicType;
}

// Writes the whole view from the session. It runs at the start and after each language switch, so
// it has to give the same result on widgets that are already filled.
void SetupSceneProgram::InitialView() {
    platform::Engine& engine = GetEngine();
    SetCaption(engine.Find("Title"), Text(Session(GetEngine()), TextId::SetupTitle));
    SetCaption(gSoundToggleLabel, Text(Session(GetEngine()), TextId::SoundLabel));
    SetCaption(gBackgroundMusicTitle, Text(Session(GetEngine()), TextId::MusicLabel));
    SetCaption(gBackgroundTitle, Text(Session(GetEngine()), TextId::Bkgd));
    SetCaption(gInputButtonTitle, Text(Session(GetEngine()), TextId::Button));
    SetCaption(gTopEffectTitle, Text(Session(GetEngine()), TextId::ScoreEffect));
    SetCaption(gLanguageTitle, Text(Session(GetEngine()), TextId::LanguageLabel));
    SetCaption(engine.Find("SymbolToggleLabel"), Text(Session(GetEngine()), TextId::Symbols));
    SetCaption(engine.Find("SymbolToggleNote"), Text(Session(GetEngine()), TextId::ShapeEachColour));
    if (SceneObject* ok = engine.Find("OkButton/Text"))
        SetCaption(ok, Text(Session(GetEngine()), TextId::Ok));

    if (platform::Toggle* sound = FindComponent<platform::Toggle>(engine, "SoundToggle"))
        sound->SetIsOnWithoutNotify(Session(GetEngine()).preferences.gSoundEnableFlag);
    // Like the sound, the faces' shapes take effect when the scene is left.
    Session(GetEngine()).faces.LoadOnce(Session(GetEngine()).save);
    // Read after LoadOnce above, so that the toggle shows the loaded flag.
    if (platform::Toggle* symbols = FindComponent<platform::Toggle>(engine, "SymbolToggle"))
        symbols->SetIsOnWithoutNotify(Session(GetEngine()).faces.gSymbolFacesFlag);

    // The old options go first, or a second run would list them twice. The value comes last, when
    // the option it points to exists.
    auto fill = [](platform::Dropdown* pDropdown, std::vector<platform::DropdownOption> pOptions,
                   int pValue) {
        if (!pDropdown) return;
        pDropdown->ClearOptions();
        pDropdown->AddOptions(pOptions);
        pDropdown->SetValueWithoutNotify(pValue);
    };
    fill(gMusicDropdown, Options(gMusicTextList), Session(GetEngine()).preferences.gMusicType);
    fill(gBackgroundDropdown, Options(gBackgroundTextList), Session(GetEngine()).preferences.gBackgroundType);
    fill(gInputButtonDropdown, Options(gInputButtonTextList, &gInputButtonImageList),
         Session(GetEngine()).preferences.gInputButtonType);
    fill(gTopEffectDropdown, Options(gTopEffectTextList),
         Session(GetEngine()).preferences.gTopScoreEffectType);
    // The language list names each language in its own script and is not rebuilt.
    if (gLanguageDropdown) {
        // On later runs the options are already there, so only the selected entry is set again.
        if (gLanguageDropdown->options.empty())
            gLanguageDropdown->AddOptions(Options({Text(Session(GetEngine()), TextId::LanguageEnglish),
                                                   Text(Session(GetEngine()), TextId::LanguageSimplified),
                                                   Text(Session(GetEngine()), TextId::LanguageTraditional)}));
        // The preference serves as a list position: 0 English, 1 Simplified, 2 Traditional.
        gLanguageDropdown->SetValueWithoutNotify(Session(GetEngine()).preferences.gIsChineseLanguage);
    }
    // The background comes before the colours, because changing it can change the deep flag that
    // ColourCaptions reads.
    ChangeBackground(GetEngine(), engine.MainCamera());
    ColourCaptions();
}

// The light-background colours equal those the layout builds with, so going from a dark theme back
// to a light one restores the first look.
void SetupSceneProgram::ColourCaptions() {
    const platform::Color colour = Session(GetEngine()).current.gIsBackgroundDeep
                                       ? platform::Color{1, 1, 1, 1}
                                       : platform::Color{0.10f, 0.12f, 0.22f, 1};
    platform::Engine& engine = GetEngine();
    for (SceneObject* o :
         {engine.Find("Title"), gSoundToggleLabel, gBackgroundMusicTitle, gBackgroundTitle, gInputButtonTitle,
          gTopEffectTitle, gLanguageTitle, engine.Find("SymbolToggleLabel"), engine.Find("SymbolToggleNote")})
        if (o)
            if (auto* t = o->Get<platform::Text>()) t->color = colour;
    // The plate turns with the captions: a thin black one behind white text, a white one behind
    // dark text. Changing only one of the two would cost contrast.
    if (SceneObject* card = engine.Find("Card"))
        if (auto* plate = card->Get<platform::Image>())
            plate->color = Session(GetEngine()).current.gIsBackgroundDeep ? platform::Color{0, 0, 0, 0.35f}
                                                                          : platform::Color{1, 1, 1, 0.6f};
}

// Stores the choice and switches the music at once. Choosing the type already in force leaves the
// track running instead of starting it again.
void SetupSceneProgram::MusicDropdownValueChanged() {
    if (!gMusicDropdown) return;
    Session(GetEngine()).preferences.gMusicType = gMusicDropdown->Value();
    if (Session(GetEngine()).preferences.gMusicType != gOldMusicType) {
        // The player sits on an object held in the session's kept state, which may be absent; the
        // preference is stored even so.
        platform::AudioSource* player =
            Session(GetEngine()).kept.gMusicObj
                ? Session(GetEngine()).kept.gMusicObj->Get<platform::AudioSource>()
                : nullptr;
        if (player) {
            // Position 0 means no music, and a position past the list of names stops the player
            // too. With four names, 1 to 3 play.
            if (Session(GetEngine()).preferences.gMusicType > 0 &&
                Session(GetEngine()).preferences.gMusicType <
                    static_cast<int>(Session(GetEngine()).settings.gMusicTypeString.size())) {
                player->clipKey =
                    "Music/" + Session(GetEngine())
                                   .settings.gMusicTypeString[Session(GetEngine()).preferences.gMusicType];
                player->loop = true;
                player->Play();
            } else {
                player->Stop();
            }
        }
    }
    // Moves the comparison on to the new type, so that going back to the earlier one counts as a
    // change.
    gOldMusicType = Session(GetEngine()).preferences.gMusicType;
}

void SetupSceneProgram::BackgroundDropdownValueChanged() {
    if (!gBackgroundDropdown) return;
    // Must be stored before ChangeBackground, which reads the theme from this preference.
    Session(GetEngine()).preferences.gBackgroundType = gBackgroundDropdown->Value();
    ChangeBackground(GetEngine(), GetEngine().MainCamera());
    ColourCaptions();
}

// Only stores the choice; nothing in this scene is redrawn for it.
void SetupSceneProgram::InputButtonDropdownValueChanged() {
    if (gInputButtonDropdown)
        Session(GetEngine()).preferences.gInputButtonType = gInputButtonDropdown->Value();
}

void SetupSceneProgram::TopEffectDropdownValueChanged() {
    if (gTopEffectDropdown)
        Session(GetEngine()).preferences.gTopScoreEffectType = gTopEffectDropdown->Value();
}

// The new language must be stored before the texts are fetched again, and the lists rebuilt before
// the view that shows them.
void SetupSceneProgram::LanguageDropdownValueChanged() {
    if (!gLanguageDropdown) return;
    Session(GetEngine()).preferences.gIsChineseLanguage = gLanguageDropdown->Value();
    // The toggles count only when leaving: a language switch must not undo them.
    std::vector<std::pair<platform::Toggle*, bool>> toggles;
    for (const char* name : {"SoundToggle", "SymbolToggle"})
        if (platform::Toggle* t = FindComponent<platform::Toggle>(GetEngine(), name))
            toggles.emplace_back(t, t->IsOn());
    InitialData();
    InitialView();
    // Example: sound is stored as on and the player has just switched it off. InitialView turns
    // the toggle on again from the preference, and this puts it back to off.
    for (const auto& [toggle, on] : toggles) toggle->SetIsOnWithoutNotify(on);
}

// The common way out: takes over the toggles, stores, then goes home either at once or after a
// sound.
void SetupSceneProgram::OkButtonProcess(int pPlaySoundType) {
    if (leaving_) return; // one store and one scene change, however often OK is pressed
    leaving_ = true;
    platform::Engine& engine = GetEngine();
    // Has to come before the save below, or the stored preferences would hold the old sound
    // choice.
    if (platform::Toggle* sound = FindComponent<platform::Toggle>(engine, "SoundToggle"))
        Session(GetEngine()).preferences.gSoundEnableFlag = sound->IsOn();
    SavePlayerChosenPreferences(Session(GetEngine()));
    // The shapes flag is not among the preferences; it is stored through its own object.
    if (platform::Toggle* symbols = FindComponent<platform::Toggle>(engine, "SymbolToggle"))
        Session(GetEngine()).faces.Store(Session(GetEngine()).save, symbols->IsOn());
    if (pPlaySoundType <= 0) {
        engine.LoadScene("HomeScene");
        return;
    }
    // Tests the choice just taken over, so switching the sound off already silences this click.
    if (Session(GetEngine()).preferences.gSoundEnableFlag) {
        SceneObject* sound = engine.Find(pPlaySoundType == 1 ? "ButtonClickSound" : "ReturnSound");
        if (auto* player = sound ? sound->Get<platform::AudioSource>() : nullptr) player->Play();
    }
    // The delay applies even when no sound plays. Presses that arrive during it end at the
    // leaving_ check.
    StartCoroutine(LoadSceneAsync(GetEngine(), "HomeScene", 0.2f));
}

// Asks for the back key on each update. With a list open it takes two presses to leave: the first
// closes the list, the second goes home.
void SetupSceneProgram::Update() {
    platform::Engine& engine = GetEngine();
    if (!engine.GetInput().BackKeyDown()) return;
    // An open list closes first; otherwise the back key stores and goes home.
    for (platform::Dropdown* list :
         {gMusicDropdown, gBackgroundDropdown, gInputButtonDropdown, gTopEffectDropdown, gLanguageDropdown})
        if (list && list->IsExpanded()) {
            list->Hide();
            // Returning here keeps the same press from also leaving the scene.
            return;
        }
    OkButtonProcess(0);
}

} // namespace game
