/*
 * Composes the help text on how passes of a level earn stars and shows it in a dialog.
 * ShowStarRulesHelp reads the rules from ScoreboardSceneLib and hands them to
 * StarRulesHelpMessage, which joins a red heading with score lines or a one-star line. The wording
 * follows CommonLib's language setting, where 0 is English, 1 simplified Chinese and the rest
 * traditional.
 */
#include "game/scenes/StarRulesHelp.h"

#include "game/state/CommonLib.h"
#include "game/state/ScoreboardSceneLib.h"

namespace game {

namespace {

std::string Red(const std::string& pText) {
    return "<color='#FF0000'>" + pText + "</color>";
}

// The two score lines and the "and so on" that follow a heading of score-based stars.
std::string ScoreLines(int pScore) {
    // Two sample scores show the proportion: 500 gives lines for 500 (1 star) and 1000 (2 stars).
    const std::string a = std::to_string(pScore), twoA = std::to_string(2 * pScore);
    if (CommonLib::gIsChineseLanguage == 0)
        return "\nScore " + a + ": get 1 star.\nScore " + twoA + ": get 2 stars.\n...\n\n";
    if (CommonLib::gIsChineseLanguage == 1)
        return "\n分数 " + a + " 分，得 1 颗星。\n分数 " + twoA + " 分，得 2 颗星。\n依此类推 ...\n\n";
    return "\n分數 " + a + " 分，得 1 顆星。\n分數 " + twoA + " 分，得 2 顆星。\n依此类推 ...\n\n";
}

std::string FirstPassesHeading(int pPasses) {
    const std::string m = std::to_string(pPasses);
    // Chinese needs an ordinal for a single pass ("第 1 次") but "the first m" for several ("前 3
    // 次").
    const char* which = pPasses == 1 ? "第 " : "前 ";
    if (CommonLib::gIsChineseLanguage == 0) return Red("The first " + m + " pass of each level");
    if (CommonLib::gIsChineseLanguage == 1) return Red(std::string("每关的") + which + m + " 次过关");
    return Red(std::string("每關的") + which + m + " 次過關");
}

std::string OneStarPasses(int pFrom, int pTo) {
    const std::string range = std::to_string(pFrom) + " ~ " + std::to_string(pTo);
    if (CommonLib::gIsChineseLanguage == 0)
        return Red("In " + range + " pass of each level: ") + "get 1 star.";
    if (CommonLib::gIsChineseLanguage == 1) return Red("每关的第 " + range + " 次过关") + "\n得 1 颗星。";
    return Red("每關的第 " + range + " 次過關") + "\n得 1 顆星。";
}

std::string EachPassHeading() {
    return Red(Lang("Each pass of each level", "每关的每次过关", "每關的每次過關"));
}

} // namespace

std::optional<std::string> StarRulesHelpMessage(int pSuccessCntForGetMoreStars, int pSuccessCntForGetOneStar,
                                                int pAddOneStarScore) {
    const int m = pSuccessCntForGetMoreStars, n = pSuccessCntForGetOneStar;
    const bool onlyOneStarPasses = m == 0 && n >= 1;
    // n is the number of the last one-star pass, not a count: m = 3 and n = 10 give score-based
    // stars for passes 1 to 3 and one star for "4 ~ 10".
    if (m >= 1 && n >= 1)
        return FirstPassesHeading(m) + ScoreLines(pAddOneStarScore) + OneStarPasses(m + 1, n);
    if (m >= 1 && n == 0) return FirstPassesHeading(m) + ScoreLines(pAddOneStarScore);
    // -1 stands for every pass, so n no longer matters here.
    if (m == -1) return EachPassHeading() + ScoreLines(pAddOneStarScore);
    if (!onlyOneStarPasses && n == -1) {
        // English keeps the colon inside the red text and stays on one line, so it does not use
        // the shared heading.
        if (CommonLib::gIsChineseLanguage == 0) return Red("Each pass of each level: ") + "get 1 star.";
        return EachPassHeading() + Lang("", "\n得 1 颗星。", "\n得 1 顆星。");
    }
    // m is 0 here, so the range starts at the first pass: n = 5 gives "1 ~ 5".
    if (onlyOneStarPasses) return OneStarPasses(m + 1, n);
    // Reached for example with m and n both 0, when passes earn no stars; the caller then opens no
    // dialog.
    return std::nullopt;
}

void ShowStarRulesHelp(DialogBaseProgram* pDialogProgram, bool pDialogIsShow,
                       platform::AudioSource* pButtonClickAudio) {
    if (pDialogIsShow) return;
    // Played before the message is composed, so the click is heard even when there is nothing to
    // show.
    if (CommonLib::gSoundEnableFlag && pButtonClickAudio) pButtonClickAudio->Play();
    const auto message = StarRulesHelpMessage(ScoreboardSceneLib::gSuccessCntForGetMoreStars,
                                              ScoreboardSceneLib::gSuccessCntForGetOneStar,
                                              ScoreboardSceneLib::gAddOneStarScore);
    if (!message || !pDialogProgram) return;
    pDialogProgram->Show(Lang("info", "说 明", "說 明"), *message, 1, true, "", false);
}

} // namespace game
