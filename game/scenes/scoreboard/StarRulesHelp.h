#pragma once
// The star bar's help: how passes of a level earn stars, composed from the star rules in force.

#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Components.h"

#include <optional>
#include <string>

namespace game {

// The help text for the rules M (passes that earn by score), N (last pass that earns one star) and A
// (score per star) in the language `pLanguage`, with the red markup of its headings; none when the rules
// fit no case the help can explain.
std::optional<std::string> StarRulesHelpMessage(int pLanguage, int pSuccessCntForGetMoreStars,
                                                int pSuccessCntForGetOneStar, int pAddOneStarScore);

} // namespace game
