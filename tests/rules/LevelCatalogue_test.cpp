/*
 * Checks the level table as data: each id must give two grids of matching size and content, a name
 * that agrees with them, and values allowed for its type. Small helpers load a level and turn its
 * grids into lists that can be compared directly. Here gPuzzleCurrentValues is the grid play
 * starts from and gPuzzleInitValues the target it must reach, whatever the names suggest.
 */
#include "game/levels/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace game {
namespace {

// A failed load marks the test as failed but still returns, so the caller goes on with a default
// definition.
LevelDefinition Load(int levelId) {
    LevelDefinition definition;
    EXPECT_TRUE(SelectLevelDefinition(levelId, definition)) << levelId;
    return definition;
}

// Sorting drops the positions, so two grids compare equal exactly when they hold the same values
// equally often.
std::vector<int> SortedValues(const Grid& grid) {
    std::vector<int> values;
    for (const auto& row : grid) values.insert(values.end(), row.begin(), row.end());
    std::sort(values.begin(), values.end());
    return values;
}

int Count(const Grid& grid, int value) {
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::count(row.begin(), row.end(), value));
    return count;
}

// Cells are listed row by row, so two lists are equal only if the same kinds of switch stand on
// the same cells. Transform buttons are left out.
std::vector<std::pair<Cell, int>> SwitchCells(const Grid& grid) {
    std::vector<std::pair<Cell, int>> cells;
    for (int row = 0; row < Rows(grid); ++row) {
        for (int col = 0; col < Columns(grid); ++col) {
            const int value = grid[row][col];
            if (value == kSwitchUpDown || value == kSwitchLeftRight || value == kSwitchAll) {
                cells.push_back({{row, col}, value});
            }
        }
    }
    return cells;
}

// The values each level type may hold.
bool ValueBelongsToType(int value, int levelType) {
    if (value == kBlankCell || value == kObstacleCell) return true;
    switch (levelType) {
    case 0:
    case 1:
        return value >= 0 && value < 1000;
    case 2:
        // The range test relies on the switch constants being consecutive negative numbers with
        // kSwitchAll the lowest: -5, -4 and -3.
        return (value >= kSwitchAll && value <= kSwitchUpDown) || (value >= 1000 && value <= 1006) ||
               (value >= 1100 && value <= 1106);
    default:
        return (value >= kSwitchAll && value <= kSwitchUpDown) || value == kTransformUpDown ||
               value == kTransformLeftRight || (value >= 2000 && value <= 2011);
    }
}

TEST(LevelCatalogueTest, IdsOutsideTheCatalogueSelectNothing) {
    for (int id : {-1, kCatalogueLevelCount, 1000}) {
        LevelDefinition definition;
        // A marker value: it must survive, since a refused id may not write to the caller's
        // definition.
        definition.gPuzzleXNum = 7;
        EXPECT_FALSE(SelectLevelDefinition(id, definition)) << id;
        EXPECT_EQ(definition.gPuzzleXNum, 7) << "left untouched";
        EXPECT_TRUE(LevelDefinitionName(id).empty());
    }
}

TEST(LevelCatalogueTest, EveryLevelIsWellFormed) {
    const char* const typeCodes[] = {"NOR", "OBS", "SWA", "TRA"};
    for (int id = 0; id < kCatalogueLevelCount; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const LevelDefinition level = Load(id);
        // Levels come in blocks of twenty for each type, so level 41 is type 2, SWA. The four type
        // codes cover ids below 80.
        const int levelType = id / 20;
        // A name carries the type, the columns and the rows: level 41, four wide and one high,
        // starts with InitialCellValueForLevel_SWA_4_1_. Its last letter, checked below, is Y when
        // the level has a step limit and N when it has none.
        const std::string expectedName = std::string("InitialCellValueForLevel_") + typeCodes[levelType] +
                                         "_" + std::to_string(level.gPuzzleXNum) + "_" +
                                         std::to_string(level.gPuzzleYNum) + "_";
        const std::string name(LevelDefinitionName(id));
        EXPECT_EQ(name.substr(0, expectedName.size()), expectedName);
        EXPECT_EQ(name.back() == 'Y', level.gFinishLimitSteps > 0) << name;
        EXPECT_TRUE(name.back() == 'Y' || name.back() == 'N') << name;

        EXPECT_GE(level.gPuzzleXNum, 3);
        EXPECT_LE(level.gPuzzleXNum, 5);
        EXPECT_GE(level.gPuzzleYNum, 1);
        EXPECT_LE(level.gPuzzleYNum, 4);
        for (const Grid* grid : {&level.gPuzzleInitValues, &level.gPuzzleCurrentValues}) {
            // The sizes are asserted because later checks index the grids by them.
            ASSERT_EQ(Rows(*grid), level.gPuzzleYNum);
            for (const auto& row : *grid) ASSERT_EQ(static_cast<int>(row.size()), level.gPuzzleXNum);
            EXPECT_LE(Count(*grid, kBlankCell), 1);
            for (int value : SortedValues(*grid)) EXPECT_TRUE(ValueBelongsToType(value, levelType)) << value;
        }
        // Play only moves values about, so the target must hold the same ones as the start or it
        // could not be reached.
        EXPECT_EQ(SortedValues(level.gPuzzleInitValues), SortedValues(level.gPuzzleCurrentValues));
        EXPECT_FALSE(IsSolved(level.gPuzzleCurrentValues, level.gPuzzleInitValues)) << "starts solved";
    }
}

TEST(LevelCatalogueTest, BlanksAndMovedSwitchesWhereExpected) {
    // Levels with no blank in either grid. Nothing can slide there, so they are played with
    // switches and transforms alone.
    const std::set<int> blankless{42, 60, 62, 63, 64, 72, 73, 75, 77, 78, 79};
    // Levels whose switches stand on different cells in the start and in the target.
    const std::set<int> movedSwitches{50, 51, 52, 53, 64, 65};
    for (int id = 0; id < kCatalogueLevelCount; ++id) {
        const LevelDefinition level = Load(id);
        const bool hasBlank = FindBlank(level.gPuzzleCurrentValues).IsSet();
        EXPECT_EQ(hasBlank, FindBlank(level.gPuzzleInitValues).IsSet()) << id;
        // Compared both ways: a listed level that has a blank fails, and so does an unlisted one
        // without.
        EXPECT_EQ(!hasBlank, blankless.count(id) == 1) << id;
        const bool switchesMoved =
            SwitchCells(level.gPuzzleInitValues) != SwitchCells(level.gPuzzleCurrentValues);
        EXPECT_EQ(switchesMoved, movedSwitches.count(id) == 1) << id;
    }
}

TEST(LevelCatalogueTest, EachLoadGivesFreshGrids) {
    LevelDefinition first = Load(0);
    // Sliding 100 into the blank solves the first copy. The second load must still give the
    // starting grid, so the loaded grids may not share storage with the catalogue.
    ASSERT_EQ(Slide(first.gPuzzleCurrentValues, {0, 2}), SlideResult::Moved);
    EXPECT_TRUE(IsSolved(first.gPuzzleCurrentValues, first.gPuzzleInitValues));
    EXPECT_EQ(Load(0).gPuzzleCurrentValues, (Grid{{1, -1, 100}}));
}

} // namespace
} // namespace game
