/*
 * Draws the opaque triangles of static pieces into two byte masks seen from above, one for lost
 * daylight and one for blocked sun, then blurs both and packs them into one image. Each triangle
 * is measured from the interior's lowest corner and sorted by its height and facing. For daylight
 * it is covered straight below itself, and for the sun it is first slid along the light to the
 * floor.
 */
#include "engine/render/floor_shade.hpp"

namespace Roviraz {
namespace {

constexpr float TexelsPerMetre = 10;
constexpr int BakedLevel = 3;
constexpr float FlatHeight = StaticGeometry::FlatHeight;

/// One channel of the map.
class Coverage {
public:
    Coverage(int width, int height) : width(width), height(height), texels(size_t(width) * height) {}

    uint8_t At(int x, int y) const { return texels[size_t(y) * width + x]; }

    /// Raises to `value` every texel that lies within `margin` of the triangle's rows and spans.
    void Cover(std::array<Vec2, 3> corners, uint8_t value, float margin) {
        const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        // A texel counts by its centre, half a texel in. With the top at 3.2 and a margin of 0.15
        // the first row is 3, whose centre 3.5 is the first one past 3.05.
        for (int y = std::max(0, CeilToInt(top - margin - 0.5f)); y < height && float(y) + 0.5f <= bottom + margin;
             ++y) {
            // Rows in the margin beyond the triangle use its nearest row, so that its ends are
            // widened too.
            const float row = Clamp(float(y) + 0.5f, top, bottom);
            float left = Infinity, right = -Infinity;
            for (int i = 0; i < 3; ++i) {
                const Vec2 a = corners[i], b = corners[(i + 1) % 3];
                // A positive product means that both ends lie on the same side of the row, so the
                // edge does not cross it.
                if ((a.y - row) * (b.y - row) > 0) continue;
                const float x = Lerp(a.x, b.x, InverseLerp(a.y, b.y, row));
                left = std::min(left, x);
                right = std::max(right, x);
            }
            uint8_t* line = &texels[size_t(y) * width];
            const int end = std::min(width, CeilToInt(right + margin - 0.5f));
            // Keeping the larger value makes the order of the triangles irrelevant, and overlaps
            // do not add up.
            for (int x = std::max(0, CeilToInt(left - margin - 0.5f)); x < end; ++x) line[x] = std::max(line[x], value);
        }
    }

    // Each pass blurs along the rows and turns the map on its side, so two passes blur both ways
    // and bring it back upright.
    void Blur(int radius) {
        BlurRowsAndTranspose(radius);
        BlurRowsAndTranspose(radius);
    }

private:
    void BlurRowsAndTranspose(int radius) {
        std::vector<uint8_t> turned(texels.size());
        // A division in 16-bit fixed point. For radius 4 the share is 7281, and nine texels of 255
        // give 254: the result is rounded down and cannot overflow the byte.
        const int share = 65536 / (2 * radius + 1);
        for (int y = 0; y < height; ++y) {
            const auto clamped = [&](int x) { return At(std::clamp(x, 0, width - 1), y); };
            int sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += clamped(x);
            for (int x = 0; x < width; ++x) {
                turned[size_t(x) * height + y] = uint8_t(sum * share >> 16);
                // The window slides by one texel, adding the one that enters and dropping the one
                // that leaves, so the cost does not grow with the radius. Past the edge the
                // outermost texel repeats.
                sum += clamped(x + radius + 1) - clamped(x - radius);
            }
        }
        texels = std::move(turned);
        std::swap(width, height);
    }

    int width;
    int height;
    std::vector<uint8_t> texels;
};

/// Calls back with each solid triangle of the piece, measured from the interior's lowest corner.
template <class Visit>
void ForEachTriangle(const StaticGeometry::Piece& piece, Vec3 origin, Visit visit) {
    const std::vector<MeshPart>& parts = piece.mesh->Level(BakedLevel);
    for (size_t slot = 0; slot < std::min(parts.size(), piece.materials.size()); ++slot) {
        if (piece.materials[slot].blend != Blend::Opaque) continue;
        const MeshPart& part = parts[slot];
        const auto corner = [&](size_t i) {
            return Vec3(piece.matrix * Vec4(part.vertices[part.indices[i]].position, 1)) - origin;
        };
        for (size_t i = 0; i < part.indices.size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
    }
}

} // namespace

Image BakeFloorShade(std::span<const StaticGeometry::Piece> pieces, const Bounds& interior, Vec3 sunDirection) {
    const int width = CeilToInt(interior.Size().x * TexelsPerMetre),
              height = CeilToInt(interior.Size().z * TexelsPerMetre);
    // The size was rounded up to whole texels, so the scale is rarely exact: 4.25 m become 43
    // texels, or about 10.1 per metre.
    const Vec2 scale = Vec2(width, height) / Vec2(interior.Size().x, interior.Size().z);
    const auto below = [&](Vec3 point) { return Vec2(point.x, point.z) * scale; };
    const auto cast = [&](Vec3 point) {
        // Follows the light down to height 0. With a sun direction of y -0.5, a point 2 m up moves
        // on by four direction vectors. The sun's y must not be 0, and points below the floor stay
        // where they are.
        return below(point - sunDirection * (std::max(point.y, 0.f) / sunDirection.y));
    };

    Coverage shut(width, height), shadow(width, height);
    for (const StaticGeometry::Piece& piece : pieces) {
        if (!piece.bounds.Intersects(interior) || piece.bounds.max.y < interior.min.y + FlatHeight) continue;
        ForEachTriangle(piece, interior.min, [&](Vec3 a, Vec3 b, Vec3 c) {
            const Vec3 facing = Cross(b - a, c - a);
            const float lift = (a.y + b.y + c.y) / 3;
            if (piece.castsShadow && lift > FlatHeight && Dot(facing, sunDirection) < 0)
                shadow.Cover({cast(a), cast(b), cast(c)}, 255, 0.15f);
            const bool isOverhead = lift > 2;
            // Low triangles that face down shut out more the closer they are to the floor: 1 at
            // the floor, 0.65 at 1 m. Overhead ones count for a flat 0.16, and only if their piece
            // casts shadows. The margin grows with the triangle's size, up to 1.8 texels, so tiny
            // ones get little.
            if (facing.y < 0 && lift > -0.01f && lift < 7 && (piece.castsShadow || !isOverhead))
                shut.Cover({below(a), below(b), below(c)}, Color32::Byte(isOverhead ? 0.16f : 1 - lift * 0.35f),
                           isOverhead ? 0 : std::min(1.8f, 8 * std::sqrt(-facing.y)));
        });
    }
    shut.Blur(4);
    shut.Blur(3);
    shadow.Blur(1);

    // The rim stays clear, because everything outside the map reads it.
    Image map(width, height, {0, 0, 0, 255});
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) map.At(x, y) = {shut.At(x, y), shadow.At(x, y), 0, 255};
    return map;
}

} // namespace Roviraz
