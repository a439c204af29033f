// Every text a player sees stands out from what is drawn behind it, on every background, in every
// language: measured on the rendered frame, not taken from the colours the layouts ask for, so tints,
// gradients, see-through texts and whatever lies below (buttons, chips, plates, pictures) all count.
#include "game/db/SQLiteHelper.h"
#include "game/state/GameSession.h"
#include "platform/engine/Components.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::PixelImage;
using platform::Text;

// WCAG 2 relative luminance of an sRGB pixel and the contrast ratio of two of them.
double Luminance(const std::uint8_t* rgb) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[rgb[0]] + 0.7152 * linear[rgb[1]] + 0.0722 * linear[rgb[2]];
}

double ContrastRatio(const std::uint8_t* a, const std::uint8_t* b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The tags of the rich-text markup, which draw nothing themselves.
std::string WithoutMarkup(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0) {
            i = s.find('>', i);
            if (i == std::string::npos) break;
            continue;
        }
        out += s[i];
    }
    return out;
}

struct Measurement {
    std::string path;
    double ratio = 0;
    double required = 0;
};

class TextContrastTest : public testing_support::SceneTest {
protected:
    // Titles this large (canvas units; 36 px in the 540 x 960 window) count as large text.
    static constexpr int kLargeFontSize = 72;
    static constexpr double kNormalMinimum = 4.5;
    static constexpr double kLargeMinimum = 3.0;
    // Pixels less covered by a glyph than this are too much background to tell the text's colour by.
    static constexpr double kInkCoverage = 0.5;

    std::vector<Text*> VisibleTexts() {
        std::vector<Text*> found;
        auto collect = [&](platform::SceneObject& o) {
            if (!o.ActiveInHierarchy()) return;
            if (Text* t = o.Get<Text>(); t && t->enabled && t->color.a > 0 && !WithoutMarkup(t->text).empty())
                found.push_back(t);
        };
        Engine().SceneRoot().ForEach(collect);
        Engine().PersistentRoot().ForEach(collect);
        return found;
    }

    // The next frame with the texts as they are now (the clock moves a frame, which a settled scene
    // does not show); it is drawn only where it differs from the last one.
    PixelImage Draw() {
        Engine().RunFrame();
        auto image = Engine().ReadScreen(
            {0, 0, static_cast<float>(Engine().ScreenWidth()), static_cast<float>(Engine().ScreenHeight())});
        EXPECT_TRUE(image.has_value());
        return image ? *std::move(image) : PixelImage{};
    }

    // The contrast of every visible text of the scene as it stands. Each text is drawn alone over the
    // scene without texts, in plain white, in plain black and in its own colours: the two plain draws
    // tell how much of each pixel its glyphs cover whatever lies below, and from that the colour a fully
    // covered pixel shows, which is compared with the same pixel of the frame without the text. Where
    // something is drawn on top of the text (a dialog, or the panel that dims the scene behind it) the
    // plain draws differ by less than half and the pixel is left out, as is a text that shows nowhere.
    std::vector<Measurement> MeasureScene() {
        std::vector<Text*> texts = VisibleTexts();
        for (Text* t : texts) t->enabled = false;
        const PixelImage behind = Draw();
        std::vector<Measurement> out;
        for (Text* t : texts) {
            const Text original = *t; // disabled, as every text is while the others are measured
            auto* effect = t->Owner()->Get<platform::BaseMeshEffect>();
            const bool effectOn = effect && effect->enabled;
            if (effect) effect->enabled = false;
            t->enabled = true;
            t->text = WithoutMarkup(original.text);
            t->richText = false;
            t->color = {1, 1, 1, 1};
            const PixelImage white = Draw();
            t->color = {0, 0, 0, 1};
            const PixelImage black = Draw();
            // Where the black draw changed the white one is where the text shows.
            platform::PixelBox shows;
            if (Engine().LastFrameDrawn())
                for (const platform::PixelBox& box : Engine().LastDrawnBoxes()) shows = shows.Union(box);
            *t = original;
            t->enabled = true;
            if (effect) effect->enabled = effectOn;
            const PixelImage drawn = Draw();
            t->enabled = false;
            shows = shows.Intersect({0, 0, behind.width, behind.height});

            std::vector<double> ratios;
            for (int y = shows.y0; y < shows.y1; ++y) {
                for (int x = shows.x0; x < shows.x1; ++x) {
                    const size_t p = (static_cast<size_t>(y) * static_cast<size_t>(behind.width) + x) * 4;
                    const double coverage = (white.rgba[p] - black.rgba[p] + white.rgba[p + 1] -
                                             black.rgba[p + 1] + white.rgba[p + 2] - black.rgba[p + 2]) /
                                            (3 * 255.0);
                    if (coverage < kInkCoverage) continue;
                    // The colour a fully covered pixel would show: a rim pixel is part background.
                    std::uint8_t ink[3];
                    for (int c = 0; c < 3; ++c) {
                        const double v = (drawn.rgba[p + c] - (1 - coverage) * behind.rgba[p + c]) / coverage;
                        ink[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
                    }
                    ratios.push_back(ContrastRatio(ink, &behind.rgba[p]));
                }
            }
            if (ratios.empty()) continue;
            // The tenth percentile: a few glyph pixels over a speck of the picture behind (a snowflake)
            // do not fail a text, a tenth of them over a part that swallows them (a bright gradient end, a
            // gloss, a tree) does. The worst pixel alone would fail every text on a picture; the median
            // would pass a word half of which is lost.
            const size_t k = ratios.size() / 10;
            std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(k), ratios.end());
            out.push_back({t->Owner()->PathName(), ratios[k],
                           original.fontSize >= kLargeFontSize ? kLargeMinimum : kNormalMinimum});
        }
        for (Text* t : texts) t->enabled = true;
        Engine().RunFrame();
        return out;
    }

    struct State {
        std::string name;
        std::function<void()> open; // opens the scene and brings it to the state measured
        bool everyLanguage;         // else one language a background, in turn
        double settle = 2.5;        // seconds until title words, pop-ins and the star count are over
    };

    // What a game of level 1 that made its best score hands over to the scoreboard.
    void EndFirstLevelWithBest() {
        Session().current.gLevelId = 0;
        Session().current.gLevelType = 0;
        Session().current.gLevelCurrentScore = 12;
        Session().current.gLevelBestScore = 12;
        Session().current.gLevelGameOverSuccessCnt = 1;
        Session().current.gCustomConditionPassFlag = true;
        Session().preferences.gTopScoreEffectType = 2; // fireworks
    }

    void PassLevels(int pCount) {
        game::SQLiteHelper db(Session().save);
        for (int id = 0; id <= pCount; ++id)
            db.WriteLevelRecord(id, Session().settings.GetLevelTypeOfLevelId(id), 1, id < pCount ? 10 : 0,
                                id < pCount ? 1 : 0, 0, true);
    }

    std::vector<State> States() {
        return {
            {"HomeScene", [&] { OpenScene("HomeScene"); }, true},
            {"SetupScene", [&] { OpenScene("SetupScene"); }, true},
            {"LevelTypeScene", [&] { OpenScene("LevelTypeScene"); }, true},
            {"LevelScene", [&] { OpenScene("LevelScene"); }, true},
            {"MainScene", [&] { LoadLevel(3, Session().preferences.gIsChineseLanguage); }, true},
            {"ScoreboardScene after a failed game", [&] { OpenScene("ScoreboardScene"); }, true},
            {"ScoreboardScene after a best score",
             [&] {
                 EndFirstLevelWithBest();
                 OpenScene("ScoreboardScene");
             },
             false, 8.5}, // the celebration bursts again and again for eight seconds
            // The dialogs: a question with Yes and No, an information with OK.
            {"MainScene with the hint question",
             [&] {
                 LoadLevel(3, Session().preferences.gIsChineseLanguage);
                 Click("Canvas/PromptButton");
             },
             false},
            {"HomeScene with the quit question",
             [&] {
                 OpenScene("HomeScene");
                 PressBack();
             },
             false},
            {"LevelTypeScene with a locked type",
             [&] {
                 OpenScene("LevelTypeScene");
                 Click("LevelTypeGroup02");
             },
             false},
            {"ScoreboardScene with the video question",
             [&] {
                 OpenScene("ScoreboardScene");
                 Click("RewardImage");
             },
             false},
            {"ScoreboardScene with the star rules",
             [&] {
                 OpenScene("ScoreboardScene");
                 Click("star_info_bar");
             },
             false},
            {"SetupScene with the background list open",
             [&] {
                 OpenScene("SetupScene");
                 Click("BackgroundDropdown");
             },
             false},
            // The board's own panels and prompts: the tutorial of level 1, the step counter of level 2, the
            // prompt over the board while a paid swap waits for its first button.
            {"MainScene on level 1 with the tutorial",
             [&] { LoadLevel(0, Session().preferences.gIsChineseLanguage); }, false},
            {"MainScene on level 2 with the step counter",
             [&] { LoadLevel(1, Session().preferences.gIsChineseLanguage); }, false},
            {"MainScene choosing a swap",
             [&] {
                 testing_support::StoreStars(Session(), 25);
                 LoadLevel(3, Session().preferences.gIsChineseLanguage);
                 Click("Canvas/PromptButton");
                 Click("Canvas/AlertDialog/Button_Yes");
             },
             false},
            // The help pages over the home scene and the board.
            {"HomeScene with the help",
             [&] {
                 OpenScene("HomeScene");
                 Click("HelpButton");
             },
             true},
            {"MainScene with the help's last page",
             [&] {
                 LoadLevel(3, Session().preferences.gIsChineseLanguage);
                 Click("HelpButton");
                 for (int page = 1; page < 5; ++page) Click("HelpPage/Card/NextButton");
             },
             false},
            // Half the levels passed: the progress bars' counts lie half over their fill.
            {"LevelScene with half the levels passed",
             [&] {
                 PassLevels(40);
                 OpenScene("LevelScene");
             },
             false},
        };
    }

    // The states above, and every other registered scene as it opens (a scene added later is measured
    // without a line here).
    std::vector<State> AllStates() {
        std::vector<State> states = States();
        for (const std::string& name : Engine().SceneNames()) {
            const bool listed = std::any_of(states.begin(), states.end(),
                                            [&](const State& s) { return s.name.rfind(name, 0) == 0; });
            if (!listed) states.push_back({name, [this, name] { OpenScene(name); }, true});
        }
        return states;
    }
};

TEST_F(TextContrastTest, EveryTextStandsOutOnEveryBackgroundInEveryLanguage) {
    UseSoftwareRenderer(540, 960);
    for (const State& state : AllStates()) {
        // The settings list's themes (0, random, draws one of them), the skins in turn.
        for (int background = 1; background <= 12; ++background) {
            for (int language = 0; language <= 2; ++language) {
                if (!state.everyLanguage && language != background % 3) continue;
                Session().preferences.gBackgroundType = background;
                Session().preferences.gIsChineseLanguage = language;
                Session().preferences.gInputButtonType = 1 + background % 5;
                state.open();
                Wait(state.settle);
                for (const Measurement& m : MeasureScene()) {
                    if (m.ratio < m.required)
                        ADD_FAILURE()
                            << state.name << ": " << m.path << " on background " << background
                            << " in language " << language << ": " << std::fixed << std::setprecision(2)
                            << m.ratio << ":1, needs " << m.required << ":1";
                }
            }
        }
    }
}

// The celebration plays behind the score, the best line, the star line and the button labels: drawn
// in the order of the tree, its sparks come before every text.
TEST_F(TextContrastTest, TheCelebrationPlaysBehindTheTexts) {
    EndFirstLevelWithBest();
    OpenScene("ScoreboardScene");
    Wait(0.5);
    int order = 0, lastSpark = -1, firstText = -1;
    Engine().SceneRoot().ForEach([&](platform::SceneObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* sparks = o.Get<platform::ParticleEffect>(); sparks && sparks->IsPlaying())
            lastSpark = order;
        if (firstText < 0 && o.Get<Text>() && !o.Get<Text>()->text.empty()) firstText = order;
        ++order;
    });
    ASSERT_GE(lastSpark, 0) << "the celebration plays";
    ASSERT_GE(firstText, 0);
    EXPECT_LT(lastSpark, firstText);
}

} // namespace
