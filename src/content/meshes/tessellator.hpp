#pragma once

#include "content/meshes/model.hpp"

namespace Roviraz {

/// Cuts a model's shapes into triangles, each just finely enough to stay within a tolerance.
class Tessellator {
public:
    static std::vector<MeshPart> Run(const Model& model, const std::vector<Material>& slots, float tolerance);

    void Box();
    void Ball(float radius, float degreesFromPole);
    void Limb(float length, float bottomRadius, float topRadius);
    void Cone(float bottomRadius, float topRadius, float height);
    void Torus(float ringRadius, float tubeRadius);
    void Lathe(const std::vector<Vec2>& profile);
    void Extrude(const std::vector<Vec2>& outline, float depth);
    void Tube(const std::vector<Vec3>& path, float radius);
    void Panel(Vec2 uvMin, Vec2 uvMax);
    void Disc(float radius);

private:
    /// A point of a profile, as (radius, y), and its normal.
    struct Ring {
        Vec2 point;
        Vec2 normal;
    };

    Tessellator(const std::vector<Material>& slots, float tolerance)
        : slots(slots), worldTolerance(tolerance), parts(slots.size()) {}

    void Visit(const Model& model, const Mat4& parent);
    void Cut(const Shape& next, const Mat4& placement);
    bool IsTooSmall(const Shape& next, Vec3 scale) const;

    void SharpBox();
    void RoundedBox(float radius);
    Vec3 Tapered(Vec3 point) const;
    void Revolve(const std::vector<Ring>& rings);
    void AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float fromRadians, float toRadians) const;
    void Cap(const std::vector<Vec2>& outline, float z, float facing);

    int Sides(float radius) const;
    uint32_t Next() const { return uint32_t(target->vertices.size()); }
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins rows of vertices, laid down from `first`, into a sheet.
    void AddGrid(uint32_t first, int rows, int columns, bool wrap);
    /// Where a point lies across the shape's front, as a texture coordinate.
    Vec2 FrontUv(Vec3 point) const;

    const std::vector<Material>& slots;
    float worldTolerance;
    std::vector<MeshPart> parts;

    const Shape* shape = nullptr;
    MeshPart* target = nullptr;
    Mat4 matrix{1};
    glm::mat3 normalMatrix{1};
    /// In the shape's own units.
    float tolerance = 0;
};

} // namespace Roviraz
