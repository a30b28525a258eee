/*
 * Lays out the mixer as a tree of groups with two snapshots, hanging Interface straight from
 * Master, beside Surroundings, so that the hearing-loss snapshot, which changes Surroundings,
 * affects the groups beneath it but leaves Interface alone.
 */
#include "content/sounds/mixer_groups.hpp"

namespace Roviraz::Mixer {

MixerLayout Layout() {
    constexpr const char* Master = "Master";
    constexpr const char* Surroundings = "Surroundings";
    return {.groups = {{Master, "", MasterVolume},
                       {Interface, Master},
                       {Surroundings, Master},
                       {Effects, Surroundings},
                       {Music, Surroundings, MusicVolume},
                       {Explosions, Surroundings, ExplosionsVolume},
                       {VoiceChat, Surroundings, VoiceChatVolume}},
            .defaultGroup = Effects,
            .snapshots = {{NormalSnapshot, {}}, {HearingLossSnapshot, {{Surroundings, {-6, 350}}}}}};
}

} // namespace Roviraz::Mixer
