// Faces that need no colour vision: the choice is stored in a table of its own and read back, and a
// board drawn with it gives every colour face and marker its value's shape.
#include "game/db/FacePreferenceStore.h"
#include "game/state/FacePreferences.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::FacePreferences;

// Checks the symbol faces from the stored choice to the drawn board. The choice lives both in the
// session's memory and in a table of the save; tests replace the in-memory part with a fresh
// FacePreferences to act out a new run, so that a true value can only come from the table.
// SymbolOf then reads what a button or marker really shows, which is compared with the value in
// its cell.
class SymbolFacesTest : public testing_support::SceneTest {
protected:
    // The shown symbol of a face ("" when hidden).
    std::string SymbolOf(platform::SceneObject& pFaceOwner) {
        platform::SceneObject* symbol = pFaceOwner.Find("Image/Symbol");
        // A symbol under a hidden parent counts as hidden too, so a marker that has not dropped in
        // yet gives an empty string.
        if (!symbol || !symbol->ActiveInHierarchy()) return "";
        return symbol->Get<platform::Image>()->sprite.key;
    }
};

TEST_F(SymbolFacesTest, TheChoiceIsStoredApartAndReadBackOncePerRun) {
    {
        // The inner block ends the store's life before the session writes to the same save.
        game::FacePreferenceStore store(Session().save);
        EXPECT_FALSE(store.ReadSymbolFaces()) << "nothing stored yet";
    }
    Session().faces.Store(Session().save, true);
    // Clears the flag in memory, so the true read after LoadOnce must come from the save.
    Session().faces = game::FacePreferences{}; // a new run
    EXPECT_FALSE(Session().faces.gSymbolFacesFlag);
    Session().faces.LoadOnce(Session().save);
    EXPECT_TRUE(Session().faces.gSymbolFacesFlag);
    EXPECT_EQ(testing_support::CountRows(Session(), "facePreference", ""), 1);
    Session().faces.Store(Session().save, false);
    EXPECT_EQ(testing_support::CountRows(Session(), "facePreference", ""), 1) << "one row, rewritten";
    EXPECT_EQ(testing_support::ReadOne(Session(), "facePreference", "symbol_faces", ""), "0");
    // Counts the tables through SQLite's own schema table, leaving out the new one, so an extra or
    // a lost table would show.
    EXPECT_EQ(
        testing_support::CountRows(Session(), "sqlite_master", "type = 'table' and name != 'facePreference'"),
        8)
        << "the game's own eight tables stay as they are";
}

TEST_F(SymbolFacesTest, EveryColourValueOfALevelShowsItsOwnShapeOnButtonsAndMarkers) {
    // The flag is stored and then forgotten in memory, so LoadLevel has to read it from the save
    // by itself.
    Session().faces.Store(Session().save, true);
    Session().faces = game::FacePreferences{};
    auto& board = LoadLevel(17); // twenty colour buttons of twelve values
    std::set<std::string> shapes;
    for (int r = 0; r < board.gPuzzleYNum; ++r)
        for (int c = 0; c < board.gPuzzleXNum; ++c) {
            // A negative index means the cell has no button.
            const int index = board.gPuzzleCurrentButtonIndexs[r][c];
            if (index < 0) continue;
            const int value = board.playState.gPuzzleCurrentValues[r][c];
            EXPECT_EQ(SymbolOf(*board.view.gPuzzleButtonObjs[index]),
                      "MainScene/symbol_" + std::to_string(value));
            shapes.insert(SymbolOf(*board.view.gPuzzleButtonObjs[index]));
        }
    // The set drops repeats, so this makes sure that many different shapes were compared and not
    // one shape many times.
    EXPECT_GE(shapes.size(), 10u);
    Wait(2); // the markers drop in one after the other
    // Markers are held in reading order without the blank, so k moves on once for each cell that
    // is not blank. They follow gPuzzleInitValues, not the current grid used for the buttons.
    int k = 0;
    for (int r = 0; r < board.gPuzzleYNum; ++r)
        for (int c = 0; c < board.gPuzzleXNum; ++c) {
            const int value = board.gPuzzleInitValues[r][c];
            if (value == game::kBlankCell) continue;
            EXPECT_EQ(SymbolOf(*board.view.gPromptImageObjs[k++]),
                      "MainScene/symbol_" + std::to_string(value));
        }
    const platform::SceneObject& symbol = *board.view.gPuzzleButtonObjs[0]->Find("Image/Symbol");
    EXPECT_GT(symbol.Rect().sizeDelta.x, board.view.gButtonSize * 0.5f) << "large enough to read";
}

TEST_F(SymbolFacesTest, OtherFacesAndTheDefaultCarryNoShape) {
    auto& plain = LoadLevel(17);
    EXPECT_EQ(SymbolOf(*plain.view.gPuzzleButtonObjs[0]), "") << "off by default";

    // This switches the shapes on in memory only. It stays on for the letter level below, so the
    // empty symbols there come from the kind of face and not from the setting.
    Session().faces.UseForThisRun(true); // as --symbols does
    auto& obstacles = LoadLevel(20);     // [[100, -2, -1], [1, 10, 101]]
    EXPECT_EQ(SymbolOf(*obstacles.view.gPuzzleButtonObjs[1]), "") << "the obstacle keeps its sign";
    EXPECT_EQ(SymbolOf(*obstacles.view.gPuzzleButtonObjs[0]), "MainScene/symbol_100");
    EXPECT_EQ(testing_support::CountRows(Session(), "sqlite_master", "name = 'facePreference'"), 0)
        << "a run's choice is not stored, and reading made no table";

    auto& letters = LoadLevel(41);
    for (auto* button : letters.view.gPuzzleButtonObjs)
        EXPECT_EQ(SymbolOf(*button), "") << "letters tell themselves";
}

} // namespace
