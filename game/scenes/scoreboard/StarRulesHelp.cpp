/*
 * Turns the star rules into one help text and shows it in a dialog. The text builder picks a
 * single case from M and N and joins red headings with plain lines from the text table. The scene
 * method supplies the rules and the language, then opens the dialog. When no case fits, no dialog
 * opens.
 */
#include "game/scenes/scoreboard/StarRulesHelp.h"

#include "game/state/GameSession.h"
#include "game/state/ScoreboardSceneLib.h"
#include "game/texts/Texts.h"

namespace game {

namespace {

// A deep red: the headings read on the dialog's pale panel.
std::string Red(const std::string& pText) {
    return "<color='#C00000'>" + pText + "</color>";
}

// The two score lines and the "and so on" that follow a heading of score-based stars.
std::string ScoreLines(int pLanguage, int pScore) {
    // With 50 points per star the two numbers are 50 and 100.
    return TextFormat(TextId::StarHelpScoreLines, pLanguage,
                      {std::to_string(pScore), std::to_string(2 * pScore)});
}

std::string FirstPassesHeading(int pLanguage, int pPasses) {
    return Red(TextFormat(pPasses == 1 ? TextId::StarHelpFirstPass : TextId::StarHelpFirstPasses, pLanguage,
                          {std::to_string(pPasses)}));
}

std::string OneStarPasses(int pLanguage, int pFrom, int pTo) {
    return Red(TextFormat(TextId::StarHelpPassesInRange, pLanguage,
                          {std::to_string(pFrom), std::to_string(pTo)})) +
           Text(TextId::StarHelpOneStar, pLanguage);
}

std::string EachPassHeading(int pLanguage) {
    return Red(Text(TextId::EachPassEachLevel, pLanguage));
}

} // namespace

std::optional<std::string> StarRulesHelpMessage(int pLanguage, int pSuccessCntForGetMoreStars,
                                                int pSuccessCntForGetOneStar, int pAddOneStarScore) {
    const int m = pSuccessCntForGetMoreStars, n = pSuccessCntForGetOneStar;
    // N = -1 stands for "without end", so N must be at least 1 for a closed range.
    const bool onlyOneStarPasses = m == 0 && n >= 1;
    // M = 3 and N = 10: passes 1 to 3 earn by score, passes 4 to 10 one star each.
    if (m >= 1 && n >= 1)
        return FirstPassesHeading(pLanguage, m) + ScoreLines(pLanguage, pAddOneStarScore) +
               OneStarPasses(pLanguage, m + 1, n);
    if (m >= 1 && n == 0) return FirstPassesHeading(pLanguage, m) + ScoreLines(pLanguage, pAddOneStarScore);
    // M = -1 lets each pass earn by score, so N is not looked at.
    if (m == -1) return EachPassHeading(pLanguage) + ScoreLines(pLanguage, pAddOneStarScore);
    // M = 0 and N = -1 come here.
    if (!onlyOneStarPasses && n == -1) {
        return Red(Text(TextId::StarHelpEachPassHeading, pLanguage)) +
               Text(TextId::StarHelpOneStar, pLanguage);
    }
    // M is 0 here, so the range starts at pass 1: N = 5 gives 1 to 5.
    if (onlyOneStarPasses) return OneStarPasses(pLanguage, m + 1, n);
    return std::nullopt;
}

void ScoreboardSceneLib::StarInfoBarHelp(const GameSession& session, DialogBaseProgram* pDialogProgram,
                                         bool pDialogIsShow, platform::AudioSource* pButtonClickAudio) const {
    if (pDialogIsShow) return;
    // The click comes before the text is built, so it sounds even when no help follows.
    if (session.preferences.gSoundEnableFlag && pButtonClickAudio) pButtonClickAudio->Play();
    const auto message =
        StarRulesHelpMessage(session.preferences.gIsChineseLanguage, gSuccessCntForGetMoreStars,
                             gSuccessCntForGetOneStar, gAddOneStarScore);
    if (!message || !pDialogProgram) return;
    pDialogProgram->Show(DialogDescription::Info(Text(session, TextId::HelpTitle), *message));
}

} // namespace game
