#pragma once

#include "engine/wire/bytes.hpp"

namespace Roviraz {

/// One batch that a client received. A replay file is nothing but these, one after another: the time as a double, the
/// channel and the length as 32-bit integers, then the data.
struct ReplayMessage {
    /// Seconds from the start of the recording.
    double timestamp = 0;
    int channelId = 0;
    Wire::Bytes data;
};

struct ReplayContents {
    std::vector<ReplayMessage> messages;
    /// What ended the reading early; empty when the file is whole.
    std::string damage;
};

void AppendReplayRecord(Wire::Bytes& file, double timestamp, int channelId, Wire::ByteView data);
ReplayContents ParseReplay(Wire::ByteView file);

} // namespace Roviraz
