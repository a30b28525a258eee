/*
 * Paints one texture with a row of cells, holding the particle looks and, in the last cell, the
 * contact shadow. ParticleLooks paints it on the first call and returns the same texture from then
 * on. A look's enum value is its cell index, both when painting and when finding its rectangle, so
 * the two agree.
 */
#include "engine/render/particle_looks.hpp"

#include "engine/render/texture.hpp"

namespace Roviraz {
namespace {

using Look = ParticleSystem::Look;
constexpr int CellCount = 8;
constexpr int CellPixels = 128;
// The looks must stay numbered below this cell, since ColorOf tests for it first.
constexpr int ContactShadowCell = CellCount - 1;

Rect CellUv(int cell) {
    return {{float(cell) / CellCount, 0}, {float(cell + 1) / CellCount, 1}};
}

/// A cloud of balls, each lit from above.
Color PuffColor(Vec2 point) {
    // Each ball is x, y and radius; later balls cover earlier ones.
    constexpr Vec3 Balls[] = {{-0.18f, -0.46f, 0.46f}, {0.4f, -0.3f, 0.44f},   {-0.52f, 0.04f, 0.42f},
                              {0.5f, 0.24f, 0.4f},     {-0.14f, 0.48f, 0.44f}, {0.02f, 0.02f, 0.54f}};
    Color color{0.85f, 0.85f, 0.85f, 0};
    for (const Vec3& ball : Balls) {
        const Vec2 out = (point - Vec2(ball)) / ball.z;
        const float cover = SmoothStep((1 - Length(out)) / 0.1f);
        const float light = 1 - 0.22f * Clamp01(SqrLength(out + Vec2(0.2f, 0.35f)) / 1.7f);
        // Keeping the larger alpha stops a ball from erasing those before it.
        color = Lerp(color, Colors::White.Scaled(light), cover).WithAlpha(std::max(color.a, cover));
    }
    return color;
}

/// `point` runs from -1 to 1 across the cell.
Color ColorOf(int cell, Vec2 point) {
    const float radius = Length(point);
    // Alpha is 0 at the edge and full `softness` further in: the disc is solid to radius 0.86 and
    // gone at 0.94.
    const auto edge = [](float distance, float softness) { return Color{1, 1, 1, SmoothStep(-distance / softness)}; };
    if (cell == ContactShadowCell) return edge(radius - 0.97f, 0.8f);
    switch (Look(cell)) {
    case Look::Glow: return {1, 1, 1, std::pow(Clamp01(1 - radius / 0.97f), 1.5f) * 1.4f};
    case Look::Puff: return PuffColor(point);
    case Look::Ring: return {1, 1, 1, edge(radius - 0.96f, 0.05f).a * InverseLerp(0.62f, 0.9f, radius)};
    case Look::Disc: return edge(radius - 0.94f, 0.08f);
    case Look::Star: return edge(std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)) - 1.05f, 0.2f);
    case Look::Square: return edge(std::max(std::abs(point.x), std::abs(point.y) * 1.5f) - 0.92f, 0.08f);
    }
    return {1, 1, 1, 0};
}

} // namespace

const TexturePtr& ParticleLooks() {
    static const TexturePtr texture = PaintTexture("Particles", CellCount * CellPixels, CellPixels, [](Image& image) {
        image.Shade([](Vec2 uv) {
            const int cell = int(uv.x * CellCount);
            // For example, u = 0.3125 gives 2.5, which is cell 2 at x = 0, its middle.
            return ColorOf(cell, Vec2(uv.x * CellCount - float(cell), uv.y) * 2.f - 1.f);
        });
    });
    return texture;
}

Rect ParticleLookUv(Look look) {
    return CellUv(int(look));
}

Rect ContactShadowUv() {
    return CellUv(ContactShadowCell);
}

} // namespace Roviraz
