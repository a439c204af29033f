/*
 * Finds the game session behind the engine's scene context and looks up texts in the language held
 * by that session's preferences.
 */
#include "game/state/GameSession.h"

#include <stdexcept>

namespace game {

GameSession& Session(platform::Engine& pEngine) {
    auto* session = dynamic_cast<GameSession*>(pEngine.Context());
    // The cast gives null both for a missing context and for one of another type, so either ends
    // here.
    if (!session) throw std::logic_error("the engine runs without a game session");
    return *session;
}

const char* Text(const GameSession& pSession, TextId pId) {
    return Text(pId, pSession.preferences.gIsChineseLanguage);
}

std::string TextFormat(const GameSession& pSession, TextId pId,
                       std::initializer_list<std::string_view> pArguments) {
    return TextFormat(pId, pSession.preferences.gIsChineseLanguage, pArguments);
}

} // namespace game
