#pragma once

#include "engine/audio/audio_clip.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;

/// Plays one of its clips, by name, on every client.
class NetworkedAudioSource final : public NetComponent {
public:
    std::vector<AudioClipPtr> clips;
    Ref<AudioSource> audioSource;

    /// Both take the clip's name and a volume of 0..1.
    Command<std::string, float> CmdPlayClip{this, "CmdPlayClip", &NetworkedAudioSource::ServerPlayClip, From::Anyone};
    Broadcast<std::string, float> RpcPlayClip{this, "RpcPlayClip", &NetworkedAudioSource::PlayClip};

private:
    AudioClipPtr FindClip(std::string_view name) const;
    void ServerPlayClip(const std::string& name, float volume);
    void PlayClip(const std::string& name, float volume);
};

} // namespace Roviraz
