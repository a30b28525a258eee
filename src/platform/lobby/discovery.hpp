#pragma once

#include <map>
#include <optional>

#include "engine/wire/datagram.hpp"

// Hosts are found by datagrams: a query goes to every lobby address and port, and the hosts that it fits answer.
namespace Roviraz::Lobby {

/// What a query asks for, and what a caller has come for.
struct Target {
    enum class Kind : uint8_t { PublicLobbies, Lobby, Account };

    Kind kind = Kind::PublicLobbies;
    uint64_t id = 0;
};

struct Query {
    /// Queries are padded to the size of the longest answer, so that a forged sender address gains nothing.
    static constexpr size_t Size = 640;

    /// Comes back in the answer.
    uint64_t token = 0;
    Target target;

    Wire::Bytes Encode() const;
    static std::optional<Query> Decode(Wire::ByteView bytes);
};

/// What a host says of itself. None of it is proven until a connection is made.
struct Advert {
    uint64_t lobby = 0;
    uint64_t owner = 0;
    uint16_t members = 0;
    std::map<std::string, std::string, std::less<>> data;
};

struct Answer {
    uint64_t token = 0;
    Advert advert;

    Wire::Bytes Encode() const;
    static std::optional<Answer> Decode(Wire::ByteView bytes);
};

/// One query, repeated until its time is up, and the answers to it.
struct Search {
    struct Found {
        Advert advert;
        Wire::Endpoint host;
    };

    Query query;
    size_t limit;
    double endsAt;
    double asksAt = 0;
    /// In the order of their coming, each host once.
    std::vector<Found> found;

    Search(Target target, size_t limit, double endsAt);
    void Hear(const Answer& answer, Wire::Endpoint host);
};

} // namespace Roviraz::Lobby
