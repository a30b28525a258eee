/*
 * Picks the main camera and converts between world, viewport and pixel positions. HalfExtent
 * measures half the view at distance 1, and the conversions both ways rest on it, so they must
 * keep using it alike.
 */
#include "engine/render/camera.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/texture.hpp"

namespace Roviraz {

Camera* Camera::Main() {
    Camera* best = nullptr;
    // A camera that draws to a texture does not count, and on equal priority the first one found
    // stays.
    for (Camera& camera : PerWorld<RenderScene>().All<Camera>())
        if (!camera.targetTexture && (!best || camera.priority > best->priority)) best = &camera;
    return best;
}

void Camera::Render() {
    if (CameraOutput* output = GetWorld().Service<RenderScene>().output; output && targetTexture)
        output->DrawToTexture(*this);
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height())
                         : GetWorld().Service<RenderScene>().screenSize;
}

Vec2 Camera::HalfExtent() const {
    const Vec2 pixels = glm::max(PixelSize(), 1.f);
    // The field of view is vertical: 90 degrees on 1600 by 800 pixels gives (2, 1).
    return Vec2(pixels.x / pixels.y, 1) * std::tan(Clamp(fieldOfView, 0.1f, 179) * DegToRad / 2);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    return {Object().Position(), Object().TransformDirection(Normalized(Vec3((point * 2.f - 1.f) * HalfExtent(), 1)))};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    return ViewportPointToRay(pixel / glm::max(PixelSize(), 1.f));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = Object().InverseTransformDirection(point - Object().Position());
    // A point level with the camera has no place in the view, and dividing by its depth would
    // fail.
    if (seen.z == 0) return {0.5f, 0.5f, 0};
    return {Vec2(seen) / (HalfExtent() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

} // namespace Roviraz
