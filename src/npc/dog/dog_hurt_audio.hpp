#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// A yelp that plays once where its object is put, and then removes that object.
class DogHurtAudio final : public Component {
public:
    /// Each with its own clip; one is chosen.
    std::vector<Ref<AudioSource>> sources;

private:
    void OnStart() override {
        AudioSource* source = sources.empty() ? nullptr : Random::Pick(sources).Get();
        if (!source || !source->clip) return Object().Destroy();
        source->Play();
        Object().DestroyAfter(2 * source->clip->Length());
    }
};

} // namespace Roviraz
