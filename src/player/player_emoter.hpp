#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"

namespace Roviraz {

/// Plays an emote on a player's or a traveller's body, on this peer only.
class PlayerEmoter final : public Component {
public:
    std::vector<Ref<Animator>> anims;
    /// In the order of the animators' "EmoteIndex".
    std::vector<AnimationClipPtr> emotes;

    /// An index out of range is ignored.
    void PlayEmoteAtIndex(int emoteIndex) {
        if (emoteIndex < 0 || emoteIndex >= std::ssize(emotes)) return;
        for (Animator* anim : anims) {
            // A trigger left on a body that is out of use would fire when that body is next put on.
            if (!anim || !anim->IsRunning()) continue;
            anim->SetInteger("EmoteIndex", emoteIndex);
            anim->SetTrigger("Emote");
        }
    }
    /// -1 when there are none.
    int GetRandomEmoteIndex() const {
        return emotes.empty() ? -1 : Random::RangeInt(0, static_cast<int>(emotes.size()));
    }
    void Emote() { PlayEmoteAtIndex(GetRandomEmoteIndex()); }
};

} // namespace Roviraz
