/*
 * Digests a byte string under a two-word key: absorb feeds in eight bytes at a time, and mix stirs
 * the four state words that both lambdas share.
 */
#include "engine/wire/sip_hash.hpp"

namespace Roviraz::Wire {

std::uint64_t SipHash(const SipKey& key, ByteView bytes) {
    std::uint64_t a = key[0] ^ 0x736F6D6570736575, b = key[1] ^ 0x646F72616E646F6D;
    std::uint64_t c = key[0] ^ 0x6C7967656E657261, d = key[1] ^ 0x7465646279746573;
    auto mix = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            a += b;
            c += d;
            b = std::rotl(b, 13) ^ a;
            d = std::rotl(d, 16) ^ c;
            a = std::rotl(a, 32) + d;
            c += b;
            b = std::rotl(b, 17) ^ c;
            d = std::rotl(d, 21) ^ a;
            c = std::rotl(c, 32);
        }
    };
    auto absorb = [&](std::uint64_t word) {
        d ^= word;
        mix(2);
        a ^= word;
    };

    Unpacker reader(bytes);
    while (reader.Rest().size() >= 8) absorb(reader.Read<std::uint64_t>());
    // The top byte holds the length modulo 256, and the remaining bytes, at most seven, fill the
    // places below it. Ten bytes make one full word, then two bytes at shifts 0 and 8.
    std::uint64_t last = std::uint64_t{bytes.size()} << 56;
    for (int shift = 0; !reader.Rest().empty(); shift += 8) last |= std::uint64_t{reader.Read<std::uint8_t>()} << shift;
    absorb(last);
    c ^= 0xFF;
    mix(4);
    return a ^ b ^ c ^ d;
}

} // namespace Roviraz::Wire
