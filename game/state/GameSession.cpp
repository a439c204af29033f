#include "game/state/GameSession.h"

#include <stdexcept>

namespace game {

GameSession& Session(platform::Engine& pEngine) {
    auto* session = dynamic_cast<GameSession*>(pEngine.Context());
    if (!session) throw std::logic_error("the engine runs without a game session");
    return *session;
}

} // namespace game
