#pragma once

#include "engine/audio/audio_clip.hpp"
#include "facilities/seat_interactable.hpp"

namespace Roviraz {

class AudioSource;
class Template;

/// The outfit booth in the lobby. Whoever steps in becomes an officer and picks outfit pieces from buttons, while the
/// booth's face smiles; a jump or the interact key steps out, and so do a match's start and end.
class WardrobeInteractable final : public SeatInteractable {
public:
    /// Shown only to the occupant, while inside; it frees the cursor. Authored inactive.
    Ref<SceneObject> objectWhileSitting;
    /// The booth's mouth, which opens into a grin while it has an occupant: a smile of 0 to 100 is its height.
    Ref<SceneObject> mouth;
    /// Per second.
    float lerpSpeed = 8;
    Ref<AudioSource> audioSource;
    AudioClipPtr useSound;
    /// One outfit button, which carries a `SkinButton`.
    const Template* skinButtonTemplate = nullptr;
    /// Where each category's buttons go.
    Ref<SceneObject> hatParent, facialParent, shirtParent, pantsParent;

    float Smile() const { return currentWeight; }

    bool CanInteract(Interactor& interactor) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnSitterChanged(Interactor* before, Interactor* now) override;
    void OnMatchStartOrEnd() override;
    void StepIn(TovPlayerController& controller);
    void StepOut(TovPlayerController& controller);
    void BuildButtons();
    void ClearButtons();
    void ShowSmile();
    void FaceOccupantOut();

    float currentWeight = 0;
    Vec3 mouthScale{1, 1, 1};
    bool localInteractReleased = false;
};

} // namespace Roviraz
