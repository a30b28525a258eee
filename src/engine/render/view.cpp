/*
 * Builds a matrix for a camera, a reflection or the sun, takes six planes from it, and tests boxes
 * against them and against interiors too far away to look into. The derived views start as copies
 * and keep the camera's eye, so distances and levels of detail are still measured from there.
 */
#include "engine/render/view.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_scene.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Roviraz {
namespace {

/// From further outside a building than this, its windows show nothing.
constexpr float InteriorSightMetres = 25;

Mat4 SeenFrom(Vec3 position, Quat rotation) {
    return glm::translate(glm::mat4_cast(Inverse(rotation)), -position);
}

} // namespace

// `errorPerMetre` is the error allowed at one metre. A half extent of 0.5, 1000 rows and one pixel
// give 0.001, so 0.1 at a distance of 100.
View::View(const Camera& camera, const Environment& environment, float rows, float errorPixels)
    : eye(camera.Object().Position()), rotation(camera.Object().Rotation()), closeUpMask(camera.closeUpMask),
      closeUpMargin(2 * camera.nearClip), cullingMask(camera.cullingMask),
      errorPerMetre(errorPixels * 2 * camera.HalfExtent().y / rows) {
    const Vec2 half = camera.HalfExtent() * camera.nearClip;
    SetMatrix(glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, camera.nearClip, camera.farClip) *
              SeenFrom(eye, rotation));
    for (const Bounds& inside : environment.interiors) {
        if (DistanceTo(inside) > InteriorSightMetres) hiddenInteriors.push_back(inside);
        // Points into the environment's own list, which must not change while the view is in use.
        if (!interior || DistanceTo(inside) < DistanceTo(*interior)) interior = &inside;
    }
}

// Each plane is the matrix's last row plus or minus another, so a point inside gives no negative
// value. They are not normalised; `Sees` needs only the sign.
void View::SetMatrix(const Mat4& matrix) {
    viewProjection = matrix;
    const Mat4 rows = glm::transpose(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View View::Mirrored(float floorHeight) const {
    View mirrored = *this;
    mirrored.SetMatrix(glm::scale(glm::translate(viewProjection, {0, 2 * floorHeight, 0}), {1, -1, 1}));
    // The far plane gives way to one just above the floor, which drops whatever does not rise more
    // than 0.05 over it.
    mirrored.planes[5] = {0, 1, 0, -floorHeight - 0.05f};
    return mirrored;
}

View View::FromSun(Vec3 sunDirection, float width, int texels) const {
    const Quat facing = LookRotation(sunDirection, Axis::Forward);
    const float texel = width / float(texels), half = width / 2;
    // The focus is rounded to whole texels in the sun's own axes, so shadow edges do not crawl as
    // the camera moves. A width of 40 over 2000 texels makes steps of 0.02, and 1.234 becomes
    // 1.24.
    const Vec3 focus = Inverse(facing) * (eye + Flat(rotation * Axis::Forward) * (0.36f * width));
    View sun = *this;
    sun.isShadowPass = true;
    sun.SetMatrix(glm::orthoLH_NO(-half, half, -half, half, -width, width) *
                  SeenFrom(facing * (glm::round(focus / texel) * texel), facing));
    return sun;
}

View View::Coarser(float factor) const {
    View coarser = *this;
    coarser.errorPerMetre *= factor;
    return coarser;
}

// A box is dropped only when even its furthest corner along a plane's normal lies behind that
// plane.
bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    for (const Vec4& plane : planes)
        if (Dot(plane, center) + Dot(glm::abs(plane), half) + plane.w < 0) return false;
    return std::ranges::none_of(hiddenInteriors, [&](const Bounds& inside) {
        // What stands on the floor may reach a little way into it.
        return inside.Contains(bounds.min + Axis::Up) && inside.Contains(bounds.max);
    });
}

// Relies on tolerances that rise with the level. At distance 50 with 0.001 per metre the error may
// be 0.05, so an object of scale 2 takes levels with tolerances up to 0.025.
int View::LevelAt(float distance, float scale) const {
    int level = 0;
    while (level + 1 < Mesh::LevelCount && Mesh::Tolerances[level + 1] * scale <= distance * errorPerMetre) ++level;
    return level;
}

bool View::IsSpeck(const Bounds& bounds, float distance) const {
    return Length(bounds.Size()) < 1.5f * distance * errorPerMetre;
}

} // namespace Roviraz
