/*
 * Plays one message as a pop-in, a wait and an upward fade by changing the text's scale, position
 * and alpha. OnCreate records the designed position and scale, and Rest puts them back before a
 * message, after it and on disable, so a message that is cut short leaves no offset for the next
 * one.
 */
#include "ui/local_announcement_text.hpp"

#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"

namespace Roviraz {

void LocalAnnouncementText::OnCreate() {
    text = Object().Get<Text>();
    initialAnchoredPosition = text->AnchoredPosition();
    initialScale = Object().LocalScale();
    Rest();
}

void LocalAnnouncementText::OnDisable() {
    SceneSingleton::OnDisable();
    Rest();
}

void LocalAnnouncementText::Rest() {
    if (!text) return;
    text->SetAnchoredPosition(initialAnchoredPosition);
    Object().SetLocalScale(initialScale);
    text->color.a = 1;
    text->SetEnabled(false);
}

void LocalAnnouncementText::DisplayForSeconds(std::string message, float seconds) {
    StopAllRoutines();
    Rest();
    // Rest has just disabled the text, so the new words stay unseen until CoDisplay enables it.
    text->text = std::move(message);
    Start(CoDisplay(seconds));
}

Routine LocalAnnouncementText::CoDisplay(float seconds) {
    text->SetEnabled(true);
    co_await Tween(popInDuration, [this](float t) {
        // Grows from 0.75 of the designed scale to all of it, passing it slightly on the way
        // because EaseOutBack overshoots 1.
        Object().SetLocalScale(initialScale * (0.75f + 0.25f * EaseOutBack(t)));
        text->color.a = SmoothStep(t);
    });
    if (seconds > 0) co_await Seconds(seconds);
    co_await Tween(fadeOutDuration, [this](float t) {
        text->SetAnchoredPosition(initialAnchoredPosition + Vec2(0, slideUpDistance * SmoothStep(t)));
        text->color.a = 1 - SmoothStep(t);
    });
    Rest();
}

} // namespace Roviraz
