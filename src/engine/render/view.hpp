#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <vector>

namespace Roviraz {

class Camera;
struct Environment;

/// One look at the world: what it can see, and how finely each thing must be drawn.
class View {
public:
    /// `errorPixels` is how far a mesh may stray from its true outline in a picture of so many rows.
    View(const Camera& camera, const Environment& environment, float rows, float errorPixels);

    /// The same view as a floor at that height reflects it.
    View Mirrored(float floorHeight) const;
    /// The sun's view of a square of this width ahead of the camera, steady from frame to frame.
    View FromSun(Vec3 sunDirection, float width, int texels) const;
    View Coarser(float factor) const;

    bool Sees(const Bounds& bounds) const;
    bool SeesLayer(int layer) const { return cullingMask >> layer & 1; }
    float DistanceTo(const Bounds& bounds) const { return Distance(bounds.ClosestPoint(eye), eye); }
    /// The coarsest level of a mesh that looks right at this distance and scale.
    int LevelAt(float distance, float scale) const;
    /// Whether something is too small to show at all.
    bool IsSpeck(const Bounds& bounds, float distance) const;

    Mat4 viewProjection;
    Vec3 eye;
    Quat rotation;
    /// The interior that the camera is in or nearest to.
    const Bounds* interior = nullptr;
    /// Takes only what casts a shadow.
    bool isShadowPass = false;
    /// See `Camera::closeUpMask`.
    uint32_t closeUpMask = 0;
    float closeUpMargin = 0;

private:
    void SetMatrix(const Mat4& matrix);

    std::array<Vec4, 6> planes;
    std::vector<Bounds> hiddenInteriors;
    uint32_t cullingMask;
    float errorPerMetre;
};

} // namespace Roviraz
