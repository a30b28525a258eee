#pragma once

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace Roviraz {

class Picture;
class Texture;

/// Plays a promotion's video, without sound, into a picture. Decoding follows real time, so a paused game does not
/// stop a video that an ad shows.
class PromoVideoPlayer final : public Component {
public:
    Ref<Picture> target;
    /// When set, frames are drawn into it at its own size, in place of a texture of the video's size.
    std::shared_ptr<Texture> renderTexture;
    /// Starts again from the first frame at the end, in place of holding the last one.
    bool isLooping = false;
    /// The file is open and its first frame decoded.
    Event<PromoVideoPlayer&> prepared;

    /// False when the file is not a video that can be played.
    bool Prepare(const std::string& path);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Frame count divided by frame rate, in seconds.
    double Length() const;

    PromoVideoPlayer();
    ~PromoVideoPlayer() override;

private:
    struct Decoder;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    std::unique_ptr<Decoder> decoder;
    bool playing = false;
    double startedAt = 0;
};

} // namespace Roviraz
