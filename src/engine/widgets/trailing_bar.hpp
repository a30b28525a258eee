#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace Roviraz {

class Picture;

/// A gauge whose losses linger for a moment as a trail. It fades the widget beside it out while it stands full.
class TrailingBar final : public Component {
public:
    Ref<Picture> fill;
    Ref<Picture> trail;
    Color fillColor;
    Color trailColor;

    /// Sets the maximum and fills the bar.
    void Initialize(float maximum);
    float CurrentValue() const { return value; }
    /// Without `animated` the trail does not linger.
    void UpdateBar(float newValue, bool animated);

private:
    void OnLateUpdate() override;

    float maxValue = 1;
    float value = 1;
    float trailValue = 1;
};

} // namespace Roviraz
