/*
 * Packs and unpacks the two datagrams by which hosts are found, and gathers the answers to one
 * search. A query carries a random token that the answer repeats, so that Search::Hear can drop
 * answers to other searches. The first field of either datagram tells which it is.
 */
#include "platform/lobby/discovery.hpp"

#include "platform/crypto.hpp"

namespace Roviraz::Lobby {
namespace {

enum class Message : uint8_t { Query = 1, Answer };

// An advert with lobby 0 and owner 7 fits a search for account 7, but not one for public lobbies.
bool Fits(const Advert& advert, Target target) {
    if (advert.owner == 0) return false;
    switch (target.kind) {
    case Target::Kind::PublicLobbies: return advert.lobby != 0;
    case Target::Kind::Lobby: return advert.lobby == target.id;
    case Target::Kind::Account: return advert.owner == target.id;
    }
    return false;
}

} // namespace

Wire::Bytes Query::Encode() const {
    Wire::Bytes bytes = Wire::Pack(Message::Query, token, target.kind, target.id);
    bytes.resize(Size);
    return bytes;
}

std::optional<Query> Query::Decode(Wire::ByteView bytes) {
    Wire::Unpacker reader(bytes);
    if (bytes.size() != Size || reader.Read<Message>() != Message::Query) return std::nullopt;
    // Braces evaluate from left to right, so the reads follow the order in which Encode packed the
    // fields.
    return Query{reader.Read<uint64_t>(), {reader.Read<Target::Kind>(), reader.Read<uint64_t>()}};
}

Wire::Bytes Answer::Encode() const {
    Wire::Bytes bytes = Wire::Pack(Message::Answer, token, advert.lobby, advert.owner, advert.members);
    for (const auto& [key, value] : advert.data) Wire::Append(bytes, Wire::ShortText{key}, Wire::ShortText{value});
    return bytes;
}

std::optional<Answer> Answer::Decode(Wire::ByteView bytes) {
    Wire::Unpacker reader(bytes);
    if (bytes.size() > Query::Size || reader.Read<Message>() != Message::Answer) return std::nullopt;
    Answer answer{reader.Read<uint64_t>(), {reader.Read<uint64_t>(), reader.Read<uint64_t>(), reader.Read<uint16_t>()}};
    while (!reader.Rest().empty()) {
        // The key needs a statement of its own: an assignment evaluates its right side first and
        // would read the value before it.
        std::string key = reader.ReadShortText();
        answer.advert.data[std::move(key)] = reader.ReadShortText();
    }
    return reader.Ok() ? std::optional(std::move(answer)) : std::nullopt;
}

Search::Search(Target target, size_t limit, double endsAt)
    : query{Crypto::Unguessable<uint64_t>(), target}, limit(limit), endsAt(endsAt) {}

void Search::Hear(const Answer& answer, Wire::Endpoint host) {
    if (answer.token != query.token || found.size() >= limit || !Fits(answer.advert, query.target)) return;
    // Queries are repeated, so a host may answer several times; its first answer stays.
    if (std::ranges::none_of(found, [&](const Found& known) { return known.advert.lobby == answer.advert.lobby; }))
        found.push_back({answer.advert, host});
}

} // namespace Roviraz::Lobby
