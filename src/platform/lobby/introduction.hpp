#pragma once

#include "platform/lobby/account.hpp"
#include "platform/lobby/discovery.hpp"

namespace Roviraz::Lobby {

/// How the two ends of a new link prove their accounts to each other, in three messages: the caller greets, the host
/// replies and signs, the caller signs. Each signature covers both keys, both nonces and what the caller has come for,
/// so it is worth nothing on any other link.
class Introduction {
public:
    explicit Introduction(const Account& self);

    /// The caller's first message. The host must then turn out to be `expectedHost`.
    Wire::Bytes Greet(Target target, uint64_t expectedHost);
    /// Takes the other end's next message and gives ours, which may be empty. Nothing when the other end is not who it
    /// says it is.
    std::optional<Wire::Bytes> Hear(Wire::ByteView message);

    bool IsProven() const { return step == Step::Proven; }
    uint64_t OtherAccount() const { return AccountIdOf(other.key); }
    Target Purpose() const { return purpose; }

private:
    enum class Step { AwaitingGreeting, AwaitingHostProof, AwaitingCallerProof, Proven };
    enum class Role : uint8_t { Caller, Host };

    struct Card {
        Crypto::PublicKey key;
        std::array<uint8_t, 16> nonce;
    };

    Wire::Bytes Statement(Role role, const Card& signer, const Card& listener) const;
    bool IsSignedByOther(Role role, Wire::Unpacker& reader) const;

    const Account* self;
    Step step = Step::AwaitingGreeting;
    Card own, other{};
    Target purpose;
    uint64_t expectedHost = 0;
};

} // namespace Roviraz::Lobby
