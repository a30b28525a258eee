#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

namespace Roviraz {

/// A control that picks a number by dragging a handle along a track.
class Slider final : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The handle is a child of the track.
    Ref<Widget> track;
    Ref<Picture> fill;
    Ref<Widget> handle;
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Both keep to the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnLateUpdate() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;
    bool KeepsDrags() const override { return true; }

private:
    bool OnKeys(Input& input) override;

    float value = 0;
};

} // namespace Roviraz
