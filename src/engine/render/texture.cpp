/*
 * Paints a picture on first use and remembers which span of rows was edited since the renderer
 * last took it.
 */
#include "engine/render/texture.hpp"

#include <utility>

namespace Roviraz {

Texture::Texture(std::string name, int width, int height, Painter painter, Sampling sampling)
    : name(std::move(name)), width(width), height(height), painter(std::move(painter)), sampling(sampling) {}

const Image& Texture::Pixels() const {
    // Threads that ask at once wait for a single painting. The painter must not ask this same
    // texture for its pixels.
    std::call_once(painted, [this] {
        // Clear white, so that smoothing does not drag a dark fringe into what is painted.
        image = Image(width, height, {255, 255, 255, 0});
        if (painter) painter(image);
    });
    return image;
}

Image& Texture::Edit(int firstRow, int rowCount) {
    // Paints first, or a later first painting would wipe out the edit.
    Pixels();
    const Rows rows{std::max(firstRow, 0), std::min(firstRow + rowCount, height)};
    const bool isFirstEdit = editedRows.first == editedRows.end;
    // Edits merge into one span: rows 10 to 15 and then 40 to 44 give 10 to 44.
    editedRows = isFirstEdit ? rows : Rows{std::min(rows.first, editedRows.first), std::max(rows.end, editedRows.end)};
    return image;
}

Texture::Rows Texture::TakeEditedRows() const {
    return std::exchange(editedRows, {});
}

TexturePtr PaintTexture(std::string name, int width, int height, Texture::Painter painter, Sampling sampling) {
    return std::make_shared<const Texture>(std::move(name), width, height, std::move(painter), sampling);
}

} // namespace Roviraz
