// Shapes that tell the colour faces apart without colour vision: one distinct outline for every colour
// value of the catalogue, dark ink inside a white rim so it reads on light and dark faces alike.
#include "Canvas.h"
#include "Generators.h"
#include "Shapes.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

Shape RegularPolygon(Vec2 centre, float radius, int sides, float angle) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float a = angle + 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)});
    }
    return Polygon(points);
}

Canvas Symbol(const Shape& shape) {
    Canvas canvas = Square(128);
    canvas.Shadow(shape, {0, 0.015f}, 4, {0, 0, 0, 0.35f});
    canvas.Fill(Offset(shape, 0.055f), Hex(0xFFFFFF));
    canvas.Fill(shape, Hex(0x161616));
    return canvas;
}

// One shape per colour value, each unlike the others in outline.
std::vector<std::pair<int, Shape>> SymbolShapes() {
    const Vec2 c = kMid;
    return {
        {0, Circle(c, 0.3f)},
        {1, RoundedBox(c, {0.27f, 0.27f}, 0.03f)},
        {5, RegularPolygon({0.5f, 0.55f}, 0.34f, 3, 0)},
        {10, RoundedBox(c, {0.24f, 0.24f}, 0.02f, 0.7853982f)},
        {11, Star(c, 0.36f, 0.15f, 5)},
        {50, Union(RoundedBox(c, {0.32f, 0.09f}, 0.02f), RoundedBox(c, {0.09f, 0.32f}, 0.02f))},
        {55, Union(Capsule({0.25f, 0.25f}, {0.75f, 0.75f}, 0.08f),
                   Capsule({0.75f, 0.25f}, {0.25f, 0.75f}, 0.08f))},
        {100, Heart({0.5f, 0.5f}, 0.5f)},
        {101, RegularPolygon(c, 0.32f, 6, 0)},
        {110, RingShape(c, 0.25f, 0.08f)},
        {111, Subtract(Circle(c, 0.31f), Circle({0.64f, 0.42f}, 0.25f))},
        {500, Star(c, 0.38f, 0.1f, 4)},
        {505, Union(RoundedBox({0.5f, 0.36f}, {0.3f, 0.08f}, 0.03f),
                    RoundedBox({0.5f, 0.64f}, {0.3f, 0.08f}, 0.03f))},
        {550,
         Polygon({{0.2f, 0.62f}, {0.5f, 0.3f}, {0.8f, 0.62f}, {0.8f, 0.78f}, {0.5f, 0.48f}, {0.2f, 0.78f}})},
        {555, Union(Circle({0.32f, 0.5f}, 0.14f), Circle({0.68f, 0.5f}, 0.14f))},
    };
}

} // namespace

void GenerateFaceSymbols(AssetSink& sink) {
    for (auto& [value, shape] : SymbolShapes())
        sink.Png("MainScene/symbol_" + std::to_string(value), [shape = shape] { return Symbol(shape); });
}

} // namespace assetgen
