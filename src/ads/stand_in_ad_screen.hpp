#pragma once

#include <array>

#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class Text;
class Widget;

/// Draws what the stand-in networks and device show: their banners and medium rectangle where a real network would
/// put them, their full-screen ads, and the device's pop-ups, each clearly marked as a test. The widgets are the
/// screen's; this only places, fills, shows and hides them.
class StandInAdScreen final : public Component {
public:
    struct Slot {
        Ref<Widget> frame;
        Ref<Text> caption;
        Ref<Button> tap;
        /// The network and view that it shows, while it shows one.
        int network = -1;
        int view = 0;
    };
    /// Top centre, top left, top right, bottom left.
    std::array<Slot, 4> views;
    Ref<Widget> fullScreen;
    Ref<Text> fullScreenCaption;
    Ref<Text> fullScreenCountdown;
    Ref<Button> fullScreenClose;
    Ref<Widget> popup;
    Ref<Text> popupTitle;
    Ref<Text> popupMessage;
    std::array<Ref<Button>, 3> popupButtons;
    std::array<Ref<Text>, 3> popupLabels;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowViews();
    void ShowFullScreen();
    void ShowPopup();
    void TapView(size_t slot);
    void CloseFullScreen();
    void AnswerPopup(int button);
};

} // namespace Roviraz
