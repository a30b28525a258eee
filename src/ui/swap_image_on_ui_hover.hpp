#pragma once

#include "engine/core/component.hpp"
#include "engine/widgets/pointer_handler.hpp"

namespace Roviraz {

class Picture;
struct Sprite;

/// Shows another sprite while the pointer is over its object.
class SwapImageOnUiHover final : public Component, public PointerHandler {
public:
    /// By default the picture beside it, and the sprite that it starts with.
    Ref<Picture> targetImage;
    std::shared_ptr<const Sprite> normalSprite;
    std::shared_ptr<const Sprite> hoverSprite;

private:
    void OnCreate() override;
    void OnDisable() override { Show(normalSprite); }
    void OnPointerEnter() override { Show(hoverSprite); }
    void OnPointerExit() override { Show(normalSprite); }
    void Show(const std::shared_ptr<const Sprite>& sprite);
};

} // namespace Roviraz
