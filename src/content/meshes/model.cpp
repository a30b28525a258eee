/*
 * Collects shapes and turns them into a Mesh. The adding methods store local bounds, a colour and
 * a function that cuts the triangles later, and the chained setters only change fields of that
 * entry. Build then walks the list once for the bounds and once for the material slots, going down
 * into nested models, and gives the mesh a callback that runs the Tessellator at a given
 * tolerance.
 */
#include "content/meshes/model.hpp"

#include "content/meshes/tessellator.hpp"
#include "engine/render/texture.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Roviraz {
namespace {

constexpr float Huge = 1e9f;

/// Stands a shape that is built along y between two points.
Shape& Between(Shape& shape, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // Pitch tilts +y away from vertical, and yaw then turns it to its heading. From (0,0,0) to
    // (1,0,0) both are 90. Straight down gives pitch 180, so the bottom end still lands on from.
    const float pitch = glm::degrees(std::atan2(std::hypot(along.x, along.z), along.y));
    const float yaw = along.x == 0 && along.z == 0 ? 0 : glm::degrees(std::atan2(along.x, along.z));
    return shape.At((from + to) * 0.5f).Rotated(pitch, yaw, 0);
}

template <class Point>
std::pair<Point, Point> Extremes(const std::vector<Point>& points) {
    Point min(Huge), max(-Huge);
    for (const Point& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

} // namespace

Shape& Shape::At(Vec3 newPosition) {
    position = newPosition;
    standing = false;
    return *this;
}

Shape& Shape::On(float x, float y, float z) {
    position = {x, y, z};
    standing = true;
    return *this;
}

Shape& Shape::Rotated(float pitch, float yaw, float roll) {
    return Rotated(Euler(pitch, yaw, roll));
}

Shape& Shape::Rotated(Quat newRotation) {
    rotation = newRotation;
    return *this;
}

Shape& Shape::Scaled(float x, float y, float z) {
    // Multiplies where Rotated and At replace, because Ellipsoid already keeps its radii in scale:
    // radius 2 scaled by 3 must end at 6.
    scale *= Vec3(x, y, z);
    return *this;
}

Shape& Shape::Mirrored() {
    mirrored = true;
    return *this;
}

Shape& Shape::Bevel(float radius) {
    bevel = radius;
    return *this;
}

Shape& Shape::Taper(float x, float z) {
    taper = {x, z};
    return *this;
}

Shape& Shape::Facets(int count) {
    facets = count;
    return *this;
}

Shape& Shape::FadeTo(const Color& top) {
    topColor = top;
    return *this;
}

Shape& Shape::Glowing(float amount) {
    glow = amount;
    return *this;
}

Shape& Shape::Glossy(float amount) {
    gloss = amount;
    return *this;
}

Shape& Shape::Slot(std::string name) {
    material.name = std::move(name);
    return *this;
}

Shape& Shape::With(Material newMaterial) {
    // Replaces the name and texture too, so Slot and Textured have to come after it.
    material = std::move(newMaterial);
    if (material.name.empty()) material.name = "Custom";
    return *this;
}

Shape& Shape::Textured(TexturePtr texture) {
    material.texture = std::move(texture);
    return *this;
}

Shape& Shape::Tiled(TexturePtr texture, float metres) {
    tileMetres = metres;
    return Textured(std::move(texture));
}

Shape& Shape::Essential() {
    essential = true;
    return *this;
}

Shape& Shape::NearOnly() {
    nearOnly = true;
    return *this;
}

Mat4 Shape::Mirror() {
    return glm::scale(Mat4(1), {-1, 1, 1});
}

Mat4 Shape::Matrix() const {
    const Mat4 placed = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
    // The lift is innermost, in units before scaling, so it scales and turns with the shape. A
    // cylinder 0.1 high has min.y -0.05 and rises 0.05, or 0.1 once scaled by 2.
    return standing ? glm::translate(placed, {0, -min.y, 0}) : placed;
}

Material Shape::SlotMaterial() const {
    Material slot = material;
    const bool isClear = color.a < 1 || (topColor && topColor->a < 1);
    if (isClear && slot.blend == Blend::Opaque) slot.blend = Blend::Alpha;
    // Slots are matched by name, so unnamed see-through shapes need a name of their own to stay
    // out of slot 0. A plain opaque shape keeps the empty name.
    if (slot.name.empty())
        slot.name = (slot.texture ? "Picture " + slot.texture->Name() : "") + (isClear ? "(clear)" : "");
    return slot;
}

Shape& Model::AddShape(Vec3 min, Vec3 max, const Color& color, std::function<void(Tessellator&)> tessellate) {
    // A deque keeps references to earlier shapes valid as it grows at the end, so callers may hold
    // a returned Shape while adding others.
    Shape& shape = shapes.emplace_back();
    shape.min = min;
    shape.max = max;
    shape.color = color;
    shape.tessellate = std::move(tessellate);
    return shape;
}

Shape& Model::Box(Vec3 size, const Color& color) {
    return AddShape(size * -0.5f, size * 0.5f, color, &Tessellator::Box);
}

Shape& Model::Block(Vec3 from, Vec3 to, const Color& color) {
    return Box(glm::abs(to - from), color).At((from + to) * 0.5f);
}

Shape& Model::Beam(Vec3 from, Vec3 to, float thickness, const Color& color) {
    return Between(Box({thickness, glm::distance(from, to), thickness}, color), from, to);
}

Shape& Model::Ellipsoid(Vec3 radii, const Color& color) {
    return AddShape(Vec3(-1), Vec3(1), color, [](Tessellator& out) { out.Ball(1, 180); })
        .Scaled(radii.x, radii.y, radii.z);
}

Shape& Model::Dome(float radius, const Color& color, float degrees) {
    // The floor of the bounds is the height of the rim: 0 at 90 degrees, half the radius at 60.
    return AddShape({-radius, radius * std::cos(glm::radians(degrees)), -radius}, Vec3(radius), color,
                    [=](Tessellator& out) { out.Ball(radius, degrees); });
}

Shape& Model::Capsule(float radius, float height, const Color& color) {
    // Leaves room for the round ends: height 1 and radius 0.2 reach 0.3 each way. A height below
    // twice the radius gives a plain ball.
    const float reach = std::max(0.0f, height / 2 - radius);
    return Limb({0, -reach, 0}, {0, reach, 0}, radius, radius, color);
}

Shape& Model::Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Color& color) {
    const float length = glm::distance(from, to), widest = std::max(fromRadius, toRadius);
    return Between(AddShape({-widest, -length / 2 - fromRadius, -widest}, {widest, length / 2 + toRadius, widest},
                            color, [=](Tessellator& out) { out.Limb(length, fromRadius, toRadius); }),
                   from, to);
}

Shape& Model::Rod(Vec3 from, Vec3 to, float radius, const Color& color) {
    return Between(Cylinder(radius, glm::distance(from, to), color), from, to);
}

Shape& Model::Cone(float bottomRadius, float topRadius, float height, const Color& color) {
    const float widest = std::max(bottomRadius, topRadius);
    const Vec3 half{widest, height / 2, widest};
    return AddShape(-half, half, color, [=](Tessellator& out) { out.Cone(bottomRadius, topRadius, height); });
}

Shape& Model::Torus(float ringRadius, float tubeRadius, const Color& color) {
    const Vec3 half{ringRadius + tubeRadius, tubeRadius, ringRadius + tubeRadius};
    return AddShape(-half, half, color, [=](Tessellator& out) { out.Torus(ringRadius, tubeRadius); });
}

Shape& Model::Lathe(std::vector<Vec2> profile, const Color& color) {
    // Taken before the profile is moved into the lambda. The largest radius bounds both x and z,
    // since the profile spins about y.
    const auto [min, max] = Extremes(profile);
    return AddShape({-max.x, min.y, -max.x}, {max.x, max.y, max.x}, color,
                    [profile = std::move(profile)](Tessellator& out) { out.Lathe(profile); });
}

Shape& Model::Extrude(std::vector<Vec2> outline, float depth, const Color& color) {
    const auto [min, max] = Extremes(outline);
    return AddShape({min, -depth / 2}, {max, depth / 2}, color,
                    [outline = std::move(outline), depth](Tessellator& out) { out.Extrude(outline, depth); });
}

Shape& Model::Tube(std::vector<Vec3> path, float radius, const Color& color) {
    // Repeated neighbours have no direction between them. A closed path keeps its last point, as
    // only neighbours are compared.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    const auto [min, max] = Extremes(path);
    return AddShape(min - radius, max + radius, color, [path = std::move(path), radius](Tessellator& out) {
        if (path.size() > 1) out.Tube(path, radius);
    });
}

Shape& Model::Panel(Vec2 size, const Color& color, Vec2 uvMin, Vec2 uvMax) {
    const Vec3 half{size * 0.5f, 0};
    return AddShape(-half, half, color, [=](Tessellator& out) { out.Panel(uvMin, uvMax); });
}

Shape& Model::Disc(float radius, const Color& color) {
    const Vec3 half{radius, radius, 0};
    return AddShape(-half, half, color, [=](Tessellator& out) { out.Disc(radius); });
}

Shape& Model::Add(Model part) {
    Vec3 min(Huge), max(-Huge);
    part.Measure(Mat4(1), min, max);
    // Measure and ListMaterials go to the part's own shapes, so this box serves Matrix, which
    // needs min.y for On. An empty part leaves min above max, and glm::min brings it down.
    Shape& shape = AddShape(glm::min(min, max), max, Palette::White, {});
    shape.group = std::make_shared<const Model>(std::move(part));
    return shape;
}

void Model::Measure(const Mat4& matrix, Vec3& min, Vec3& max) const {
    for (const Shape& shape : shapes)
        for (int copy = 0; copy < (shape.mirrored ? 2 : 1); ++copy) {
            // The mirror acts after placing, across x = 0 of the model that holds the shape: an
            // eye at x 0.1 gets its twin at -0.1. The other order would flip it on the spot.
            const Mat4 placed = (copy ? matrix * Shape::Mirror() : matrix) * shape.Matrix();
            if (shape.group) {
                shape.group->Measure(placed, min, max);
                continue;
            }
            // Only a widening taper enlarges the box, since the bottom keeps its size: 2 turns a
            // half width of 0.5 into 1, and 0.5 leaves it alone.
            const Vec3 flare = glm::max(Vec3(1), Vec3(shape.taper.x, 1, shape.taper.y));
            const Bounds box = Transformed({shape.min * flare, shape.max * flare}, placed);
            min = glm::min(min, box.min);
            max = glm::max(max, box.max);
        }
}

void Model::ListMaterials(std::vector<Material>& materials) const {
    for (const Shape& shape : shapes) {
        if (shape.group) {
            shape.group->ListMaterials(materials);
            continue;
        }
        Material material = shape.SlotMaterial();
        // The first shape listed under a name settles that slot's material. The unnamed one goes
        // in front to be slot 0, however late it turns up.
        if (std::ranges::find(materials, material.name, &Material::name) == materials.end())
            materials.insert(material.name.empty() ? materials.begin() : materials.end(), std::move(material));
    }
}

MeshPtr Model::Build() const {
    // Measure only widens what it is given, so the box starts inside out. With no shapes both
    // corners are 0.
    Vec3 min(shapes.empty() ? 0 : Huge), max = -min;
    Measure(Mat4(1), min, max);
    std::vector<Material> materials;
    ListMaterials(materials);
    // Captures copies, so the mesh can outlive the Model. Mesh and Tessellator get the same list,
    // which keeps their slot order in step.
    return std::make_shared<const Mesh>(Bounds{min, max}, materials, [model = *this, materials](float tolerance) {
        return Tessellator::Run(model, materials, tolerance);
    });
}

MeshPtr Sculpt(const std::function<void(Model&)>& describe) {
    Model model;
    describe(model);
    return model.Build();
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        // Both ends are included, so steps must be at least 1 and yields one point more: 0 to 90
        // in 2 steps gives 0, 45 and 90. A full circle repeats its first point.
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * float(step) / float(steps));
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    // Stops one step short of a full turn so that the first tip isn't repeated. Five points give
    // 10 corners, 36 degrees apart, from 90 to 414.
    std::vector<Vec2> outline = Arc({0, 0}, 1, 90, 450 - 180.0f / float(points), 2 * points - 1);
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

} // namespace Roviraz
