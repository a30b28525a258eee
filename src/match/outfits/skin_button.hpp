#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Text;

/// A wardrobe button that puts one outfit piece on the local player.
class SkinButton final : public Component {
public:
    std::string skinName;
    Ref<Text> itemName;

    SkinButton() { debugLogs = true; }

    void OnClick();
    void SetUiName(std::string name);
};

} // namespace Roviraz
