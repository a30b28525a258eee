#pragma once

#include "content/meshes/palette.hpp"
#include "engine/render/mesh.hpp"

#include <deque>
#include <optional>

namespace Roviraz {

class Tessellator;

/// One piece of a `Model`. Whatever order its calls come in, it is scaled, then rotated, then moved.
class Shape {
public:
    Shape& At(float x, float y, float z) { return At({x, y, z}); }
    Shape& At(Vec3 newPosition);
    /// Like `At`, but for the middle of the shape's underside.
    Shape& On(float x, float y, float z);
    /// In degrees: pitch about x, yaw about y, roll about z.
    Shape& Rotated(float pitch, float yaw, float roll);
    Shape& Rotated(Quat newRotation);
    Shape& Scaled(float x, float y, float z);
    Shape& Scaled(float factor) { return Scaled(factor, factor, factor); }
    /// Adds its mirror image across x = 0: the other eye, arm or wheel.
    Shape& Mirrored();

    /// Rounds the edges of a box, cylinder or extrusion, by this many metres.
    Shape& Bevel(float radius);
    /// Scales the top of a box against its bottom.
    Shape& Taper(float x, float z);
    /// Gives a round shape a fixed number of flat sides: gems, nuts, pencils.
    Shape& Facets(int count);

    /// Fades from the shape's colour at its bottom to this one at its top.
    Shape& FadeTo(const Color& top);
    /// Shines with its own colour, whatever the light: lamps and screens.
    Shape& Glowing(float amount = 1);
    Shape& Glossy(float amount = 1);
    /// Puts it in the material slot of this name, to be tinted or swapped apart from the rest. Paint it white then.
    Shape& Slot(std::string name);
    /// Puts it in a slot with this material. Materials are told apart by name.
    Shape& With(Material newMaterial);
    /// Shows a texture: once across a panel or each face of a box, once round anything round.
    Shape& Textured(TexturePtr texture);
    /// Lays a repeating texture over the model's space instead, once in so many metres.
    Shape& Tiled(TexturePtr texture, float metres);
    /// Stays in the far model however small it is. Other small things vanish with distance.
    Shape& Essential();
    /// Is left out of the far models although it is large: what is seen only from close by.
    Shape& NearOnly();

private:
    friend class Model;
    friend Tessellator;

    static Mat4 Mirror();
    Mat4 Matrix() const;
    /// Its material, named for the slot that it goes in.
    Material SlotMaterial() const;

    std::function<void(Tessellator&)> tessellate;
    std::shared_ptr<const class Model> group;
    Vec3 min{0};
    Vec3 max{0};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Color color;
    std::optional<Color> topColor;
    Material material;
    Vec2 taper{1};
    float bevel = 0;
    float glow = 0;
    float gloss = 0;
    float tileMetres = 0;
    int facets = 0;
    bool standing = false;
    bool mirrored = false;
    bool essential = false;
    bool nearOnly = false;
};

/// The modelling kit: a mesh described as coloured shapes, in metres. It picks how finely to cut each shape for each
/// level of detail, so far models come by themselves. A colour with alpha below 1 is see-through.
///
///     static const MeshPtr mesh = Sculpt([](Model& mug) {
///         mug.Cylinder(0.04f, 0.1f, Palette::Teal).On(0, 0, 0).Bevel(0.006f).Glossy();
///         mug.Torus(0.03f, 0.007f, Palette::Teal).At(0.045f, 0.05f, 0).Rotated(90, 0, 0);
///     });
///
/// Shapes are centred on the origin, and round ones stand along y. Slot 0 holds every shape that names no slot (when
/// there are any); the other slots follow in the order they first appear.
class Model {
public:
    Shape& Box(Vec3 size, const Color& color);
    /// A box between two opposite corners.
    Shape& Block(Vec3 from, Vec3 to, const Color& color);
    /// A bar of square section between two points.
    Shape& Beam(Vec3 from, Vec3 to, float thickness, const Color& color);
    Shape& Sphere(float radius, const Color& color) { return Ellipsoid(Vec3(radius), color); }
    Shape& Ellipsoid(Vec3 radii, const Color& color);
    /// The top of a sphere centred on the origin, down to so many degrees from its pole, closed below: caps and hair.
    Shape& Dome(float radius, const Color& color, float degrees = 90);
    /// The height takes in both rounded ends.
    Shape& Capsule(float radius, float height, const Color& color);
    /// A capsule between the centres of its two ends, each with its own radius: arms, legs, fingers.
    Shape& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Color& color);
    Shape& Cylinder(float radius, float height, const Color& color) { return Cone(radius, radius, height, color); }
    /// A cylinder between two points.
    Shape& Rod(Vec3 from, Vec3 to, float radius, const Color& color);
    Shape& Cone(float bottomRadius, float topRadius, float height, const Color& color);
    /// A ring lying flat.
    Shape& Torus(float ringRadius, float tubeRadius, const Color& color);
    /// Spins (radius, y) points about y. List the outside from the bottom up; start and end at radius 0 to close it.
    /// Gentle corners are smoothed and sharp ones kept.
    Shape& Lathe(std::vector<Vec2> profile, const Color& color);
    /// An outline of (x, y) points, concave or not, given a depth along z.
    Shape& Extrude(std::vector<Vec2> outline, float depth, const Color& color);
    /// A pipe through some points. `Bevel` rounds its bends.
    Shape& Tube(std::vector<Vec3> path, float radius, const Color& color);
    /// A one-sided rectangle, seen by someone looking along +z: pictures, screens, labels.
    Shape& Panel(Vec2 size, const Color& color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// A one-sided disc that faces the same way.
    Shape& Disc(float radius, const Color& color);
    /// Another model as one piece, which can be placed, scaled and mirrored.
    Shape& Add(Model part);

    MeshPtr Build() const;

private:
    friend Tessellator;

    Shape& AddShape(Vec3 min, Vec3 max, const Color& color, std::function<void(Tessellator&)> tessellate);
    void Measure(const Mat4& matrix, Vec3& min, Vec3& max) const;
    void ListMaterials(std::vector<Material>& materials) const;

    std::deque<Shape> shapes;
};

/// Builds the mesh that a function describes.
MeshPtr Sculpt(const std::function<void(Model&)>& describe);

/// Points along a circle, for outlines, profiles and paths. Angles run anticlockwise from +x.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

} // namespace Roviraz
