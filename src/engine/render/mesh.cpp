/*
 * Builds a mesh's triangles on demand, one level of detail at a time, and boxes moved shapes.
 */
#include "engine/render/mesh.hpp"

namespace Roviraz {

Mesh::Mesh(Bounds bounds, std::vector<Material> materials, Source source)
    : bounds(bounds), materials(std::move(materials)), source(std::move(source)) {}

const std::vector<MeshPart>& Mesh::Level(int level) const {
    // Threads asking for the same level wait for the one building it.
    std::call_once(built[level], [&] { levels[level] = source(Tolerances[level]); });
    return levels[level];
}

int Mesh::TriangleCount(int level) const {
    size_t indices = 0;
    for (const MeshPart& part : Level(level)) indices += part.indices.size();
    return int(indices / 3);
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 size = bounds.Size();
    // Each axis adds its absolute reach: a 2 by 1 box turned 45 degrees spans 2.12 both ways.
    return Bounds::Around(matrix * Vec4(bounds.Center(), 1),
                          glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z);
}

} // namespace Roviraz
