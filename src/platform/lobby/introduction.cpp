/*
 * Runs either end of the three-message proof as one state machine. A caller begins with `Greet`, a
 * host waits in the initial step, and each message that `Hear` finds good moves `step` on by one.
 * Until that reaches `Proven`, `OtherAccount` only reports a claim.
 */
#include "platform/lobby/introduction.hpp"

namespace Roviraz::Lobby {

Introduction::Introduction(const Account& self) : self(&self), own{self.PublicKey()} {
    Crypto::FillRandom(own.nonce);
}

Wire::Bytes Introduction::Greet(Target target, uint64_t host) {
    purpose = target;
    expectedHost = host;
    step = Step::AwaitingHostProof;
    return Wire::Pack(purpose.kind, purpose.id, own);
}

std::optional<Wire::Bytes> Introduction::Hear(Wire::ByteView message) {
    Wire::Unpacker reader(message);
    switch (step) {
    case Step::AwaitingGreeting:
        purpose = {reader.Read<Target::Kind>(), reader.Read<uint64_t>()};
        other = reader.Read<Card>();
        if (!reader.Ok()) break;
        step = Step::AwaitingCallerProof;
        return Wire::Pack(own, self->Sign(Statement(Role::Host, own, other)));
    case Step::AwaitingHostProof:
        other = reader.Read<Card>();
        // The signature proves that the other end holds its key, not that it is the host that was
        // dialled, so the account is compared as well.
        if (OtherAccount() != expectedHost || !IsSignedByOther(Role::Host, reader)) break;
        step = Step::Proven;
        return Wire::Pack(self->Sign(Statement(Role::Caller, own, other)));
    case Step::AwaitingCallerProof:
        if (!IsSignedByOther(Role::Caller, reader)) break;
        step = Step::Proven;
        // Empty bytes mean success with nothing left to send; `nullopt` means failure.
        return Wire::Bytes();
    case Step::Proven: break;
    }
    return std::nullopt;
}

Wire::Bytes Introduction::Statement(Role role, const Card& signer, const Card& listener) const {
    return Wire::Pack(Wire::ShortText{"Roviraz introduction"}, role, purpose.kind, purpose.id, signer, listener);
}

bool Introduction::IsSignedByOther(Role role, Wire::Unpacker& reader) const {
    const auto signature = reader.Read<Crypto::Signature>();
    // The cards swap places here: the other end signed with its own card first, so both ends build
    // the same bytes.
    return reader.Ok() && Crypto::Verify(other.key, Statement(role, other, own), signature);
}

} // namespace Roviraz::Lobby
