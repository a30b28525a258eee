/*
 * Relays a request for a named clip: the server checks the name against its own list and
 * broadcasts it, and each receiver looks the name up again in its own.
 */
#include "ui/networked_audio_source.hpp"

#include "engine/audio/audio_source.hpp"

namespace Roviraz {

AudioClipPtr NetworkedAudioSource::FindClip(std::string_view name) const {
    const auto found =
        std::ranges::find_if(clips, [&](const AudioClipPtr& clip) { return clip && clip->Name() == name; });
    return found == clips.end() ? nullptr : *found;
}

void NetworkedAudioSource::ServerPlayClip(const std::string& name, float volume) {
    // Anyone may send the command, so an unknown name is dropped here and a volume of 1.5 goes out
    // as 1.
    if (FindClip(name)) RpcPlayClip(name, Clamp01(volume));
}

void NetworkedAudioSource::PlayClip(const std::string& name, float volume) {
    if (!audioSource) return;
    if (const AudioClipPtr clip = FindClip(name))
        audioSource->PlayOneShot(clip, Clamp01(volume));
    else
        Log::Warning("Audio clip with name not found or destroyed: {}", name);
}

} // namespace Roviraz
