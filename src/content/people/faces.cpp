/*
 * Adds facial features to a head model, placed by angles on a skull centred on the origin. Each
 * function adds its own shapes and keeps no state, so features can be combined freely; a few, such
 * as the full beard, are put together from others. Paired features are modelled on the right and
 * mirrored. Skin and hair shapes go into the slots that are tinted per wearer, and small details
 * are marked for near views while a few bold shapes stay at a distance.
 */
#include "content/people/faces.hpp"

namespace Roviraz::Faces {

using namespace Anatomy;
using namespace Palette;

namespace {

// Degrees on the skull, as `FacePoint` takes them. Lids, brows and glasses are placed from the
// same eye position, so changing it moves them together.
constexpr float EyeRight = 21, EyeUp = 4, MouthUp = -25;
constexpr Color MouthColor = Color::Hex(0x5A2326);

// A torus lies flat around the y axis, so it is tipped by 90 degrees, less the eye's height, to
// stand in front of the eye.
void Rims(Model& head, const Color& frame) {
    head.Torus(0.088f, 0.012f, frame)
        .At(FacePoint(EyeRight - 1, EyeUp, 0.045f))
        .Rotated(90 - EyeUp, 14, 0)
        .Mirrored()
        .NearOnly();
    head.Rod(FacePoint(-6, 7, 0.05f), FacePoint(6, 7, 0.05f), 0.011f, frame).NearOnly();
    FaceLine(head, {{35, 7}, {60, 6}, {85, 4}}, 0.01f, frame, 0.025f).Mirrored();
}

} // namespace

void Skull(Model& head, const Color& skin, float earSize) {
    head.Sphere(SkullRadius, skin).Slot("Skin");
    // The ear size scales the ellipsoid but not its place, so large ears grow in all directions
    // around the same point.
    head.Ellipsoid(Vec3(0.05f, 0.07f, 0.035f) * earSize, skin)
        .At(FacePoint(88, -8, 0.01f))
        .Rotated(0, 20, 0)
        .Mirrored()
        .Slot("Skin")
        .NearOnly();
}

void Jowls(Model& head, const Color& skin) {
    head.Ellipsoid({0.345f, 0.21f, 0.27f}, skin).At(0, -0.11f, 0).Slot("Skin").NearOnly();
}

void Chin(Model& head, const Color& skin) {
    head.Box({0.4f, 0.26f, 0.4f}, skin).Bevel(0.11f).At(0, -0.2f, 0.045f).Slot("Skin").NearOnly();
}

void Blush(Model& head, const Color& skin) {
    // Lowers the green and blue of the given skin, so the cheeks are a redder shade of whatever
    // colour is passed.
    FacePatch(head, 37, -15, {0.058f, 0.042f, 0.018f}, skin * Color{1, 0.76f, 0.74f}, -0.004f)
        .Mirrored()
        .Slot("Skin")
        .NearOnly();
}

void RoundEyes(Model& head, float size) {
    FacePatch(head, EyeRight, EyeUp, {0.064f * size, 0.076f * size, 0.032f}, White, -0.004f)
        .Mirrored()
        .Glowing(0.25f)
        .NearOnly();
    // The dark part sits 0.02 further out than the white and isn't near only, so the eyes still
    // read as dark spots when the white is dropped.
    FacePatch(head, EyeRight - 1.5f, EyeUp - 0.5f, {0.037f * size, 0.046f * size, 0.02f}, Ink, 0.016f)
        .Mirrored()
        .Glossy();
    // Placed by a loop instead of mirrored, because both highlights are shifted to the same side,
    // as from one light: they lie at -17.5 and 21.5 degrees.
    for (const float side : {-1.f, 1.f})
        head.Sphere(0.011f, White).At(FacePoint(side * (EyeRight - 1.5f) + 2, EyeUp + 2.5f, 0.031f)).Glowing();
}

void BeadyEyes(Model& head) {
    FacePatch(head, EyeRight - 1, EyeUp, {0.035f, 0.056f, 0.026f}, Ink).Mirrored().Glossy();
    for (const float side : {-1.f, 1.f})
        head.Sphere(0.011f, White).At(FacePoint(side * (EyeRight - 1) + 1.5f, EyeUp + 4, 0.019f)).Glowing();
}

void HeavyLids(Model& head, const Color& skin) {
    // A dome covers just the upper part of the eye, and the darker skin sets it off from the face.
    head.Dome(1, skin.Scaled(0.9f))
        .Scaled(0.072f, 0.072f, 0.046f)
        .At(FacePoint(EyeRight, EyeUp + 2))
        .Rotated(-EyeUp, EyeRight, 0)
        .Mirrored()
        .Slot("Skin")
        .NearOnly();
}

void Lashes(Model& head) {
    FaceLine(head, {{14, 15}, {21, 17.5f}, {28, 15}, {32, 10}, {37, 13}}, 0.009f, Ink, 0.008f).Mirrored();
}

void Spectacles(Model& head, const Color& frame) {
    Rims(head, frame);
}

void Sunglasses(Model& head, const Color& frame) {
    Rims(head, frame);
    // The lenses share the rims' centre and are a touch wider than the ring, so no gap shows. They
    // need no 90 degree tip, being thin along z already, and they remain when the rims are
    // dropped.
    head.Ellipsoid({0.09f, 0.09f, 0.02f}, Ink)
        .At(FacePoint(EyeRight - 1, EyeUp, 0.045f))
        .Rotated(-EyeUp, 14, 0)
        .Mirrored()
        .Glossy();
}

void Brows(Model& head, float thickness, float slant, const Color& color) {
    // The slant becomes the patch's roll, and mirroring reverses it on the other side, so the
    // brows tilt symmetrically.
    FacePatch(head, EyeRight + 1, 24, {0.068f, thickness, 0.022f}, color, 0.004f, slant)
        .Mirrored()
        .Slot("Hair")
        .NearOnly();
}

void Smile(Model& head, float width, float curve) {
    std::vector<Vec2> line;
    // A parabola through five points: with a curve of 6 the middle lies at -27 and the corners at
    // -21. A negative curve turns the corners down.
    for (const float t : {-1.f, -0.55f, 0.f, 0.55f, 1.f}) line.emplace_back(t * width, MouthUp - 2 + curve * t * t);
    FaceLine(head, line, 0.012f, MouthColor);
}

void Grin(Model& head) {
    // The half turn hangs the dome upside down, with its flat edge on top as the upper line of the
    // open mouth.
    const Quat hanging = Euler(-MouthUp + 2, 0, 180);
    head.Dome(1, MouthColor).Scaled(0.088f, 0.07f, 0.026f).At(FacePoint(0, MouthUp + 4)).Rotated(hanging).NearOnly();
    // The white and coral patches are lifted further than the skin so that they show in front of
    // the dark mouth.
    FacePatch(head, 0, MouthUp + 2.2f, {0.066f, 0.015f, 0.016f}, White, 0.014f).NearOnly();
    FacePatch(head, 0, MouthUp - 4.5f, {0.036f, 0.016f, 0.012f}, Coral, 0.012f).NearOnly();
}

void Gasp(Model& head) {
    FacePatch(head, 0, MouthUp - 2, {0.03f, 0.036f, 0.016f}, MouthColor).NearOnly();
}

void Lips(Model& head, const Color& color) {
    // Two tilted halves overlap in the middle to form the upper lip's bow; the lower lip is a
    // single patch.
    FacePatch(head, 4, MouthUp + 1, {0.036f, 0.017f, 0.018f}, color, 0.002f, -8).Mirrored().NearOnly();
    FacePatch(head, 0, MouthUp - 3, {0.046f, 0.02f, 0.02f}, color, 0.002f).NearOnly();
}

void Moustache(Model& head, const Color& color) {
    FacePatch(head, 10, -19, {0.078f, 0.034f, 0.034f}, color, 0.012f, -16).Mirrored().Slot("Hair");
}

void Handlebar(Model& head, const Color& color) {
    Moustache(head, color);
    // The curled ends are near only, as every `FaceLine` is, so a plain moustache is left at a
    // distance.
    FaceLine(head, {{17, -21}, {25, -22}, {31, -18}, {31, -12}, {27, -11}}, 0.016f, color, 0.02f)
        .Mirrored()
        .Slot("Hair");
}

void Goatee(Model& head, const Color& color) {
    FacePatch(head, 0, -44, {0.07f, 0.075f, 0.06f}, color, 0.02f).Slot("Hair");
}

void Beard(Model& head, const Color& color) {
    FacePatch(head, 0, -52, {0.17f, 0.11f, 0.12f}, color, 0.005f).Slot("Hair");
    MuttonChops(head, color);
    // Fills the jaw between the chin patch and the side whiskers. Those and this patch are near
    // only; the chin and the moustache carry the beard at a distance.
    FacePatch(head, 36, -39, {0.13f, 0.085f, 0.07f}, color, 0, 25).Mirrored().Slot("Hair").NearOnly();
    Moustache(head, color);
}

void MuttonChops(Model& head, const Color& color) {
    FacePatch(head, 63, -17, {0.062f, 0.15f, 0.055f}, color, 0, -18).Mirrored().Slot("Hair").NearOnly();
}

Shape& Scalp(Model& head, const Color& color, float thickness, float degrees) {
    // Tilting back by the excess over 52 keeps the front edge 52 degrees from the top whatever the
    // dome's size, so a larger one only reaches lower at the back: at 100 degrees it tilts by 48
    // and ends 148 degrees from the top behind.
    return head.Dome(SkullRadius + thickness, color, degrees).Rotated(-(degrees - 52), 0, 0).Slot("Hair");
}

} // namespace Roviraz::Faces
