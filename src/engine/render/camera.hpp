#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

#include <memory>

namespace Roviraz {

class Texture;

/// Looks along its object's +z. Screen positions are pixels from the bottom left, as the pointer's are; viewport
/// positions run from (0, 0) there to (1, 1).
class Camera : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Camera;

    /// From the top of the picture to its bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.08f;
    float farClip = 1500;
    /// One bit for each layer that it sees.
    uint32_t cullingMask = ~0u;
    /// One bit for each layer of root objects, such as people, that stand aside for it: while the camera is inside one
    /// of such a body's parts, or within two near planes of it, the whole body is left out of the picture. Its shadow
    /// stays.
    uint32_t closeUpMask = 0;
    int priority = 0;
    /// With a target the camera never draws to the screen, only into this texture, and only on `Render`.
    std::shared_ptr<const Texture> targetTexture;

    /// The enabled camera without a target that has the highest priority, or null. It is the one on screen.
    static Camera* Main();

    /// Takes a picture into `targetTexture`, at once. The camera need not be enabled.
    void Render();

    /// The size of its picture in pixels.
    Vec2 PixelSize() const;
    /// Half the width and height of the picture one metre ahead.
    Vec2 HalfExtent() const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// The z of the result is the distance ahead of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
