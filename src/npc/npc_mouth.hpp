#pragma once

#include "engine/core/component.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

class AudioClipPlayer;

/// Has a traveller mumble now and then, with a speaker icon overhead while it does. Each peer hears its own mumbles.
class NpcMouth final : public Component {
public:
    Ref<AudioClipPlayer> player;
    Ref<SceneObject> speakerIconGo;
    TovRangeFloat secondsBetweenMumbles{15, 60};
    /// Each traveller keeps the pitch that it draws.
    TovRangeFloat malePitch{0.75f, 1.05f};
    TovRangeFloat femalePitch{1.3f, 1.7f};

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine CoMumble();
};

} // namespace Roviraz
