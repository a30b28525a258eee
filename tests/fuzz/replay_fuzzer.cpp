// Any file as a replay. What its batches do to a client is the client fuzzer's business.

#include <cmath>
#include <cstdlib>

#include "net/replay/replay_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Roviraz;
    const ReplayContents contents = ParseReplay({data, size});
    Wire::Bytes rewritten;
    for (const ReplayMessage& message : contents.messages) {
        if (!std::isfinite(message.timestamp)) std::abort();
        AppendReplayRecord(rewritten, message.timestamp, message.channelId, message.data);
    }
    const bool isPrefix = rewritten.size() <= size && std::equal(rewritten.begin(), rewritten.end(), data);
    if (!isPrefix || contents.damage.empty() != (rewritten.size() == size)) std::abort();
    return 0;
}
