#pragma once
// A vertical two-colour gradient over a text, with a movable middle: attached beside a Text, it recolours
// the text's mesh from each vertex's height whenever the mesh is built.

#include "platform/engine/Components.h"

#include <memory>
#include <string>

namespace game {

class GUITextGradient : public platform::BaseMeshEffect {
public:
    platform::Color32 topColor{255, 255, 255, 255};
    platform::Color32 bottomColor{0, 0, 0, 255};
    float center = 0.5f; // 0 .. 1 from the bottom: where the gradient passes the middle colour

    void ModifyMesh(platform::VertexList& vh) const override;
    // The gradient's colour at the normalized height `time` (0 bottom, 1 top).
    platform::Color32 CenterColor(platform::Color32 bc, platform::Color32 tc, float time) const;
    std::string MeshKey() const override;
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<GUITextGradient>(*this);
    }

    // Channel by channel a + (b - a) * t, t clamped to 0 .. 1, truncated.
    static platform::Color32 Lerp(platform::Color32 a, platform::Color32 b, float t);
};

} // namespace game
