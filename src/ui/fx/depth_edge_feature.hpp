#pragma once

#include "engine/core/world.hpp"
#include "engine/render/render_scene.hpp"

namespace Roviraz {

/// While enabled, has the renderer ink a line wherever one thing stands in front of another.
class DepthEdgeFeature final : public Component {
public:
    Color inkColor = Colors::Clear;

private:
    void OnEnable() override { GetWorld().Service<RenderScene>().depthEdgeColor = inkColor; }
    void OnDisable() override { GetWorld().Service<RenderScene>().depthEdgeColor = Colors::Clear; }
};

} // namespace Roviraz
