#include "engine/render/particle_looks.hpp"

#include "engine/render/texture.hpp"

namespace Roviraz {
namespace {

using Look = ParticleSystem::Look;
constexpr int CellCount = 8;
constexpr int CellPixels = 64;
constexpr int ContactShadowCell = CellCount - 1;

Rect CellUv(int cell) {
    return {{float(cell) / CellCount, 0}, {float(cell + 1) / CellCount, 1}};
}

/// `point` runs from -1 to 1 across the cell.
Color ColorOf(int cell, Vec2 point) {
    const float radius = Length(point), angle = std::atan2(point.y, point.x);
    const auto edge = [](float distance, float softness) { return Color{1, 1, 1, SmoothStep(-distance / softness)}; };
    if (cell == ContactShadowCell) return edge(radius - 0.97f, 0.8f);
    switch (Look(cell)) {
    case Look::Glow: return {1, 1, 1, std::pow(Clamp01(1 - radius / 0.97f), 1.5f) * 1.4f};
    case Look::Puff:
        return edge(radius - 0.8f - 0.15f * std::abs(std::sin(3.5f * angle)), 0.22f)
            .Scaled(0.92f - 0.1f * (point.y + point.x / 2));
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
