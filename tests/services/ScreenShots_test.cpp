// Level pictures: captured from the rendered frame, scaled, stored as PNG and read back.

#include "game/db/SQLiteHelper.h"
#include "game/db/StoredValueRules.h"
#include "game/scenekit/LayoutKit.h"
#include "game/state/GameSession.h"
#include "game/state/SceneServices.h"
#include "game/state/ScreenShots.h"
#include "platform/engine/Components.h"
#include "platform/render/PngCodec.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::PixelImage;

// Checks the way of a level's picture from the screen into the save and back. ScreenShotSave
// captures a rectangle of the rendered frame, scales it and stores it under a level id; the
// ScreenShotRead functions decode it again. The save runs as a scheduled task, so a test starts
// it, runs a frame and only then reads the database. At picks colours out of the decoded pixels,
// four bytes each in rows from the top, and does not check that x and y lie inside the picture.
std::array<int, 3> At(const PixelImage& img, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

constexpr std::array<int, 3> kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

// A 1080 x 1920 screen: the top half of the canvas blue, the bottom half red.
class ScreenShotTest : public testing_support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UseSoftwareRenderer(1080, 1920);
        Engine().RegisterScene("Halves", [](platform::Engine& engine, platform::SceneObject& root) {
            game::layout::MakeMainCamera(engine, root);
            platform::SceneObject& canvas = game::layout::Fill(root, "Canvas");
            platform::SceneObject& top = game::layout::Fill(canvas, "Top");
            // Anchors are fractions of the parent counted from the bottom: a lower edge at 0.5
            // leaves the upper half, and an upper edge at 0.5, as for Bottom, leaves the lower
            // one.
            top.Rect().anchorMin = {0, 0.5f};
            game::layout::AddImage(top, "", {0, 0, 1, 1});
            platform::SceneObject& bottom = game::layout::Fill(canvas, "Bottom");
            bottom.Rect().anchorMax = {1, 0.5f};
            game::layout::AddImage(bottom, "", {1, 0, 0, 1});
        });
        ASSERT_TRUE(Engine().LoadSceneNow("Halves"));
    }
    // One frame is enough for the task to finish, so the picture can be read as soon as this
    // returns. resizeMax is the length the longer side gets; 0 stores the capture unscaled.
    void Save(int level, int x, int y, int w, int h, int resizeMax) {
        Engine().Sched().Start(this, game::ScreenShotSave(Engine(), level, x, y, w, h, resizeMax));
        Frames(1);
    }
    // Opens its own connection to the save and returns a copy of the pixels. The 2 by 2 passed to
    // the reader does not shape the result: pictures come back at their stored size.
    std::optional<PixelImage> Stored(int level) {
        game::SQLiteHelper db(Session().save);
        auto texture = game::ScreenShotReadToTexure(level, 2, 2, db);
        db.CloseDatabase();
        if (!texture) return std::nullopt;
        return *texture;
    }
};

TEST_F(ScreenShotTest, CaptureIsScaledStoredAndReadAtItsOwnSize) {
    struct Case {
        int w, h, resizeMax, storedW, storedH;
    };
    // Each case has its own level id, so a save that stored nothing cannot pass on an earlier
    // case's picture.
    int level = 0;
    // The shorter side follows the longer one and drops its fraction: 300 x 1000 with a maximum of
    // 256 gives 300 * 256 / 1000 = 76.8, stored as 76.
    for (Case c : {Case{1080, 1080, 256, 256, 256}, Case{1080, 1080, 0, 1080, 1080},
                   Case{1080, 540, 256, 256, 128}, Case{300, 1000, 256, 76, 256}}) {
        Save(level, 0, 0, c.w, c.h, c.resizeMax);
        std::optional<PixelImage> picture = Stored(level);
        ASSERT_TRUE(picture) << c.w << "x" << c.h << " max " << c.resizeMax;
        EXPECT_EQ(picture->width, c.storedW);
        EXPECT_EQ(picture->height, c.storedH);
        ++level;
    }
}

TEST_F(ScreenShotTest, RectangleCountsFromTheBottomOfTheScreen) {
    // The lowest 1080 rows: 120 rows of blue above 960 of red.
    Save(7, 0, 0, 1080, 1080, 256);
    std::optional<PixelImage> picture = Stored(7);
    ASSERT_TRUE(picture);
    // Rows of the stored picture count from the top, so the blue strip comes first although the
    // rectangle is given from the bottom.
    EXPECT_EQ(At(*picture, 128, 2), kBlue);
    EXPECT_EQ(At(*picture, 128, 26), kBlue); // 120 / 1080 of 256 rows is 28.4
    // Rows 26 and 31 lie on either side of the edge at 28.4, clear of rows where scaling may blend
    // the two colours.
    EXPECT_EQ(At(*picture, 128, 31), kRed);
    EXPECT_EQ(At(*picture, 128, 255), kRed);
    EXPECT_EQ(picture->rgba[3], 255);
    // A rectangle higher up: from row 900 above the bottom, all blue.
    Save(8, 100, 1000, 200, 200, 0);
    picture = Stored(8);
    ASSERT_TRUE(picture);
    EXPECT_EQ(At(*picture, 0, 0), kBlue);
    EXPECT_EQ(At(*picture, 199, 199), kBlue);
}

TEST_F(ScreenShotTest, SecondPassReplacesThePicture) {
    Save(3, 0, 0, 1080, 1080, 256);
    // Only the lower half changes colour, so a green pixel there can come only from the second
    // capture.
    Engine().Require<platform::Image>("Bottom").color = {0, 1, 0, 1};
    Save(3, 0, 0, 1080, 1080, 256);
    game::SQLiteHelper db(Session().save);
    int rows = 0;
    {
        // The cursor lives only in this block, so it is gone before the connection is used again
        // and closed.
        auto cursor = db.SelectFullData("levelScreenShotRecord", "game_level_id = 3");
        while (cursor.Read()) ++rows;
    }
    EXPECT_EQ(rows, 1);
    std::optional<platform::Sprite> sprite = game::ScreenShotReadToSprite(3, 150, 132, db);
    ASSERT_TRUE(sprite && sprite->pixels);
    // The stored size again, not the 150 by 132 passed to the reader.
    EXPECT_EQ(sprite->pixels->width, 256);
    EXPECT_EQ(sprite->pixels->height, 256);
    EXPECT_EQ(At(*sprite->pixels, 128, 200), kGreen);
    db.CloseDatabase();
}

TEST_F(ScreenShotTest, LevelsWithoutAPictureReadAsNone) {
    game::SQLiteHelper db(Session().save);
    db.WriteLevelScreenShotRecord(5, std::vector<std::uint8_t>{1, 2, 3}); // not a picture
    // Level 4 has no record and level 5 has one that cannot be decoded; both read as null, so a
    // caller cannot tell them apart.
    EXPECT_EQ(game::ScreenShotReadToTexure(4, 150, 132, db), nullptr);
    EXPECT_EQ(game::ScreenShotReadToTexure(5, 150, 132, db), nullptr);
    EXPECT_FALSE(game::ScreenShotReadToSprite(4, 150, 132, db).has_value());
    db.CloseDatabase();
}

// Stored bytes that are not a PNG the level list can show: the tile keeps its own picture. The first
// came from the PNG fuzz target: a GIMP picture header, which the general image loader took and turned
// into a picture without pixels.
TEST_F(ScreenShotTest, StoredPicturesThatAreNoUsablePngReadAsNone) {
    const std::string xcf("gimp xcf  \xee\xee\x00d", 14);
    // One pixel over the bound and a single row high, so only the width is out of range and the
    // buffer stays small.
    const PixelImage tooWide{static_cast<int>(platform::kMaxPngSide) + 1, 1,
                             std::vector<std::uint8_t>((platform::kMaxPngSide + 1) * 4, 200)};
    std::vector<std::uint8_t> widthZero = platform::EncodePng(PixelImage{1, 1, {1, 2, 3, 255}});
    // In a PNG the width follows the 8 signature bytes and the first chunk's 4-byte length and
    // 4-byte type, so it fills bytes 16 to 19.
    widthZero[16] = widthZero[17] = widthZero[18] = widthZero[19] = 0; // the header's width
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"another format", std::vector<std::uint8_t>(xcf.begin(), xcf.end())},
        {"wider than the bound", platform::EncodePng(tooWide)},
        {"no width", widthZero},
        {"only the signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}},
    };
    game::SQLiteHelper db(Session().save);
    int level = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty bytes would mean that encoding failed, and the read below would then give null for
        // the wrong reason.
        ASSERT_FALSE(c.bytes.empty());
        db.WriteLevelScreenShotRecord(level, c.bytes);
        EXPECT_EQ(game::ScreenShotReadToTexure(level, 150, 132, db), nullptr);
        ++level;
    }
    // The counterpart to tooWide: exactly at the bound a picture is still accepted. The four cases
    // used levels 20 to 23, so this one is stored under 24.
    const PixelImage atTheBound{static_cast<int>(platform::kMaxPngSide), 1,
                                std::vector<std::uint8_t>(platform::kMaxPngSide * 4, 200)};
    db.WriteLevelScreenShotRecord(level, platform::EncodePng(atTheBound));
    auto shown = game::ScreenShotReadToTexure(level, 150, 132, db);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, static_cast<int>(platform::kMaxPngSide));
    db.CloseDatabase();
}

TEST_F(ScreenShotTest, OffScreenOrEmptyRectangleStoresNothing) {
    // This rectangle starts beyond the 1080 by 1920 screen, and the next one lies on it but has no
    // width.
    Save(9, 5000, 5000, 100, 100, 256);
    Save(10, 0, 0, 0, 100, 256);
    EXPECT_FALSE(Stored(9));
    EXPECT_FALSE(Stored(10));
}

// The resize samples at (x / new width, y / new height), so the first new column lies on the first
// old pixel and the blend leans left.
TEST(ResizeScreenShot, SamplesAtTheGivenPositions) {
    PixelImage img{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    PixelImage out = game::ResizeScreenShot(img, 4);
    ASSERT_EQ(out.width, 4);
    // The height grows in step with the width, so the maximum also enlarges pictures smaller than
    // itself.
    ASSERT_EQ(out.height, 2);
    std::vector<int> reds;
    for (int x = 0; x < 4; ++x) reds.push_back(out.rgba[static_cast<size_t>(x) * 4]);
    // Columns 0 to 3 sample at 0, 0.25, 0.5 and 0.75 of the width. Times 2 pixels, less half a
    // pixel to count from pixel centres, that is -0.5, 0, 0.5 and 1: the first is held at the
    // edge, the third is an even blend of 0 and 255, rounded to 128.
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 128, 255}));
    EXPECT_EQ(game::ResizeScreenShot(img, 0).width, 2);
}

// The game scene itself, drawn headless by the software renderer: the stored picture shows the board.
class BoardScreenShotTest : public testing_support::SceneTest {};

TEST_F(BoardScreenShotTest, HeadlessRunStoresARealPictureOfTheBoard) {
    UseSoftwareRenderer(540, 960);
    LoadLevel(0);
    // The bottom edge at (960 - 540) / 2 = 210 centres the square on the screen's height.
    Engine().Sched().Start(this, game::ScreenShotSave(Engine(), 0, 0, (960 - 540) / 2, 540, 540, 256));
    Frames(1);
    game::SQLiteHelper db(Session().save);
    std::optional<platform::Sprite> sprite = game::ScreenShotReadToSprite(0, 150, 132, db);
    db.CloseDatabase();
    ASSERT_TRUE(sprite && sprite->pixels);
    std::set<std::array<int, 3>> colours;
    // Relies on the 540 square being stored as 256 by 256. Every fourth pixel each way gives 64 *
    // 64 samples, and a flat picture would yield a single colour.
    for (int y = 0; y < 256; y += 4)
        for (int x = 0; x < 256; x += 4) colours.insert(At(*sprite->pixels, x, y));
    EXPECT_GT(colours.size(), 20u) << "a plain or empty picture";
}

TEST_F(BoardScreenShotTest, WithoutPixelsNothingIsStored) {
    LoadLevel(0); // the null renderer keeps no pixels
    // The 420 is (1920 - 1080) / 2, which centres a 1080 square on a height of 1920.
    Engine().Sched().Start(this, game::ScreenShotSave(Engine(), 0, 0, 420, 1080, 1080, 256));
    Frames(1);
    game::SQLiteHelper db(Session().save);
    EXPECT_FALSE(game::ReadLevelScreenShot(db, 0).has_value());
    db.CloseDatabase();
}

} // namespace
