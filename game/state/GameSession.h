#pragma once
// The game's state for one run, owned by the engine as its scene context: made fresh at every start and
// in every test, reached by scenes and behaviours through their engine.

#include "game/db/SaveFolder.h"
#include "game/state/FacePreferences.h"
#include "game/state/MainSceneLib.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/state/SharedState.h"
#include "game/state/UnlockFlowSettings.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

namespace game {

// The random background drawn for the scene being built, kept for its own ChangeBackground in the
// same frame.
struct LayoutThemeDraw {
    platform::ObjectHandle camera;
    long long frame = -1;
    int type = 0;
};

class GameSession final : public platform::SceneContext {
public:
    SaveFolder save; // first: the in-memory save, if any, outlives everything that reads it
    BuildSettings settings;
    Preferences preferences;
    Progress progress;
    CurrentGame current;
    DialogStyles dialogStyles;
    KeptObjects kept;
    MainSceneLib mainScene;
    ScoreboardSceneLib scoreboard;
    UnlockFlowSettings unlockFlow;
    FacePreferences faces;
    LayoutThemeDraw layoutThemeDraw;
};

// The session the engine runs; throws std::logic_error when it has none (a start that forgot it).
GameSession& Session(platform::Engine& pEngine);

// The text table in the interface language of the session.
const char* Text(const GameSession& pSession, TextId pId);
std::string TextFormat(const GameSession& pSession, TextId pId,
                       std::initializer_list<std::string_view> pArguments);

} // namespace game
