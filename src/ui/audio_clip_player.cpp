/*
 * Plays a random clip and, when asked to avoid repeats, draws again while the clip is among the
 * last three that players on objects of the same name chose in this world.
 */
#include "ui/audio_clip_player.hpp"

#include "engine/core/world.hpp"

#include <deque>

namespace Roviraz {
namespace {

constexpr size_t HistoryLength = 3;
constexpr int MostRedraws = 11;

struct RecentlyPlayed {
    std::map<std::string, std::deque<AudioClipPtr>> byObjectName;
};

} // namespace

void AudioClipPlayer::PlayRandom(float volumeScale) {
    if (EmptyCheck()) return;
    AudioClipPtr clip = RandomAudioClip();
    if (avoidRecentDuplicates) {
        std::deque<AudioClipPtr>& history = PerWorld<RecentlyPlayed>().byObjectName[Object().name];
        // The limit matters when there are three clips or fewer, all of which may be in the
        // history; after 11 redraws a repeat is accepted.
        for (int redraws = 0; redraws < MostRedraws && std::ranges::count(history, clip) > 0; ++redraws)
            clip = RandomAudioClip();
        history.push_back(clip);
        if (history.size() > HistoryLength) history.pop_front();
    }
    if (audioSource) audioSource->PlayOneShot(clip, volumeScale);
}

} // namespace Roviraz
