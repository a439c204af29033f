/*
 * Recolours a text mesh by vertex height. ModifyMesh finds the lowest and highest vertex and
 * scales each height to 0 .. 1, and CenterColor turns that into a colour by blending through the
 * halfway mix of the two end colours. MeshKey spells out the settings the colours depend on.
 */
#include "game/ui/GUITextGradient.h"

#include <algorithm>
#include <cstdio>

namespace game {

using platform::Color32;

Color32 GUITextGradient::Lerp(Color32 a, Color32 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) +
                                         (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

Color32 GUITextGradient::CenterColor(Color32 bc, Color32 tc, float time) const {
    // The ends are handled first because the divisions below, by center and by 1 - center, would
    // otherwise be by zero.
    if (center == 0) return bc;
    if (center == 1) return tc;
    const Color32 mid = Lerp(bottomColor, topColor, 0.5f);
    // With the default colours and center 0.25, time 0.1 gives 0.1 / 0.25 = 0.4 of the way from
    // black to the middle grey 127, so 50 after truncation.
    if (time < center) return Lerp(bottomColor, mid, time / center);
    return Lerp(mid, topColor, (time - center) / (1 - center));
}

void GUITextGradient::ModifyMesh(platform::VertexList& vh) const {
    if (!IsActive() || vh.empty()) return;
    const platform::VertexList vertices = vh;
    float bottom = vertices[0].position.y;
    float top = vertices[0].position.y;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const float v = vertices[i].position.y;
        if (v > top)
            top = v;
        else if (v < bottom)
            bottom = v;
    }
    const float span = top - bottom;
    for (size_t i = 0; i < vertices.size(); ++i) {
        platform::UIVertex vertex = vertices[i];
        // A flat mesh has no height to spread the colours over: it takes the middle of the gradient.
        const float t = span > 0 ? (vertex.position.y - bottom) / span : 0.5f;
        // Replaces the vertex's own colour, alpha included.
        vertex.color = CenterColor(bottomColor, topColor, t);
        vh[i] = vertex;
    }
}

std::string GUITextGradient::MeshKey() const {
    char key[64];
    std::snprintf(key, sizeof key, "gradient %u,%u,%u,%u %u,%u,%u,%u %.4f", topColor.r, topColor.g,
                  topColor.b, topColor.a, bottomColor.r, bottomColor.g, bottomColor.b, bottomColor.a, center);
    return key;
}

} // namespace game
