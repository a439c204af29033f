// The level catalogue as a table: level id n is row n. Grids are written row by row from the top, each
// row from the left; cells past the level's size are unused.
#include "game/levels/LevelCatalogue.h"

#include <array>

namespace game {

namespace {

// Height of the storage every level shares. A taller level needs a larger value here; the extra
// rows of all other levels are then filled with zeros by the compiler.
constexpr int kMaxRows = 4;
// Width of the storage. The widest levels, such as id 15 with 5 columns and 4 rows, use all of it,
// while a 3 by 1 level uses 3 of the 20 cells.
constexpr int kMaxColumns = 5;

// One row of the table, filled by position, so the order of the members is the order of the values
// in kLevels. Since the row's index is the level id, inserting an entry in the middle gives every
// later level a new id, and ProvenFewestStepsOf looks levels up by that id.
struct LevelEntry {
    // More than a label: WellFormed reads its last two characters and ties "_Y" to a step limit.
    // It views a string literal, so it stays valid for the whole run.
    std::string_view name;
    // Number of columns. It comes before the number of rows here, as it does in the names:
    // "NOR_3_2_1_N" is 3 wide and 2 high. The grids below are indexed the other way round, row
    // first.
    int xNum;
    // Number of rows, counted from the top of the grids.
    int yNum;
    int finishLimitSteps; // 0: no limit
    // The arrangement to reach. Cells not listed become 0, but 0 is also a real cell value (id 12
    // has two in its last row), so only xNum and yNum tell a cell from padding.
    int target[kMaxRows][kMaxColumns];
    // The arrangement play begins with. It comes after the target, and exchanging the two would
    // pass WellFormed, which compares them only by how often each value occurs.
    int start[kMaxRows][kMaxColumns];
};

// clang-format off
constexpr std::array<LevelEntry, kCatalogueLevelCount> kLevels{{
    // Level type 0 (NOR), ids 0 to 19.
    {"InitialCellValueForLevel_NOR_3_1_1_N", 3, 1, 0,
     {{1, 100, -1}},
     {{1, -1, 100}}},
    {"InitialCellValueForLevel_NOR_4_1_1_Y", 4, 1, 1,
     {{1, 10, 100, -1}},
     {{1, -1, 10, 100}}},
    {"InitialCellValueForLevel_NOR_4_1_2_N", 4, 1, 0,
     {{1, 10, 100, -1}},
     {{1, -1, 10, 100}}},
    {"InitialCellValueForLevel_NOR_3_2_1_N", 3, 2, 0,
     {{100, 10, 1}, {110, 101, -1}},
     {{10, 1, -1}, {100, 110, 101}}},
    {"InitialCellValueForLevel_NOR_3_2_1_Y", 3, 2, 3,
     {{100, 10, 1}, {110, 101, -1}},
     {{10, 1, -1}, {100, 110, 101}}},
    {"InitialCellValueForLevel_NOR_3_2_2_N", 3, 2, 0,
     {{100, 10, 1}, {110, 101, -1}},
     {{101, 110, -1}, {1, 10, 100}}},
    {"InitialCellValueForLevel_NOR_3_2_2_Y", 3, 2, 9,
     {{100, 10, 1}, {110, 101, -1}},
     {{101, 110, -1}, {1, 10, 100}}},
    {"InitialCellValueForLevel_NOR_3_3_1_N", 3, 3, 0,
     {{100, 100, 10}, {10, 1, 1}, {101, 101, -1}},
     {{100, 10, 1}, {101, 100, 10}, {1, 101, -1}}},
    {"InitialCellValueForLevel_NOR_4_3_1_N", 4, 3, 0,
     {{100, 100, 10, 10}, {101, 101, 110, 110}, {1, 1, 11, -1}},
     {{101, 100, 110, 10}, {1, 100, 11, 10}, {-1, 101, 1, 110}}},
    {"InitialCellValueForLevel_NOR_4_3_2_N", 4, 3, 0,
     {{10, 100, 100, 10}, {110, 101, 101, 110}, {11, 1, 1, -1}},
     {{110, 10, 101, 100}, {11, 100, 1, 10}, {101, 1, 110, -1}}},
    {"InitialCellValueForLevel_NOR_4_3_3_N", 4, 3, 0,
     {{110, 100, 100, 11}, {10, 1, 1, 10}, {110, 101, 101, -1}},
     {{110, 10, 10, 11}, {100, 101, 101, 100}, {1, 110, 1, -1}}},
    {"InitialCellValueForLevel_NOR_4_3_3_Y", 4, 3, 60,
     {{110, 100, 100, 11}, {10, 1, 1, 10}, {110, 101, 101, -1}},
     {{110, 10, 10, 11}, {100, 101, 101, 100}, {1, 110, 1, -1}}},
    {"InitialCellValueForLevel_NOR_4_4_1_N", 4, 4, 0,
     {{100, 100, 10, 10}, {101, 101, 110, 110}, {1, 1, 11, 11}, {0, 0, 111, -1}},
     {{100, 10, 10, 110}, {100, 101, 110, 11}, {101, 1, 11, 111}, {1, 0, 0, -1}}},
    {"InitialCellValueForLevel_NOR_4_4_2_N", 4, 4, 0,
     {{10, 100, 100, 10}, {110, 101, 101, 110}, {11, 1, 1, 11}, {0, 111, 0, -1}},
     {{100, 10, 10, 100}, {101, 110, 110, 101}, {1, 11, 11, 1}, {111, 0, 0, -1}}},
    {"InitialCellValueForLevel_NOR_4_4_2_Y", 4, 4, 80,
     {{10, 100, 100, 10}, {110, 101, 101, 110}, {11, 1, 1, 11}, {0, 111, 0, -1}},
     {{100, 10, 10, 100}, {101, 110, 110, 101}, {1, 11, 11, 1}, {111, 0, 0, -1}}},
    {"InitialCellValueForLevel_NOR_5_4_1_N", 5, 4, 0,
     {{100, 100, 101, 500, 500}, {10, 10, 110, 50, 50}, {1, 1, 11, 5, 5}, {0, 0, -1, 111, 111}},
     {{10, 10, 101, 50, 50}, {100, 100, 110, 500, 500}, {0, 0, 11, 111, 111}, {1, 1, -1, 5, 5}}},
    {"InitialCellValueForLevel_NOR_5_4_2_N", 5, 4, 0,
     {{100, 100, 101, 500, 500}, {10, 10, 110, 50, 50}, {1, 1, 11, 5, 5}, {555, 555, -1, 111, 111}},
     {{500, 500, 101, 100, 100}, {50, 50, 110, 10, 10}, {5, 5, 11, 1, 1}, {111, 111, -1, 555, 555}}},
    {"InitialCellValueForLevel_NOR_5_4_2_Y", 5, 4, 120,
     {{100, 100, 101, 500, 500}, {10, 10, 110, 50, 50}, {1, 1, 11, 5, 5}, {555, 555, -1, 111, 111}},
     {{500, 500, 101, 100, 100}, {50, 50, 110, 10, 10}, {5, 5, 11, 1, 1}, {111, 111, -1, 555, 555}}},
    {"InitialCellValueForLevel_NOR_5_4_3_N", 5, 4, 0,
     {{100, 500, 100, 500, 100}, {10, 50, 10, 50, 10}, {1, 5, 1, 5, 1}, {101, 505, 101, 505, -1}},
     {{10, 50, 10, 50, 10}, {100, 500, 100, 500, 100}, {101, 505, 101, 505, 1}, {1, 5, 1, 5, -1}}},
    {"InitialCellValueForLevel_NOR_5_4_3_Y", 5, 4, 150,
     {{100, 500, 100, 500, 100}, {10, 50, 10, 50, 10}, {1, 5, 1, 5, 1}, {101, 505, 101, 505, -1}},
     {{101, 505, 101, 505, -1}, {1, 5, 1, 5, 1}, {10, 50, 10, 50, 10}, {100, 500, 100, 500, 100}}},
    // Level type 1 (OBS), ids 20 to 39.
    {"InitialCellValueForLevel_OBS_3_2_1_N", 3, 2, 0,
     {{100, -2, 101}, {1, -1, 10}},
     {{100, -2, -1}, {1, 10, 101}}},
    {"InitialCellValueForLevel_OBS_3_2_1_Y", 3, 2, 3,
     {{100, -2, -1}, {101, 5, 1}},
     {{-1, -2, 1}, {100, 101, 5}}},
    {"InitialCellValueForLevel_OBS_3_3_2_N", 3, 3, 0,
     {{100, 100, 10}, {10, -2, 1}, {1, 101, -1}},
     {{10, 100, 100}, {1, -2, 10}, {101, 1, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_2_Y", 3, 3, 4,
     {{100, 100, 10}, {10, -2, 1}, {1, 101, -1}},
     {{10, 100, 100}, {1, -2, 10}, {101, 1, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_3_N", 3, 3, 0,
     {{100, 100, 10}, {1, 10, 1}, {-2, 101, -1}},
     {{10, 1, 10}, {100, 101, 100}, {-2, 1, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_3_Y", 3, 3, 16,
     {{100, 100, 10}, {1, 10, 1}, {-2, 101, -1}},
     {{10, 1, 10}, {100, 101, 100}, {-2, 1, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_4_N", 3, 3, 0,
     {{100, 10, -2}, {1, 101, 110}, {-2, 11, -1}},
     {{10, 1, -2}, {100, 110, 11}, {-2, 101, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_4_Y", 3, 3, 8,
     {{100, 10, -2}, {1, 101, 110}, {-2, 11, -1}},
     {{10, 1, -2}, {100, 110, 11}, {-2, 101, -1}}},
    {"InitialCellValueForLevel_OBS_3_3_5_N", 3, 3, 0,
     {{-2, 100, -2}, {-1, 101, 10}, {-2, 1, 110}},
     {{-2, -1, -2}, {101, 100, 1}, {-2, 110, 10}}},
    {"InitialCellValueForLevel_OBS_3_3_5_Y", 3, 3, 6,
     {{-2, 100, -2}, {-1, 101, 10}, {-2, 1, 110}},
     {{-2, -1, -2}, {101, 100, 1}, {-2, 110, 10}}},
    {"InitialCellValueForLevel_OBS_4_3_1_N", 4, 3, 0,
     {{-2, 100, 100, -2}, {10, 1, 1, 10}, {110, 101, 101, -1}},
     {{-2, 10, 10, -2}, {100, 101, 101, 100}, {1, 110, 1, -1}}},
    {"InitialCellValueForLevel_OBS_4_3_1_Y", 4, 3, 60,
     {{-2, 100, 100, -2}, {10, 1, 1, 10}, {110, 101, 101, -1}},
     {{-2, 10, 10, -2}, {100, 101, 101, 100}, {1, 110, 1, -1}}},
    {"InitialCellValueForLevel_OBS_4_3_2_N", 4, 3, 0,
     {{-2, 100, 500, -2}, {110, 101, 55, 10}, {-2, 1, 5, -1}},
     {{-2, 500, 55, -2}, {-1, 110, 100, 5}, {-2, 101, 10, 1}}},
    {"InitialCellValueForLevel_OBS_4_3_3_N", 4, 3, 0,
     {{-2, 100, 500, 55}, {110, 101, 10, -2}, {-2, 1, 5, -1}},
     {{-2, 10, 100, 55}, {-1, 110, 1, -2}, {-2, 500, 101, 5}}},
    {"InitialCellValueForLevel_OBS_4_4_1_N", 4, 4, 0,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {10, 110, 101, 11}, {-2, 100, 1, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    {"InitialCellValueForLevel_OBS_4_4_1_Y", 4, 4, 60,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {10, 110, 101, 11}, {-2, 100, 1, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    {"InitialCellValueForLevel_OBS_4_4_2_N", 4, 4, 0,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {10, 100, 1, 11}, {-2, 110, 101, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    {"InitialCellValueForLevel_OBS_4_4_2_Y", 4, 4, 60,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {10, 100, 1, 11}, {-2, 110, 101, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    {"InitialCellValueForLevel_OBS_4_4_3_N", 4, 4, 0,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {11, 100, 1, 10}, {-2, 110, 101, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    {"InitialCellValueForLevel_OBS_4_4_3_Y", 4, 4, 100,
     {{-2, 100, 1, -2}, {10, 110, 101, 11}, {11, 100, 1, 10}, {-2, 110, 101, -1}},
     {{-2, 1, 100, -2}, {110, 10, 11, 101}, {100, 10, 11, 1}, {-2, 101, 110, -1}}},
    // Level type 2 (SWA), ids 40 to 59.
    {"InitialCellValueForLevel_SWA_4_1_1_N", 4, 1, 0,
     {{1000, -4, -1, 1001}},
     {{1001, -4, 1000, -1}}},
    {"InitialCellValueForLevel_SWA_4_1_2_N", 4, 1, 0,
     {{1100, -4, 1101, -1}},
     {{-1, -4, 1101, 1100}}},
    {"InitialCellValueForLevel_SWA_3_3_1_N", 3, 3, 0,
     {{1102, 1100, 1102}, {1101, -5, 1001}, {1002, 1000, 1002}},
     {{1102, 1000, 1102}, {1001, -5, 1101}, {1002, 1100, 1002}}},
    {"InitialCellValueForLevel_SWA_3_2_4_N", 3, 2, 0,
     {{1000, 1001, 1001}, {1002, 1002, -1}},
     {{1002, 1001, -1}, {1000, 1002, 1001}}},
    {"InitialCellValueForLevel_SWA_3_2_1_N", 3, 2, 0,
     {{1000, 1001, 1002}, {1003, -4, -1}},
     {{1002, -1, 1003}, {1001, -4, 1000}}},
    {"InitialCellValueForLevel_SWA_3_2_1_Y", 3, 2, 6,
     {{1100, -4, 1101}, {1102, -1, 1103}},
     {{1102, -4, 1101}, {1103, -1, 1100}}},
    {"InitialCellValueForLevel_SWA_3_2_2_Y", 3, 2, 4,
     {{1100, -4, 1101}, {1102, -4, -1}},
     {{1101, -4, 1102}, {1100, -4, -1}}},
    {"InitialCellValueForLevel_SWA_3_2_3_Y", 3, 2, 20,
     {{1100, -4, 1101}, {1102, 1103, -1}},
     {{1101, -4, -1}, {1103, 1102, 1100}}},
    {"InitialCellValueForLevel_SWA_3_3_2_N", 3, 3, 0,
     {{1000, 1001, 1002}, {-3, 1003, -3}, {1004, 1005, -1}},
     {{1004, 1003, 1002}, {-3, 1005, -3}, {1000, -1, 1001}}},
    {"InitialCellValueForLevel_SWA_3_3_2_Y", 3, 3, 6,
     {{1100, 1101, 1102}, {-3, 1103, -3}, {1104, 1105, -1}},
     {{1104, 1103, 1102}, {-3, 1105, -3}, {1100, -1, 1101}}},
    {"InitialCellValueForLevel_SWA_3_3_3_N", 3, 3, 0,
     {{1000, -4, 1001}, {1002, -3, 1003}, {1004, 1005, -1}},
     {{1005, 1004, -1}, {1000, -3, 1001}, {1003, -4, 1002}}},
    {"InitialCellValueForLevel_SWA_3_3_3_Y", 3, 3, 16,
     {{1100, -4, 1101}, {1102, -3, 1103}, {1104, 1105, -1}},
     {{1105, 1104, -1}, {1100, -3, 1101}, {1103, -4, 1102}}},
    {"InitialCellValueForLevel_SWA_3_3_4_N", 3, 3, 0,
     {{1000, -2, 1001}, {1003, -4, -3}, {1004, 1005, -1}},
     {{1001, -2, 1003}, {-3, -4, 1004}, {-1, 1000, 1005}}},
    {"InitialCellValueForLevel_SWA_3_3_4_Y", 3, 3, 15,
     {{1100, -2, 1101}, {1103, -4, -3}, {1104, 1105, -1}},
     {{1101, -2, 1103}, {-3, -4, 1104}, {-1, 1100, 1105}}},
    {"InitialCellValueForLevel_SWA_4_3_1_N", 4, 3, 0,
     {{1000, -4, 1001, 1002}, {-3, 1003, 1004, -3}, {1005, 1006, -4, -1}},
     {{1004, -4, 1003, 1001}, {-3, 1005, 1002, -3}, {-1, 1000, -4, 1006}}},
    {"InitialCellValueForLevel_SWA_4_3_1_Y", 4, 3, 24,
     {{1100, -4, 1101, 1102}, {-3, 1103, 1104, -3}, {1105, 1106, -4, -1}},
     {{1104, -4, 1103, 1101}, {-3, 1105, 1102, -3}, {-1, 1100, -4, 1106}}},
    {"InitialCellValueForLevel_SWA_4_4_1_N", 4, 4, 0,
     {{1000, 1001, -4, 1002}, {1003, -5, 1004, 1005}, {1100, 1101, -5, 1102}, {1103, -4, 1104, -1}},
     {{1003, 1101, -4, 1001}, {1004, -5, 1103, 1002}, {1104, 1005, -5, 1000}, {-1, -4, 1100, 1102}}},
    {"InitialCellValueForLevel_SWA_4_4_2_N", 4, 4, 0,
     {{1000, 1001, 1002, 1003}, {1004, -5, 1005, -3}, {-3, 1100, -5, 1101}, {1102, 1103, 1104, -1}},
     {{1000, 1003, 1002, 1101}, {1102, -5, 1004, -3}, {-3, 1001, -5, 1100}, {-1, 1104, 1103, 1005}}},
    {"InitialCellValueForLevel_SWA_4_4_3_N", 4, 4, 0,
     {{1000, 1001, -4, 1002}, {1003, -5, 1004, 1005}, {-3, 1100, -5, 1101}, {1102, 1103, 1104, -1}},
     {{1000, 1002, -4, 1100}, {1004, -5, 1103, 1005}, {-3, 1101, -5, 1001}, {1003, 1102, 1104, -1}}},
    {"InitialCellValueForLevel_SWA_4_4_4_N", 4, 4, 0,
     {{1000, 1001, -4, 1002}, {1003, -5, 1004, -3}, {-3, 1100, -5, 1101}, {1102, -4, 1103, -1}},
     {{1102, 1100, -4, 1001}, {1004, -5, 1101, -3}, {-3, 1002, -5, 1000}, {1103, -4, 1003, -1}}},
    // Level type 3 (TRA), ids 60 to 79.
    {"InitialCellValueForLevel_TRA_4_1_1_N", 4, 1, 0,
     {{2000, -14, 2001, 2002}},
     {{2002, -14, 2001, 2000}}},
    {"InitialCellValueForLevel_TRA_3_2_1_N", 3, 2, 0,
     {{2000, 2001, 2002}, {-14, 2003, -1}},
     {{2000, 2001, 2003}, {-14, 2002, -1}}},
    {"InitialCellValueForLevel_TRA_3_3_1_N", 3, 3, 0,
     {{2000, 2000, 2001}, {2002, -3, 2001}, {-14, 2003, 2004}},
     {{2000, 2003, 2001}, {2002, -3, 2001}, {-14, 2004, 2000}}},
    {"InitialCellValueForLevel_TRA_3_3_2_N", 3, 3, 0,
     {{2000, 2000, 2001}, {2002, -4, 2001}, {-13, 2003, 2004}},
     {{2001, 2000, 2001}, {2000, -4, 2002}, {-13, 2003, 2004}}},
    {"InitialCellValueForLevel_TRA_3_3_3_N", 3, 3, 0,
     {{2000, 2001, 2002}, {2003, -4, -3}, {-14, 2004, 2005}},
     {{2000, 2001, 2005}, {-3, -4, 2003}, {-14, 2002, 2004}}},
    {"InitialCellValueForLevel_TRA_3_3_4_N", 3, 3, 0,
     {{2000, 2001, 2002}, {2003, -4, -3}, {-14, 2004, -1}},
     {{2003, 2000, 2001}, {-3, -4, 2004}, {-14, 2002, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_1_N", 4, 3, 0,
     {{2000, 2001, 2002, -14}, {2003, -3, -3, 2004}, {-14, 2005, 2006, -1}},
     {{2006, 2004, 2000, -14}, {2003, -3, -3, 2005}, {-14, 2001, 2002, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_1_Y", 4, 3, 8,
     {{2000, 2001, 2002, -14}, {2003, -3, -3, 2004}, {-14, 2005, 2006, -1}},
     {{2006, 2004, 2000, -14}, {2003, -3, -3, 2005}, {-14, 2001, 2002, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_2_N", 4, 3, 0,
     {{2000, 2001, -14, 2002}, {-3, -2, 2003, -3}, {2004, -14, 2005, -1}},
     {{2005, 2004, -14, 2000}, {-3, -2, 2002, -3}, {2001, -14, 2003, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_2_Y", 4, 3, 18,
     {{2000, 2001, -14, 2002}, {-3, -2, 2003, -3}, {2004, -14, 2005, -1}},
     {{2005, 2004, -14, 2000}, {-3, -2, 2002, -3}, {2001, -14, 2003, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_3_N", 4, 3, 0,
     {{2000, 2001, 2002, 2003}, {-3, 2004, -2, 2005}, {-14, 2006, 2007, -1}},
     {{2005, 2002, 2001, 2000}, {-3, 2004, -2, 2003}, {-14, 2007, 2006, -1}}},
    {"InitialCellValueForLevel_TRA_4_3_3_Y", 4, 3, 15,
     {{2000, 2001, 2002, 2003}, {-3, 2004, -2, 2005}, {-14, 2006, 2007, -1}},
     {{2005, 2002, 2001, 2000}, {-3, 2004, -2, 2003}, {-14, 2007, 2006, -1}}},
    {"InitialCellValueForLevel_TRA_4_4_1_N", 4, 4, 0,
     {{-14, 2000, 2001, 2002}, {-2, 2004, -13, 2005}, {2006, -13, 2007, -2}, {-14, 2009, 2010, 2011}},
     {{-14, 2004, 2002, 2000}, {-2, 2011, -13, 2005}, {2006, -13, 2010, -2}, {-14, 2001, 2009, 2007}}},
    {"InitialCellValueForLevel_TRA_4_4_1_Y", 4, 4, 9,
     {{-14, 2000, 2001, 2002}, {-2, 2003, -13, 2004}, {2005, -13, 2006, -2}, {-14, 2007, 2008, 2009}},
     {{-14, 2003, 2002, 2000}, {-2, 2009, -13, 2004}, {2005, -13, 2008, -2}, {-14, 2001, 2007, 2006}}},
    {"InitialCellValueForLevel_TRA_4_4_2_N", 4, 4, 0,
     {{-14, 2000, 2001, 2002}, {2003, -13, 2004, -2}, {-2, 2005, -13, 2006}, {-14, 2007, 2008, -1}},
     {{-14, 2005, 2007, 2004}, {2003, -13, 2008, -2}, {-2, 2001, -13, 2006}, {-14, 2002, 2000, -1}}},
    {"InitialCellValueForLevel_TRA_4_4_3_N", 4, 4, 0,
     {{2000, 2001, -4, -13}, {2002, 2003, 2004, 2005}, {-3, 2006, 2007, 2008}, {-14, 2009, 2010, 2011}},
     {{2000, 2001, -4, -13}, {2002, 2006, 2009, 2004}, {-3, 2005, 2007, 2008}, {-14, 2010, 2011, 2003}}},
    {"InitialCellValueForLevel_TRA_4_4_4_N", 4, 4, 0,
     {{2000, 2001, -4, -13}, {2002, 2003, 2004, 2005}, {-3, 2006, 2007, 2008}, {-14, 2009, 2010, -1}},
     {{2002, 2000, -4, -13}, {2005, 2008, 2009, 2007}, {-3, 2004, 2003, 2010}, {-14, 2001, 2006, -1}}},
    {"InitialCellValueForLevel_TRA_5_4_1_N", 5, 4, 0,
     {{-14, 2000, -4, 2001, -13}, {2002, 2003, 2004, -4, 2005}, {-3, 2006, -5, 2007, 2008}, {2009, 2010, 2011, 2010, 2009}},
     {{-14, 2001, -4, 2000, -13}, {2009, 2003, 2008, -4, 2011}, {-3, 2007, -5, 2006, 2004}, {2002, 2010, 2009, 2010, 2005}}},
    {"InitialCellValueForLevel_TRA_5_4_2_N", 5, 4, 0,
     {{2000, -4, 2000, -4, -13}, {2001, 2002, 2003, -4, 2004}, {2005, -3, -13, 2006, 2007}, {2008, 2009, 2010, 2011, 2008}},
     {{2010, -4, 2003, -4, -13}, {2005, 2009, 2000, -4, 2007}, {2001, -3, -13, 2006, 2000}, {2008, 2002, 2008, 2011, 2004}}},
    {"InitialCellValueForLevel_TRA_5_4_3_Y", 5, 4, 22,
     {{2000, -4, 2001, -4, 2002}, {-13, 2003, -13, 2004, -13}, {2005, -3, 2006, -5, 2007}, {2008, 2009, -14, 2010, 2011}},
     {{2007, -4, 2011, -4, 2006}, {-13, 2005, -13, 2009, -13}, {2010, -3, 2001, -5, 2000}, {2002, 2004, -14, 2008, 2003}}},
}};
// clang-format on

constexpr int CountIn(const int (&cells)[kMaxRows][kMaxColumns], const LevelEntry& level, int value) {
    // Counts how often a value occurs inside the level's own size. In id 7 the value 100 gives 2
    // for the target and 2 for the start.
    int count = 0;
    // The loops stop at yNum and xNum, not at the array's size, so padding is not counted. Id 12
    // is 4 by 4 and gives 2 for the value 0, although the unused fifth column holds four more
    // zeros.
    for (int row = 0; row < level.yNum; ++row)
        for (int column = 0; column < level.xNum; ++column) count += cells[row][column] == value ? 1 : 0;
    return count;
}

// Every level fits the grid it is written in, leaves the cells past its size unwritten and only
// rearranges its cells: the starting grid holds the same values as the target grid.
constexpr bool WellFormed(const LevelEntry& level) {
    // Has to come first, as CountIn trusts these sizes when it indexes the arrays. It also rejects
    // an entry left empty, whose xNum is 0, before the name is looked at.
    if (level.xNum < 3 || level.xNum > kMaxColumns || level.yNum < 1 || level.yNum > kMaxRows) return false;
    // Needs a name of at least two characters. With a shorter one size() - 2 would wrap round to a
    // huge position and substr would throw, which stops the compilation without the message below.
    const bool limited = level.name.substr(level.name.size() - 2) == "_Y";
    // The limit and the mark must agree in both directions. Id 4 ends in "_Y" and has 3, id 3 ends
    // in "_N" and has 0; a "_Y" with 0 or an "_N" with 3 is rejected, and so is a negative limit.
    if (level.finishLimitSteps < 0 || (level.finishLimitSteps > 0) != limited) return false;
    // Walks all 20 stored cells, not just the level's own, because the padding is checked as well.
    for (int row = 0; row < kMaxRows; ++row)
        for (int column = 0; column < kMaxColumns; ++column) {
            // For id 0, which is 3 by 1, this holds for 3 cells; the other 17 go to the padding
            // check.
            if (row < level.yNum && column < level.xNum) {
                const int value = level.target[row][column];
                // Checking the target's values is enough. Both grids have the same number of
                // cells, so if every target value occurs equally often in the start, those values
                // already fill it and no foreign one fits. In id 3 six different values occur once
                // each and take up all six cells. Repeated values are merely counted again.
                // Nothing here tells whether the start can be turned into the target by legal
                // moves.
                if (CountIn(level.target, level, value) != CountIn(level.start, level, value)) return false;
            } else if (level.target[row][column] != 0 || level.start[row][column] != 0) {
                // A value outside the size means that xNum or yNum is too small or that a row is
                // too long. A 0 written there by hand looks the same as padding and passes.
                return false;
            }
        }
    return true;
}

constexpr bool AllWellFormed() {
    // Visits kCatalogueLevelCount entries, however many are written. With too few, the remaining
    // ones are zero-filled and fail on their size; with too many, the array itself does not
    // compile. The table therefore always matches the count that the id checks below rely on.
    for (const LevelEntry& level : kLevels)
        if (!WellFormed(level)) return false;
    return true;
}
// Evaluated by the compiler, so a bad entry stops the build and costs nothing at run time. The
// message does not say which level failed; the entries edited last are the place to look.
static_assert(AllWellFormed(), "a level's size, step-limit mark or cell values do not agree");

// Copies the used top left corner of a stored grid into one of exactly the level's size, so
// padding never leaves this file. Rows come before columns here, unlike in LevelEntry, and both
// are int, so a swap would compile: id 3 would give {100, 10}, {110, 101}, {0, 0} instead of {100,
// 10, 1}, {110, 101, -1}.
Grid ToGrid(const int (&cells)[kMaxRows][kMaxColumns], int rows, int columns) {
    Grid grid(static_cast<size_t>(rows));
    // The second pointer is one past the last cell wanted. With 5 columns it is the end of the
    // stored row, which is still a valid pointer to form, though not to read.
    for (int row = 0; row < rows; ++row) grid[row].assign(cells[row], cells[row] + columns);
    return grid;
}

} // namespace

// Fills the definition from the table and returns true, or returns false for an id outside the
// catalogue. On false the definition is left as it was, so the caller must check the result before
// using it.
bool SelectLevelDefinition(int pLevelId, LevelDefinition& pDefinition) {
    // Must precede the cast below, where an id of -1 would turn into a huge index.
    if (pLevelId < 0 || pLevelId >= kCatalogueLevelCount) return false;
    // A reference to the constant entry; the grids are copied out of it further down, so changing
    // a definition during play does not alter the catalogue.
    const LevelEntry& level = kLevels[static_cast<size_t>(pLevelId)];
    pDefinition.gPuzzleXNum = level.xNum;
    pDefinition.gPuzzleYNum = level.yNum;
    // Passed on as it is, so the reader of the definition has to treat 0 as no limit and not as
    // zero steps allowed. Ids 3 and 4 have the same grids and differ only here, with 0 and 3.
    pDefinition.gFinishLimitSteps = level.finishLimitSteps;
    // The field called Init receives the target, not the starting position. For id 0 it becomes
    // {1, 100, -1}.
    pDefinition.gPuzzleInitValues = ToGrid(level.target, level.yNum, level.xNum);
    // The starting position goes into the current values, {1, -1, 100} for id 0. Both calls pass
    // yNum before xNum, as ToGrid expects.
    pDefinition.gPuzzleCurrentValues = ToGrid(level.start, level.yNum, level.xNum);
    return true;
}

// Returns a view of the literal in the table, so nothing is allocated and the caller may keep it.
std::string_view LevelDefinitionName(int pLevelId) {
    // An empty view stands for an unknown id. It cannot be confused with a real name, because an
    // entry with an empty one does not get through the compile-time check.
    if (pLevelId < 0 || pLevelId >= kCatalogueLevelCount) return {};
    return kLevels[static_cast<size_t>(pLevelId)].name;
}

} // namespace game
