#pragma once

#include "engine/wire/bytes.hpp"

namespace Roviraz {

/// A fuzzer's input, read as a script: choices of a byte each, and runs of bytes behind their length.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : reader({data, size}) {}

    bool HasMore() const { return !reader.Rest().empty(); }
    size_t Choose(size_t count) { return (count > 256 ? reader.Read<uint16_t>() : reader.Read<uint8_t>()) % count; }
    Wire::ByteView Bytes() {
        const size_t wanted = reader.Read<uint8_t>();
        return reader.Take(std::min(wanted, reader.Rest().size()));
    }

private:
    Wire::Unpacker reader;
};

} // namespace Roviraz
