/*
 * Turns values into bytes and back, with small integers taking fewer bytes. `ReadLongCompact`
 * mirrors `WriteCompact` branch by branch over the same limits, so a change to one needs the same
 * change in the other. A reader that fails gives zeros from then on, which lets callers check once
 * at the end.
 */
#include "replication/wire.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace Roviraz {
namespace {

// Fixed-width values are copied straight from memory, so the wire order is the machine's own.
static_assert(std::endian::native == std::endian::little);

// A compact integer's first byte tells its length: up to 240 it is the value itself, 241..248 begin two bytes,
// 249 three, and 250..255 announce three to eight plain bytes.
constexpr uint64_t LargestInOneByte = 240;
// Eight leads of 256 values each follow on from 240: 240 + 7 * 256 + 255.
constexpr uint64_t LargestInTwoBytes = 2287;
// Two plain bytes counted from 2288: 2288 + 65535.
constexpr uint64_t LargestInThreeBytes = 67823;
constexpr int TwoByteLead = 241;
constexpr int ThreeByteLead = 249;
constexpr int PlainLeadLessWidth = 247;

} // namespace

NetWriter& NetWriter::operator=(const NetWriter& other) {
    if (this == &other) return *this;
    // Emptied first, so that growing copies no old bytes; room that is already large enough is
    // kept.
    size = 0;
    Reserve(other.size);
    WriteBytes(other.Bytes());
    failed = other.failed;
    return *this;
}

NetWriter& NetWriter::operator=(NetWriter&& other) noexcept {
    bytes = std::move(other.bytes);
    size = std::exchange(other.size, 0);
    capacity = std::exchange(other.capacity, 0);
    failed = std::exchange(other.failed, false);
    return *this;
}

void NetWriter::Grow(size_t more) {
    constexpr size_t LeastRoom = 64;
    const size_t room = std::max({size + more, 2 * capacity, LeastRoom});
    // A plain `new` leaves the bytes unset, where `make_unique` would zero room that is about to
    // be overwritten.
    auto grown = std::unique_ptr<uint8_t[]>(new uint8_t[room]);
    if (size > 0) std::memcpy(grown.get(), bytes.get(), size);
    bytes = std::move(grown);
    capacity = room;
}

void NetWriter::WriteCompact(uint64_t value) {
    std::array<uint8_t, 9> laid;
    size_t length = 0;
    const auto put = [&](uint64_t byte) { laid[length++] = static_cast<uint8_t>(byte); };
    if (value <= LargestInOneByte) {
        put(value);
    } else if (value <= LargestInTwoBytes) {
        // 1000 is 760 past 240, so it is laid as 243 and 248. The high part comes first, in the
        // lead itself.
        put(TwoByteLead + ((value - LargestInOneByte) >> 8));
        put(value - LargestInOneByte);
    } else if (value <= LargestInThreeBytes) {
        put(ThreeByteLead);
        put((value - LargestInTwoBytes - 1) >> 8);
        put(value - LargestInTwoBytes - 1);
    } else {
        // The width is at least 3 here, as smaller values took the branches above. 100000 needs 17
        // bits, so it becomes 250, then 160, 134 and 1, lowest byte first.
        const int width = (static_cast<int>(std::bit_width(value)) + 7) / 8;
        put(PlainLeadLessWidth + width);
        for (int byte = 0; byte < width; ++byte) put(value >> 8 * byte);
    }
    WriteBytes({laid.data(), length});
}

void NetWriter::WriteCompactSigned(int64_t value) {
    // Folds the sign into the lowest bit, so 0, -1, 1, -2 become 0, 1, 2, 3, and -120 to 120 fit
    // in one byte.
    WriteCompact(static_cast<uint64_t>(value) << 1 ^ static_cast<uint64_t>(value >> 63));
}

void NetWriter::Clear() {
    size = 0;
    failed = false;
}

// Also reached for a single byte above `largest` and for an empty reader, hence the first branch
// and the check at the end.
uint64_t NetReader::ReadLongCompact(uint64_t largest) {
    const auto next = [this] { return uint64_t{ReadFixed<uint8_t>()}; };
    const uint64_t lead = next();
    uint64_t value = 0;
    if (lead <= LargestInOneByte) {
        value = lead;
    } else if (lead < ThreeByteLead) {
        value = LargestInOneByte + ((lead - TwoByteLead) << 8) + next();
    } else if (lead == ThreeByteLead) {
        // Two statements, because the order of two `next()` calls within one sum is not fixed.
        value = LargestInTwoBytes + 1 + (next() << 8);
        value += next();
    } else {
        for (uint64_t byte = 0; byte < lead - PlainLeadLessWidth; ++byte) value |= next() << 8 * byte;
    }
    if (value > largest) Fail();
    return failed ? 0 : value;
}

int64_t NetReader::ReadCompactSigned(int64_t least, int64_t largest) {
    const uint64_t zigzag = ReadCompact();
    // Undoes the folding: 3 halves to 1, and its odd bit flips every bit to give -2.
    const auto value = static_cast<int64_t>(zigzag >> 1 ^ -(zigzag & 1));
    if (value < least || value > largest) Fail();
    return failed ? 0 : value;
}

size_t NetReader::ReadCount() {
    const uint64_t count = ReadCompact();
    if (count > Remaining()) Fail();
    return failed ? 0 : count;
}

float NetReader::ReadFloat() {
    const auto value = ReadFixed<float>();
    Inspect(value);
    return value;
}

double NetReader::ReadDouble() {
    const auto value = ReadFixed<double>();
    Inspect(value);
    return value;
}

void NetReader::Fail() {
    failed = true;
    // The inline path of `ReadCompact` does not look at `failed`; having nothing left is what
    // stops it from yielding more values.
    left = {};
}

// NaN and infinity are noted, not refused: the value is still returned, and the caller decides by
// `SawNonFinite`.
void NetReader::Inspect(double value) {
    sawNaN |= std::isnan(value);
    sawInfinity |= std::isinf(value);
}

} // namespace Roviraz
