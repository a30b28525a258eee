#pragma once

#include <cstdint>

#include "replication/wire.hpp"

namespace Roviraz {

/// What carries a player's voice frames to everybody else.
class INetProvider {
public:
    virtual bool IsLocalPlayerDeafened() const = 0;
    /// `data` is the Opus packet, empty for a silent frame; it is read before the call returns.
    virtual void RelayFrame(int32_t index, double timestamp, ByteView data) = 0;

protected:
    ~INetProvider() = default;
};

} // namespace Roviraz
