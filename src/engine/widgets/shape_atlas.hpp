#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/widgets/figure.hpp"

#include <map>

namespace Roviraz {

class DistanceField;
struct Glyph;

/// The one texture that a world's glyphs, sprites and rounded corners share, so that a whole screen is one draw call.
/// A shape gets its cell when it is first drawn.
class ShapeAtlas {
public:
    struct Cell {
        /// In the shape's own units, y up.
        Rect extent;
        Rect uv;
    };

    const TexturePtr& GetTexture();

    Cell ForGlyph(const Glyph& glyph, bool outline);
    Cell ForLayer(const SpritePtr& sprite, std::size_t layer);
    /// A ring of radius 1 whose band is this share of it; 1 is a disc.
    Cell ForRing(float band);
    /// A point that is fully opaque.
    Vec2 SolidUv();

private:
    using CellKey = std::pair<const void*, int>;

    Cell Add(CellKey key, const DistanceField& field);

    std::shared_ptr<Texture> editable;
    TexturePtr texture;
    std::map<CellKey, Cell> cells;
    /// Kept so that no other sprite can come to live at the address of a key.
    std::vector<SpritePtr> sprites;
    glm::ivec2 next{0, 0};
    int shelfHeight = 0;
};

} // namespace Roviraz
