/*
 * Holds a four-way mute and deafen state plus a separate missing-microphone flag, and draws both
 * buttons from them. Clicks and setters change the state and then call Redraw, the one place that
 * touches the widgets.
 */
#include "voice/mute_and_deafen.hpp"

#include "engine/audio/microphones.hpp"
#include "engine/core/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/picture.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {
namespace {

using enum MuteAndDeafenState;

void Show(Picture* image, const std::shared_ptr<const Sprite>& sprite, Color color) {
    if (!image) return;
    image->sprite = sprite;
    image->color = color;
}

} // namespace

void MuteAndDeafen::OnCreate() {
    state = initialState;
    // Set directly, because the setter skips drawing when nothing changed and the first draw must
    // happen regardless.
    isMicMissing = World::Current().Service<Microphones>().Devices().empty();
    Redraw();
    if (muteButton) muteButton->onClick.Subscribe(this, &MuteAndDeafen::OnMuteButtonClicked);
    if (deafenButton) deafenButton->onClick.Subscribe(this, &MuteAndDeafen::OnDeafenButtonClicked);
}

void MuteAndDeafen::OnUpdate() {
    // Polled every update, so a value set from outside lasts only until the next one; the setter
    // redraws only on a change.
    SetIsMicMissing(World::Current().Service<Microphones>().Devices().empty());
}

void MuteAndDeafen::SetState(MuteAndDeafenState value) {
    if (value == state) return;
    state = value;
    Redraw();
}

void MuteAndDeafen::SetIsMicMissing(bool value) {
    if (value == isMicMissing) return;
    isMicMissing = value;
    Redraw();
}

void MuteAndDeafen::OnMuteButtonClicked() {
    // Any state but None goes to None, so a click while Deafened unmutes and undeafens rather than
    // adding a mute.
    state = state == None ? Muted : None;
    Redraw();
    AudioSingleton::PlayClickSfx();
}

void MuteAndDeafen::OnDeafenButtonClicked() {
    switch (state) {
    case None: state = Deafened; break;
    case Muted: state = MutedAndDeafened; break;
    case Deafened: state = None; break;
    case MutedAndDeafened: state = Muted; break;
    }
    Redraw();
    AudioSingleton::PlayClickSfx();
}

void MuteAndDeafen::Redraw() {
    if (muteButton) muteButton->interactable = !isMicMissing;
    const bool isDeafened = state == Deafened || state == MutedAndDeafened;
    Show(muteImage, state == None ? microphoneSprite : microphoneOffSprite,
         state == None ? activeColor : inactiveColor);
    Show(deafenImage, isDeafened ? headphonesOffSprite : headphonesSprite, isDeafened ? inactiveColor : activeColor);
    // Must come last: it overrides the picture chosen from the state above, which is itself kept
    // for when a microphone returns.
    if (isMicMissing) Show(muteImage, microphoneQuestionSprite, missingColor);
}

} // namespace Roviraz
