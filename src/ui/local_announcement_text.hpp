#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Text;

/// A line in the middle of the screen that pops in, stays, and slides away upward. It sits beside its `Text`.
class LocalAnnouncementText final : public SceneSingleton<LocalAnnouncementText> {
public:
    float popInDuration = 0.18f;
    float fadeOutDuration = 0.7f;
    /// In canvas units.
    float slideUpDistance = 2000;

    /// Replaces whatever is showing.
    void DisplayForSeconds(std::string message, float seconds);

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine CoDisplay(float seconds);
    void Rest();

    Ref<Text> text;
    Vec2 initialAnchoredPosition;
    Vec3 initialScale;
};

} // namespace Roviraz
