/*
 * Writes and reads replay records in one shared field order, so a change to either function needs
 * the same change in the other. Each record has 16 bytes ahead of its data, so a batch of 100
 * bytes takes 116.
 */
#include "net/replay/replay_file.hpp"

#include <cmath>

namespace Roviraz {

void AppendReplayRecord(Wire::Bytes& file, double timestamp, int channelId, Wire::ByteView data) {
    Wire::Append(file, timestamp, int32_t{channelId}, static_cast<int32_t>(data.size()), data);
}

ReplayContents ParseReplay(Wire::ByteView file) {
    ReplayContents contents;
    // The first damaged record ends the loop, and the messages before it are kept.
    for (Wire::Unpacker reader(file); !reader.Rest().empty() && contents.damage.empty();) {
        const auto timestamp = reader.Read<double>();
        const auto channelId = reader.Read<int32_t>();
        const Wire::ByteView data = reader.Take(reader.Read<uint32_t>());
        if (!reader.Ok())
            contents.damage = "a record runs past the end of the file";
        else if (!std::isfinite(timestamp))
            contents.damage = "a record has no time";
        else
            contents.messages.push_back({timestamp, channelId, Wire::Pack(data)});
    }
    return contents;
}

} // namespace Roviraz
