/*
 * Fills or hides one line of the scoreboard: a level without a proven optimum has the line
 * switched off, a level with one gets either of two wordings.
 */
#include "game/scenes/scoreboard/ScoreboardFewestSteps.h"

#include "game/levels/FewestSteps.h"
#include "game/state/GameSession.h"
#include "game/texts/Texts.h"
#include "platform/engine/Engine.h"

#include <string>

namespace game {

void ShowFewestSteps(platform::Engine& pEngine, int pLevelId, int pSteps, bool pPassed) {
    platform::SceneObject* line = pEngine.Find("FewestStepsText");
    if (!line) return;
    auto* text = line->Get<platform::Text>();
    const std::optional<int> fewest = ProvenFewestStepsOf(pLevelId);
    if (!text || !fewest) {
        line->SetActive(false);
        return;
    }
    const std::string steps = std::to_string(*fewest);
    // Only equality counts as a match: with an optimum of 7, a passed game of 7 steps gets the
    // first text and one of 8 the second.
    text->text = pPassed && pSteps == *fewest
                     ? TextFormat(Session(pEngine), TextId::FewestStepsMatched, {steps})
                     : TextFormat(Session(pEngine), TextId::FewestSteps, {steps});
    if (Session(pEngine).current.gIsBackgroundDeep) text->color = {1, 1, 1, 1};
    line->SetActive(true);
}

} // namespace game
