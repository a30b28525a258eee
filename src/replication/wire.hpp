#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Roviraz {

class NetDirectory;
template <class T>
struct Codec;

using ByteView = std::span<const uint8_t>;

/// Appends values in their wire forms, little-endian. A value too large for its form marks the writer as failed.
class NetWriter {
public:
    NetWriter() = default;
    NetWriter(const NetWriter& other) { *this = other; }
    NetWriter(NetWriter&& other) noexcept { *this = std::move(other); }
    NetWriter& operator=(const NetWriter& other);
    NetWriter& operator=(NetWriter&& other) noexcept;
    ~NetWriter() = default;

    template <class... T>
    void Write(const T&... values) {
        (Codec<T>::Write(*this, values), ...);
    }
    /// The value's own bytes, at its full width.
    template <class T>
    void WriteFixed(T value) {
        WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
    void WriteCompact(uint64_t value);
    void WriteCompactSigned(int64_t value);
    void WriteBytes(ByteView data) {
        if (data.empty()) return;
        if (capacity - size < data.size()) Grow(data.size());
        std::memcpy(bytes.get() + size, data.data(), data.size());
        size += data.size();
    }

    /// Room for that many bytes in all, so that writing up to them allocates once.
    void Reserve(size_t total) {
        if (total > capacity) Grow(total - size);
    }

    void Fail() { failed = true; }
    bool Failed() const { return failed; }
    ByteView Bytes() const { return {bytes.get(), size}; }
    size_t Size() const { return size; }
    /// Forgets what was written, and keeps the room for what is written next.
    void Clear();

private:
    /// Room for `more` bytes after those written, at least twice the room that there was.
    void Grow(size_t more);

    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    size_t capacity = 0;
    bool failed = false;
};

/// Reads what a `NetWriter` wrote, from bytes that may be hostile. After the first bad read it stays failed and yields
/// zeros, so a message is read whole and checked once.
class NetReader {
public:
    /// Where references that are read will look their targets up.
    const NetDirectory* const directory;
    bool sawNaN = false;
    bool sawInfinity = false;

    explicit NetReader(ByteView data, const NetDirectory* objects = nullptr) : directory(objects), left(data) {}

    template <class T>
    T Read() {
        return Codec<T>::Read(*this);
    }
    template <class T>
    T ReadFixed() {
        T value{};
        if (const ByteView raw = ReadBytes(sizeof value); !raw.empty()) std::memcpy(&value, raw.data(), sizeof value);
        return value;
    }
    uint64_t ReadCompact(uint64_t largest = UINT64_MAX) {
        // Most are counts and ids small enough for a single byte.
        if (!left.empty() && left[0] <= LargestInOneByte && left[0] <= largest) {
            const uint8_t value = left[0];
            left = left.subspan(1);
            return value;
        }
        return ReadLongCompact(largest);
    }
    int64_t ReadCompactSigned(int64_t least = INT64_MIN, int64_t largest = INT64_MAX);
    /// A count of things that each take at least a byte; it fails when that many cannot follow.
    size_t ReadCount();
    ByteView ReadBytes(size_t count) {
        if (count > left.size()) Fail();
        if (failed) return {};
        const ByteView taken = left.first(count);
        left = left.subspan(count);
        return taken;
    }
    float ReadFloat();
    double ReadDouble();

    void Fail();
    bool Failed() const { return failed; }
    bool SawNonFinite() const { return sawNaN || sawInfinity; }
    size_t Remaining() const { return left.size(); }

private:
    /// Up to this a compact integer is its own single byte.
    static constexpr uint64_t LargestInOneByte = 240;

    uint64_t ReadLongCompact(uint64_t largest);
    void Inspect(double value);

    ByteView left;
    bool failed = false;
};

} // namespace Roviraz
