#pragma once

#include "engine/render/image.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/render_tier.hpp"

#include <memory>

namespace Roviraz {

class World;

/// What the last frame cost.
struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws worlds through the current OpenGL ES 3 context, which must outlive it.
class Renderer final : public CameraOutput {
public:
    explicit Renderer(RenderTier tier = RenderTier::Automatic);
    ~Renderer();

    /// Draws the world's main camera and its interface over the whole window.
    void DrawFrame(World& world);
    void DrawToTexture(const Camera& camera) override;
    /// Waits until the device has drawn all that it was given.
    void Finish();
    /// The frame just drawn, before it is presented.
    Image ReadFrame() const;

    RenderStatistics Statistics() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace Roviraz
