#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class Picture;
struct Sprite;

enum class MuteAndDeafenState { None = 0, Muted = 1, Deafened = 2, MutedAndDeafened = 3 };

/// The HUD's microphone and headphones buttons: whether this player sends their voice and hears everybody else's.
/// Muting sends only silence; deafening also silences everybody else here; a missing microphone counts as muted. The
/// state lasts as long as the scene.
class MuteAndDeafen final : public Component {
public:
    /// Where each scene starts.
    MuteAndDeafenState initialState = MuteAndDeafenState::None;
    Color activeColor, inactiveColor, missingColor;
    Ref<Button> muteButton, deafenButton;
    Ref<Picture> muteImage, deafenImage;
    std::shared_ptr<const Sprite> headphonesSprite, headphonesOffSprite, microphoneSprite, microphoneOffSprite,
        microphoneQuestionSprite;

    MuteAndDeafenState State() const { return state; }
    void SetState(MuteAndDeafenState value);
    bool IsMicMissing() const { return isMicMissing; }
    void SetIsMicMissing(bool value);
    bool IsInputEnabled() const { return state == MuteAndDeafenState::None && !isMicMissing; }
    bool IsOutputEnabled() const { return state == MuteAndDeafenState::None || state == MuteAndDeafenState::Muted; }

    /// Clears deafening as well.
    void OnMuteButtonClicked();
    /// Keeps muting as it is.
    void OnDeafenButtonClicked();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Redraw();

    MuteAndDeafenState state = MuteAndDeafenState::None;
    bool isMicMissing = false;
};

} // namespace Roviraz
