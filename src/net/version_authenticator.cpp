/*
 * Runs a handshake of one question: the client sends its version, the server compares it with its
 * own and answers, and on a match each side accepts the other. On a mismatch the client raises the
 * failure event and disconnects, while the server waits a moment and then closes whatever is left.
 * The message handlers are set when a side starts and removed when it stops. A notifier on the
 * same object carries the failure to the connecting text.
 */
#include "net/version_authenticator.hpp"

#include "platform/settings.hpp"
#include "replication/network_client.hpp"
#include "replication/network_server.hpp"
#include "ui/connecting_text.hpp"

namespace Roviraz {
namespace {

/// Long enough for the refusal to arrive before the connection goes.
constexpr float RefusalSeconds = 1;

} // namespace

void VersionAuthenticator::OnStartServer() {
    PerWorld<NetworkServer>().SetHandler<VersionAuthRequestMessage>(
        std::bind_front(&VersionAuthenticator::OnVersionAuthRequestMessage, this));
}

void VersionAuthenticator::OnStopServer() {
    PerWorld<NetworkServer>().RemoveHandler<VersionAuthRequestMessage>();
}

void VersionAuthenticator::OnVersionAuthRequestMessage(Connection& connection,
                                                       const VersionAuthRequestMessage& message) {
    // A client may ask more than once. One that is already in, or already refused and waiting to
    // be cut off, gets no second answer, so a refused client cannot try another version and only
    // one routine runs for it.
    if (connection.IsAuthenticated() || connectionsPendingDisconnect.Contains(&connection)) return;
    NetworkServer& server = PerWorld<NetworkServer>();
    const std::string& hostVersion = PerWorld<Settings>().version;
    const bool matches = message.clientVersion == hostVersion;
    // Sent for a match and a mismatch alike, since the client accepts or leaves only on this
    // answer.
    server.Send(connection, Compose(VersionAuthResponseMessage{matches, hostVersion, message.clientVersion}));
    if (matches) return server.Accept(connection);
    connectionsPendingDisconnect.Add(&connection);
    Start(DelayedDisconnect(connection, RefusalSeconds));
}

Routine VersionAuthenticator::DelayedDisconnect(Ref<Connection> connection, float waitTime) {
    co_await Seconds(waitTime);
    // A refused client disconnects by itself when the answer arrives, so the connection may be
    // gone after the wait and has to be tested.
    if (connection) connection->Disconnect();
    // The entry outlives the disconnect by a frame, so a request that is still handled in that
    // time is ignored as well.
    co_await NextFrame();
    connectionsPendingDisconnect.Remove(connection);
}

void VersionAuthenticator::OnStartClient() {
    PerWorld<NetworkClient>().SetHandler<VersionAuthResponseMessage>(
        std::bind_front(&VersionAuthenticator::OnVersionAuthResponseMessage, this));
}

void VersionAuthenticator::OnStopClient() {
    PerWorld<NetworkClient>().RemoveHandler<VersionAuthResponseMessage>();
}

void VersionAuthenticator::OnClientAuthenticate() {
    PerWorld<NetworkClient>().Send(Compose(VersionAuthRequestMessage{PerWorld<Settings>().version}));
}

void VersionAuthenticator::OnVersionAuthResponseMessage(const VersionAuthResponseMessage& message) {
    if (message.success) return PerWorld<NetworkClient>().Accept();
    // Listeners get both versions before the disconnect begins.
    OnAuthenticationFailed(message.hostVersion, message.clientVersion);
    PerWorld<NetworkClient>().Disconnect();
}

void VersionAuthFailedNotifier::OnCreate() {
    // Without an authenticator on the object the reference stays empty, and the notifier neither
    // subscribes nor shows anything.
    vAuth = Object().Get<VersionAuthenticator>();
}

void VersionAuthFailedNotifier::OnEnable() {
    if (vAuth) vAuth->OnAuthenticationFailed.Subscribe(this, &VersionAuthFailedNotifier::HandleAuthFailed);
}

void VersionAuthFailedNotifier::OnDisable() {
    if (vAuth) vAuth->OnAuthenticationFailed.Unsubscribe(this);
}

void VersionAuthFailedNotifier::HandleAuthFailed(const std::string& hostVersion, const std::string& clientVersion) {
    // The text may be hidden when the refusal comes, so inactive objects are searched too.
    if (auto* text = GetWorld().Find<ConnectingText>(Inactive::Include))
        text->OverrideConnectingAndShowVersionAuthFailed(hostVersion, clientVersion);
}

} // namespace Roviraz
