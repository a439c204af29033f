// The text gradient: its colour function, the mesh it rewrites, and the pixels of a title drawn with it.
#include "game/ui/GUITextGradient.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using game::GUITextGradient;
using platform::Color32;
using platform::VertexList;

// Three heights: bottom, a quarter and the top (y up, as the mesh has it).
VertexList Column(std::initializer_list<float> heights) {
    VertexList mesh;
    for (float y : heights) mesh.push_back({{0, y}, {9, 9, 9, 9}});
    return mesh;
}

TEST(TextGradientTest, CentreMovesWhereTheMiddleColourFalls) {
    GUITextGradient g; // white on top, black at the bottom, centre 0.5
    const Color32 mid{127, 127, 127, 255};
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0.5f), mid);
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0), g.bottomColor);
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 1), g.topColor);
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0.25f), (Color32{63, 63, 63, 255}));

    g.center = 0.25f;
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0.25f), mid);
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0.625f), GUITextGradient::Lerp(mid, g.topColor, 0.5f));
    EXPECT_EQ(g.CenterColor(g.bottomColor, g.topColor, 0.625f), (Color32{191, 191, 191, 255}));
    EXPECT_EQ(GUITextGradient::Lerp({0, 0, 0, 0}, {200, 100, 50, 255}, 7), (Color32{200, 100, 50, 255}))
        << "t is clamped";
}

TEST(TextGradientTest, MeshTakesBottomAndTopAtItsEndsAndOneColourAtTheExtremeCentres) {
    GUITextGradient g;
    g.topColor = {250, 0, 0, 255};
    g.bottomColor = {0, 0, 250, 128};
    struct Case {
        float center;
        Color32 lowest, quarter, highest;
    };
    const Case cases[] = {
        {0.5f, {0, 0, 250, 128}, {50, 0, 200, 153}, {250, 0, 0, 255}},
        {0.0f, {0, 0, 250, 128}, {0, 0, 250, 128}, {0, 0, 250, 128}},
        {1.0f, {250, 0, 0, 255}, {250, 0, 0, 255}, {250, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("centre " + std::to_string(c.center));
        g.center = c.center;
        // Vertex 0 is neither the lowest nor the highest: bottom and top are found over the whole mesh.
        VertexList mesh = Column({30, 10, 110, 90});
        mesh[0].position.x = 17;
        g.ModifyMesh(mesh);
        EXPECT_EQ(mesh[1].color, c.lowest);
        EXPECT_EQ(mesh[0].color, c.quarter) << "30 is a fifth of the way up, between bottom and middle";
        EXPECT_EQ(mesh[2].color, c.highest);
        EXPECT_EQ(mesh[0].position.x, 17) << "positions stay";
    }
}

TEST(TextGradientTest, InactiveOrEmptyMeshesAreLeftAlone) {
    GUITextGradient g;
    g.enabled = false;
    VertexList mesh = Column({0, 50});
    g.ModifyMesh(mesh);
    EXPECT_EQ(mesh[0].color, (Color32{9, 9, 9, 9}));
    g.enabled = true;
    VertexList empty;
    g.ModifyMesh(empty);
    EXPECT_TRUE(empty.empty());
    VertexList flat = Column({5, 5});
    g.ModifyMesh(flat);
    EXPECT_EQ(flat[0].color, (Color32{127, 127, 127, 255})) << "no span: the middle colour";
}

class TextGradientDrawTest : public testing_support::SceneTest {
protected:
    // The title's glyph pixels: the most red and the most blue row averages from top to bottom.
    struct Rows {
        std::vector<std::array<double, 3>> colour; // mean colour of the inked pixels of each row
    };
    Rows TitleRows() {
        platform::SceneObject* title = Engine().Find("TitleText");
        const platform::Rect px = Engine().CanvasToScreen(title->CanvasRect());
        Frames(1);
        auto image = Engine().ReadScreen(px);
        EXPECT_TRUE(image);
        Rows rows;
        if (!image) return rows;
        // The background is a smooth gradient too: ink is what differs strongly from the row's first pixel.
        for (int y = 0; y < image->height; ++y) {
            const uint8_t* first = &image->rgba[static_cast<size_t>(y * image->width) * 4];
            std::array<double, 3> sum{};
            int count = 0;
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p = &image->rgba[static_cast<size_t>(y * image->width + x) * 4];
                const int diff =
                    std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]);
                if (diff < 200) continue;
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
                ++count;
            }
            if (count > 3) rows.colour.push_back({sum[0] / count, sum[1] / count, sum[2] / count});
        }
        return rows;
    }
};

TEST_F(TextGradientDrawTest, TitleGlyphsGoFromTheTopColourToTheBottomColour) {
    UseSoftwareRenderer(540, 960);
    LoadLevel(3);
    auto* gradient = &Engine().Require<GUITextGradient>("TitleText");
    ASSERT_NE(gradient, nullptr) << "the game scene's title carries the gradient";
    gradient->topColor = {255, 0, 0, 255};
    gradient->bottomColor = {0, 0, 255, 255};
    Rows rows = TitleRows();
    ASSERT_GE(rows.colour.size(), 10u);
    const auto& top = rows.colour.front();
    const auto& bottom = rows.colour.back();
    EXPECT_GT(top[0], top[2]) << "red over blue near the top";
    EXPECT_GT(bottom[2], bottom[0]) << "blue over red near the bottom";

    gradient->enabled = false; // the text's own colour again
    rows = TitleRows();
    ASSERT_FALSE(rows.colour.empty());
    for (const auto& row : rows.colour) EXPECT_LT(std::abs(row[0] - row[2]), 80);
}

} // namespace
