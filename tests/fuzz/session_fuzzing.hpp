#pragma once

#include <cstddef>
#include <cstdint>

namespace Roviraz {

enum class Victim { Host, Client };

/// Plays one input as the other side's messages to a peer in a match on the real level: whole batches, single
/// messages, and any call or variable of any spawned component. Building a level is slow, so inputs share a match.
void FuzzSession(Victim victim, const uint8_t* data, size_t size);

} // namespace Roviraz
