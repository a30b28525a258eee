#pragma once

#include <optional>

#include "replication/codec.hpp"

namespace Roviraz {

/// One pose of one transform on the wire. A walker's takes 11 bytes.
struct PoseUpdate {
    enum class Kind : uint8_t {
        /// Quantised and unreliable.
        Moving,
        /// Exact and reliable: the pose in which it has come to rest.
        Resting,
        /// Exact and reliable, and not to be interpolated to.
        Teleport,
        /// A teleport by the host that the owner must follow too.
        Imposed,
    };

    uint32_t netId = 0;
    uint8_t component = 0;
    /// Counts teleports, so that a pose from before one cannot undo it.
    uint8_t epoch = 0;
    Kind kind = Kind::Moving;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;

    void Write(NetWriter& writer) const;
    static PoseUpdate Read(NetReader& reader);
};

} // namespace Roviraz
