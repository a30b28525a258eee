#pragma once

#include "engine/wire/bytes.hpp"

namespace Roviraz::Wire {

using SipKey = std::array<std::uint64_t, 2>;

/// SipHash-2-4: a short digest that cannot be foreseen without the key.
std::uint64_t SipHash(const SipKey& key, ByteView bytes);

} // namespace Roviraz::Wire
