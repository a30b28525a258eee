/*
 * Turns its object towards the main camera, if there is one.
 */
#include "ui/fx/face_camera.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"

namespace Roviraz {

void FaceCamera::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 toCamera = camera->Object().Position() - Object().Position();
    const Vec3 direction = Normalized(spinAboutYAxis ? Flat(toCamera) : toCamera);
    // With the camera straight overhead, the flattened direction is zero and the last rotation
    // stays.
    if (direction != Vec3()) Object().SetRotation(LookRotation(direction) * Euler(0, flipAboutYAxis180 ? 180 : 0, 0));
}

} // namespace Roviraz
