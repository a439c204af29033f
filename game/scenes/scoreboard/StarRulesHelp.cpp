#include "game/scenes/scoreboard/StarRulesHelp.h"

#include "game/state/CommonLib.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"

namespace game {

namespace {

// A deep red: the headings read on the dialog's pale panel.
std::string Red(const std::string& pText) {
    return "<color='#C00000'>" + pText + "</color>";
}

// The two score lines and the "and so on" that follow a heading of score-based stars.
std::string ScoreLines(int pScore) {
    return TextFormat(TextId::StarHelpScoreLines, {std::to_string(pScore), std::to_string(2 * pScore)});
}

std::string FirstPassesHeading(int pPasses) {
    return Red(TextFormat(pPasses == 1 ? TextId::StarHelpFirstPass : TextId::StarHelpFirstPasses,
                          {std::to_string(pPasses)}));
}

std::string OneStarPasses(int pFrom, int pTo) {
    return Red(TextFormat(TextId::StarHelpPassesInRange, {std::to_string(pFrom), std::to_string(pTo)})) +
           Text(TextId::StarHelpOneStar);
}

std::string EachPassHeading() {
    return Red(Text(TextId::EachPassEachLevel));
}

} // namespace

std::optional<std::string> StarRulesHelpMessage(int pSuccessCntForGetMoreStars, int pSuccessCntForGetOneStar,
                                                int pAddOneStarScore) {
    const int m = pSuccessCntForGetMoreStars, n = pSuccessCntForGetOneStar;
    const bool onlyOneStarPasses = m == 0 && n >= 1;
    if (m >= 1 && n >= 1)
        return FirstPassesHeading(m) + ScoreLines(pAddOneStarScore) + OneStarPasses(m + 1, n);
    if (m >= 1 && n == 0) return FirstPassesHeading(m) + ScoreLines(pAddOneStarScore);
    if (m == -1) return EachPassHeading() + ScoreLines(pAddOneStarScore);
    if (!onlyOneStarPasses && n == -1) {
        return Red(Text(TextId::StarHelpEachPassHeading)) + Text(TextId::StarHelpOneStar);
    }
    if (onlyOneStarPasses) return OneStarPasses(m + 1, n);
    return std::nullopt;
}

void ScoreboardSceneLib::StarInfoBarHelp(DialogBaseProgram* pDialogProgram, bool pDialogIsShow,
                                         platform::AudioSource* pButtonClickAudio) const {
    if (pDialogIsShow) return;
    if (CommonLib::gSoundEnableFlag && pButtonClickAudio) pButtonClickAudio->Play();
    const auto message =
        StarRulesHelpMessage(gSuccessCntForGetMoreStars, gSuccessCntForGetOneStar, gAddOneStarScore);
    if (!message || !pDialogProgram) return;
    pDialogProgram->Show(DialogDescription::Info(Text(TextId::HelpTitle), *message));
}

} // namespace game
