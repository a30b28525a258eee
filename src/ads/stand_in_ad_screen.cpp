#include "ads/stand_in_ad_screen.hpp"

#include <cmath>

#include "ads/test_ads.hpp"
#include "engine/core/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/activation.hpp"

namespace Roviraz {
namespace {

// The order matters: `Slot::network` stores an index into this array.
std::array<StandInAdNetwork*, 3> Networks() {
    TestAds ads = TestAds::Of(PerWorld<AdBackends>());
    return {&ads.firstNetwork, &ads.secondNetwork, &ads.mediationNetwork};
}

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MediumRectangle: return "Medium rectangle";
    }
    return "";
}

} // namespace

void StandInAdScreen::OnStart() {
    // The handlers capture the slot's index and look up the view at the time of the tap, because a
    // slot can show a different view from one frame to the next.
    for (size_t slot = 0; slot < views.size(); ++slot)
        if (views[slot].tap) views[slot].tap->onClick.Subscribe(this, [this, slot] { TapView(slot); });
    if (fullScreenClose) fullScreenClose->onClick.Subscribe(this, &StandInAdScreen::CloseFullScreen);
    for (int button = 0; button < 3; ++button)
        if (popupButtons[button])
            popupButtons[button]->onClick.Subscribe(this, [this, button] { AnswerPopup(button); });
}

void StandInAdScreen::OnLateUpdate() {
    ShowViews();
    ShowFullScreen();
    ShowPopup();
}

void StandInAdScreen::ShowViews() {
    // Every slot starts the frame empty, so a view that was hidden or destroyed disappears and can
    // no longer be tapped.
    for (Slot& slot : views) slot.network = -1;
    const auto networks = Networks();
    for (int network = 0; network < 3; ++network) {
        for (const auto& [id, view] : networks[network]->Views()) {
            if (!view.loaded || !view.shown) continue;
            // The position's number is used directly as the index, so `AdPosition` has to match
            // the order of `views`. If two networks show a view at the same position, the later
            // network in the array takes the slot.
            Slot& slot = views[static_cast<size_t>(view.position)];
            slot.network = network;
            slot.view = id;
            if (slot.caption)
                slot.caption->text =
                    fmt::format("<b>TEST AD</b>  {} · {}", FormatName(view.format), networks[network]->name);
            if (slot.frame) slot.frame->size = view.size;
        }
    }
    for (Slot& slot : views)
        if (slot.frame) SetShown(&slot.frame->Object(), slot.network >= 0);
}

void StandInAdScreen::ShowFullScreen() {
    const StandInAdNetwork* showing = nullptr;
    for (const StandInAdNetwork* network : Networks())
        if (network->Showing()) showing = network;
    // This comes before the early return so that the panel is hidden once no network shows an ad.
    if (fullScreen) SetShown(&fullScreen->Object(), showing != nullptr);
    if (!showing) return;
    if (fullScreenCaption)
        fullScreenCaption->text = fmt::format("<b>TEST AD</b>\n{}\n<size=60%>{}</size>",
                                              FormatName(showing->Showing()->format), showing->name);
    if (fullScreenCountdown) fullScreenCountdown->text = "This test ad closes by itself in a few seconds";
}

void StandInAdScreen::ShowPopup() {
    const auto& shown = TestAds::Of(PerWorld<AdBackends>()).device.popup;
    if (popup) SetShown(&popup->Object(), shown.has_value());
    if (!shown) return;
    if (popupTitle) popupTitle->text = shown->title;
    if (popupMessage) popupMessage->text = shown->message;
    for (size_t button = 0; button < popupButtons.size(); ++button) {
        // A message pop-up has one label, so buttons 1 and 2 are hidden. An empty label hides its
        // button too.
        const bool used = button < shown->buttons.size() && !shown->buttons[button].empty();
        if (popupButtons[button]) SetShown(&popupButtons[button]->Object(), used);
        if (used && popupLabels[button]) popupLabels[button]->text = shown->buttons[button];
    }
}

void StandInAdScreen::TapView(size_t slot) {
    if (views[slot].network >= 0) Networks()[views[slot].network]->Tap(views[slot].view);
}

void StandInAdScreen::CloseFullScreen() {
    // The close button doesn't know whose ad is on screen; a network that shows none ignores the
    // call.
    for (StandInAdNetwork* network : Networks()) network->CloseFullScreen();
}

void StandInAdScreen::AnswerPopup(int button) {
    StandInDevice& device = TestAds::Of(PerWorld<AdBackends>()).device;
    const bool opensPage = button == 0 && device.popup && !device.popup->link.empty();
    // The link is copied because `Answer` clears the pop-up. The page opens after the answer has
    // been handled, and only for the first button.
    const std::string link = opensPage ? device.popup->link : std::string();
    device.Answer(button);
    if (opensPage) PerWorld<AdBackends>().openLink(link);
}

} // namespace Roviraz
