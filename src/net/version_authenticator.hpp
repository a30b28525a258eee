#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref_list.hpp"
#include "replication/authenticator.hpp"
#include "replication/messages.hpp"

namespace Roviraz {

/// Lets a client in only when its version is, letter for letter, the host's. A refused one is told the host's.
class VersionAuthenticator final : public Authenticator {
public:
    struct VersionAuthRequestMessage {
        std::string clientVersion;

        static constexpr uint8_t Id = FirstGameMessageId;
        static constexpr std::tuple Fields{&VersionAuthRequestMessage::clientVersion};
    };

    struct VersionAuthResponseMessage {
        bool success = false;
        std::string hostVersion;
        std::string clientVersion;

        static constexpr uint8_t Id = FirstGameMessageId + 1;
        static constexpr std::tuple Fields{&VersionAuthResponseMessage::success,
                                           &VersionAuthResponseMessage::hostVersion,
                                           &VersionAuthResponseMessage::clientVersion};
    };

    /// (host's version, client's version), on a refused client. Both are the host's words.
    Event<std::string, std::string> OnAuthenticationFailed;

    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override;
    void OnStopClient() override;
    void OnClientAuthenticate() override;

private:
    void OnVersionAuthRequestMessage(Connection& connection, const VersionAuthRequestMessage& message);
    void OnVersionAuthResponseMessage(const VersionAuthResponseMessage& message);
    Routine DelayedDisconnect(Ref<Connection> connection, float waitTime);

    RefList<Connection> connectionsPendingDisconnect;
};

/// Shows a refusal by the authenticator on its object in the connecting text.
class VersionAuthFailedNotifier final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleAuthFailed(const std::string& hostVersion, const std::string& clientVersion);

    Ref<VersionAuthenticator> vAuth;
};

} // namespace Roviraz
