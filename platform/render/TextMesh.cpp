/*
 * Turns the lines of a text block into one coloured quad each, then paints the rendered pixels
 * from those quads. Between the two calls an effect may change the vertex colours. The second step
 * reads only the colours, four per line in the order the first wrote them; where a line lies comes
 * from its box, so moving a vertex does not move any pixels.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace platform {

VertexList LineQuads(const std::vector<LineBox>& lines, int blockHeight, Color32 color) {
    VertexList mesh;
    mesh.reserve(lines.size() * 4);
    for (const LineBox& l : lines) {
        const float x0 = static_cast<float>(l.left), x1 = static_cast<float>(l.left + l.width);
        // Boxes count down from the block's top while vertices count up from its bottom: in a
        // block 100 high, a line at top 10 with height 20 spans y 90 to 70.
        const float top = static_cast<float>(blockHeight - l.top);
        const float bottom = static_cast<float>(blockHeight - l.top - l.height);
        mesh.push_back({{x0, top}, color});
        mesh.push_back({{x1, top}, color});
        mesh.push_back({{x1, bottom}, color});
        mesh.push_back({{x0, bottom}, color});
    }
    return mesh;
}

namespace {
struct Rgba {
    float r, g, b, a;
};
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba Of(Color32 c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
            static_cast<float>(c.a)};
}
} // namespace

void ColourTextPixels(std::uint8_t* rgba, int width, int height, int pitch, const std::vector<LineBox>& lines,
                      const VertexList& mesh) {
    if (mesh.size() < lines.size() * 4) return; // an effect that dropped vertices: keep the text's colours
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineBox& l = lines[li];
        const Rgba topLeft = Of(mesh[li * 4].color), topRight = Of(mesh[li * 4 + 1].color);
        const Rgba bottomRight = Of(mesh[li * 4 + 2].color), bottomLeft = Of(mesh[li * 4 + 3].color);
        const int rowEnd = std::min(height, l.top + l.height);
        for (int y = std::max(0, l.top); y < rowEnd; ++y) {
            const float fy =
                l.height > 1 ? static_cast<float>(y - l.top) / static_cast<float>(l.height - 1) : 0;
            const Rgba left = Mix(topLeft, bottomLeft, fy), right = Mix(topRight, bottomRight, fy);
            std::uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
            for (int x = 0; x < width; ++x) {
                const float fx =
                    l.width > 1 ? std::clamp(static_cast<float>(x - l.left) / static_cast<float>(l.width - 1),
                                             0.0f, 1.0f)
                                : 0;
                const Rgba c = Mix(left, right, fx);
                std::uint8_t* px = row + x * 4;
                px[0] = static_cast<std::uint8_t>(c.r);
                px[1] = static_cast<std::uint8_t>(c.g);
                px[2] = static_cast<std::uint8_t>(c.b);
                // Alpha already holds the glyph's coverage, so it is scaled rather than replaced:
                // 128 under a colour alpha of 51 becomes 25.
                px[3] = static_cast<std::uint8_t>(px[3] * c.a / 255.0f);
            }
        }
    }
}

} // namespace platform
