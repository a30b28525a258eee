/*
 * Packs distance fields into one texture, left to right on shelves, and remembers each cell by its
 * key. The `For` methods look a shape up and call `Add` only when it is new. Keys pair an address
 * with a number, and rings use a null address so they can't clash with glyphs or sprites.
 */
#include "engine/widgets/shape_atlas.hpp"

#include "engine/render/texture.hpp"
#include "engine/widgets/distance_field.hpp"

#include <algorithm>

namespace Roviraz {
namespace {

constexpr int Side = 2048;
constexpr float OutlineEms = 0.085f;
constexpr int RingSteps = 24;

} // namespace

const TexturePtr& ShapeAtlas::GetTexture() {
    if (!texture)
        texture = editable = std::make_shared<Texture>(
            "Shape atlas", Side, Side,
            [](Image& image) {
                image.Fill({255, 255, 255, 0});
            },
            Sampling{.mipmaps = false, .distanceField = true});
    return texture;
}

ShapeAtlas::Cell ShapeAtlas::ForGlyph(const Glyph& glyph, bool outline) {
    // The address is the identity, so a glyph must stay in place while its cell is known.
    const CellKey key{&glyph, outline};
    const auto known = cells.find(key);
    return known != cells.end() ? known->second : Add(key, DistanceField(glyph, outline ? OutlineEms : 0));
}

ShapeAtlas::Cell ShapeAtlas::ForLayer(const SpritePtr& sprite, std::size_t layer) {
    const CellKey key{sprite.get(), int(layer)};
    if (const auto known = cells.find(key); known != cells.end()) return known->second;
    // Layers of one sprite have separate cells but need only one reference to keep it alive.
    if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
    return Add(key, DistanceField(sprite->layers[layer].figure));
}

ShapeAtlas::Cell ShapeAtlas::ForRing(float band) {
    // Rounding to 24 steps limits how many ring cells there can be: a band of 0.1 becomes 2 steps,
    // a hole of radius 22/24.
    const int steps = std::clamp(int(std::lround(band * RingSteps)), 1, RingSteps);
    const CellKey key{nullptr, steps};
    if (const auto known = cells.find(key); known != cells.end()) return known->second;
    const Figure disc = Figure::Disc({0, 0}, 1);
    // A full band skips the subtraction, which would put an edge at the very centre, where
    // `SolidUv` points.
    const Figure ring = steps == RingSteps ? disc : disc - disc.Grown(-float(steps) / RingSteps);
    // The field holds a pointer to the local `ring`, so its pixels must be written before this
    // returns.
    return Add(key, DistanceField(ring));
}

Vec2 ShapeAtlas::SolidUv() {
    const Rect disc = ForRing(1).uv;
    return (disc.min + disc.max) * 0.5f;
}

ShapeAtlas::Cell ShapeAtlas::Add(CellKey key, const DistanceField& field) {
    // A field 60 wide doesn't fit at x = 2000, since 2060 > 2048, so it starts a new shelf below
    // the tallest cell of this one.
    if (next.x + field.Width() > Side) {
        next = {0, next.y + shelfHeight};
        shelfHeight = 0;
    }
    // When full it starts again: one frame may show some wrong shapes, and those in use come straight back.
    if (next.y + field.Height() > Side) {
        cells.clear();
        next = {0, 0};
        shelfHeight = 0;
    }

    // Makes the texture on first use; `editable` is null until then.
    GetTexture();
    field.WriteTo(editable->Edit(next.y, field.Height()), next.x, next.y);
    const Cell cell{field.Extent(), field.UvAt(next.x, next.y, Vec2(Side))};
    next.x += field.Width();
    shelfHeight = std::max(shelfHeight, field.Height());
    return cells[key] = cell;
}

} // namespace Roviraz
