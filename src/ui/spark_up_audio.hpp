#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace Roviraz {

class AudioSource;

/// The sounds of a fuse catching, played on whichever of several sources is free.
class SparkUpAudio final : public Component {
public:
    std::vector<Ref<AudioSource>> sparkUpSfxes;

    void PlaySparkUpSfx();
};

} // namespace Roviraz
