/*
 * Bakes mesh parts into world-space vertices and gathers their indices into runs by surface.
 * Colour, tiling and glow go into the vertices, so materials that differ only in these can share a
 * run. The `base` given to AppendIndices must be the place of the part's first vertex in the
 * shared list.
 */
#include "engine/render/batch.hpp"

namespace Roviraz {

std::vector<uint32_t>& Runs::Any(const Surface& surface) {
    for (size_t i = 0; i < used; ++i)
        if (runs[i].surface == surface) return runs[i].indices;
    return Last(surface);
}

std::vector<uint32_t>& Runs::Last(const Surface& surface) {
    if (used == 0 || runs[used - 1].surface != surface) {
        // Runs beyond `used` are left from earlier frames and are taken again before the list
        // grows.
        if (used == runs.size()) runs.emplace_back();
        runs[used++].surface = surface;
    }
    return runs[used - 1].indices;
}

void Runs::Clear() {
    for (; used > 0; --used) {
        runs[used - 1].surface = {};
        runs[used - 1].indices.clear();
    }
}

void AppendVertices(std::vector<BatchVertex>& to, const MeshPart& geometry, const Mat4& matrix,
                    const Material& material) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2], origin = matrix[3];
    const float handedness = Sign(Dot(Cross(x, y), z));
    // These cross products keep normals perpendicular to the surface under uneven scaling, without
    // inverting the matrix. A mirroring matrix would turn them inward, which the sign undoes.
    const glm::mat3 normalMatrix = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness;
    // Fixed point with 256 as one: a tint of 0.5 becomes 128, and a channel of 200 becomes 200 *
    // 128 >> 8 = 100. Tints above one brighten, up to 255.
    const glm::ivec4 tint(glm::clamp(material.color.Rgba(), 0.f, 64.f) * 256.f);
    const auto tinted = [](uint8_t channel, int factor) { return uint8_t(std::min(255, channel * factor >> 8)); };
    const Color32 emission = material.emission;

    for (const Vertex& vertex : geometry.vertices) {
        const Vec3 turned = normalMatrix * vertex.normal;
        // The tiny term keeps a zero normal from causing a division by zero.
        const Vec3 normal = turned * (127 / std::sqrt(SqrLength(turned) + 1e-30f));
        to.push_back({origin + x * vertex.position.x + y * vertex.position.y + z * vertex.position.z,
                      vertex.uv * material.tiling + material.offset,
                      {int8_t(normal.x), int8_t(normal.y), int8_t(normal.z), int8_t(vertex.gloss / 2)},
                      {tinted(vertex.color.r, tint.r), tinted(vertex.color.g, tint.g), tinted(vertex.color.b, tint.b),
                       tinted(vertex.color.a, tint.a)},
                      {emission.r, emission.g, emission.b, material.unlit ? uint8_t(255) : vertex.glow}});
    }
}

void AppendIndices(std::vector<uint32_t>& to, const MeshPart& geometry, const Mat4& matrix, uint32_t base) {
    const size_t first = to.size();
    to.insert(to.end(), geometry.indices.begin(), geometry.indices.end());
    for (size_t i = first; i < to.size(); ++i) to[i] += base;
    if (glm::determinant(glm::mat3(matrix)) >= 0) return;
    // Swapping two corners reverses the winding that mirroring has flipped: 0, 1, 2 becomes 1, 0,
    // 2.
    for (size_t i = first; i < to.size(); i += 3) std::swap(to[i], to[i + 1]);
}

} // namespace Roviraz
