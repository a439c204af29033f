#pragma once
// The mesh of a drawn text: one quad per line. Effects on a text (a colour gradient) rewrite its vertices;
// the rendered glyph pixels then take the colours of the modified mesh.

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct UIVertex {
    Vec2 position; // text block units, x to the right, y up from the bottom of the block
    Color32 color;
};
using VertexList = std::vector<UIVertex>;
using MeshModifier = std::function<void(VertexList&)>;

// Where one line of a text block lies, in pixels from the block's top left.
struct LineBox {
    int left, top, width, height;
};

// Four vertices per line, in the order top left, top right, bottom right, bottom left.
VertexList LineQuads(const std::vector<LineBox>& lines, int blockHeight, Color32 color);

// Recolours a rendered text block (RGBA bytes) from its mesh: each pixel of a line takes the colour
// interpolated between the line's corners and keeps its glyph coverage, scaled by that colour's alpha.
void ColourTextPixels(std::uint8_t* rgba, int width, int height, int pitch, const std::vector<LineBox>& lines,
                      const VertexList& mesh);

} // namespace platform
