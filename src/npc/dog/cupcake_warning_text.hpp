#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

class Text;

/// Tells a smuggler who has given themselves away that a tamed dog is close.
class CupcakeWarningText final : public Component {
public:
    /// Metres.
    static constexpr float WarningDistance = 20;

    Ref<Text> warningText;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace Roviraz
