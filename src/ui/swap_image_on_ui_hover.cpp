/*
 * Swaps the sprite on pointer events and restores the normal one when disabled.
 */
#include "ui/swap_image_on_ui_hover.hpp"

#include "engine/widgets/picture.hpp"

namespace Roviraz {

void SwapImageOnUiHover::OnCreate() {
    if (!targetImage) targetImage = Object().Get<Picture>();
    // Taken before any hover, so there is a sprite to return to.
    if (targetImage && !normalSprite) normalSprite = targetImage->sprite;
}

void SwapImageOnUiHover::Show(const std::shared_ptr<const Sprite>& sprite) {
    if (targetImage && sprite) targetImage->sprite = sprite;
}

} // namespace Roviraz
