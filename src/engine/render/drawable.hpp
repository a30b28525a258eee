#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class RenderScene;

/// A component that the renderer looks at. It stands in one of the `RenderScene`'s lists for as long as it is enabled,
/// and costs nothing in a frame that is not drawn.
class Drawable : public Component {
public:
    enum class Kind { Mesh, StaticMesh, Drawing, Particles, Light, Outline, Effect, Camera, Count };

    ~Drawable() override;

protected:
    void Enlist(Kind kind);
    void Delist();

private:
    friend RenderScene;

    RenderScene* scene = nullptr;
    Kind listKind = Kind::Count;
    size_t listIndex = 0;
};

} // namespace Roviraz
