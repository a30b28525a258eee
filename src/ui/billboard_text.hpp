#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Widget;

/// Scrolls a message through a mask from right to left, for ever. It sits beside a `PreferredSizeText` whose pivot is
/// its middle and whose anchor is the mask's right edge.
class BillboardText final : public Component {
public:
    std::string message = "Hey! Thank you for trying out the demo! Please consider supporting us by wishlisting the "
                          "full game or dropping a review on the demo.";
    Ref<Widget> billboardMaskRt;
    /// In canvas units a second.
    float scrollSpeed = 50;

private:
    void OnStart() override;
    void OnUpdate() override;
    void WriteMessage();
};

} // namespace Roviraz
