/*
 * Two writers share one text: a routine that animates the dots, and a refusal message that stops
 * it. `authFailedDirty` records that the message has taken over, and the update combines it with
 * the connection state to decide what shows.
 */
#include "ui/connecting_text.hpp"

#include "engine/widgets/text.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "replication/network_client.hpp"

namespace Roviraz {

void ConnectingText::OnEnable() {
    PerWorld<NetworkClient>().onTurnedAway.Subscribe(this, &ConnectingText::ShowTurnedAway);
    // The routine rewrites the text every tenth of a second, so it must not start over a message
    // that is already set.
    if (!authFailedDirty) Start(CoAnimate());
}

Routine ConnectingText::CoAnimate() {
    constexpr size_t MostDots = 5;
    constexpr double SecondsPerDot = 0.1;
    for (size_t dots = 0;; dots = (dots + 1) % (MostDots + 1)) {
        Object().Get<Text>()->text = "Connecting" + std::string(dots, '.');
        co_await Seconds(SecondsPerDot);
    }
}

void ConnectingText::OnUpdate() {
    const bool isConnecting = !MainMenuSingleton::Instance() && !PerWorld<NetworkClient>().IsConnected();
    Object().Get<Text>()->SetEnabled(authFailedDirty || isConnecting);
    // The curtain leaves the flag out, so a message alone brings up the backdrop but not the
    // curtain.
    if (curtain) curtain->SetEnabled(isConnecting);
    if (backdrop) backdrop->SetEnabled(authFailedDirty || isConnecting);
}

void ConnectingText::OnDisable() {
    PerWorld<NetworkClient>().onTurnedAway.Unsubscribe(this);
    StopAllRoutines();
    authFailedDirty = false;
}

void ConnectingText::OverrideConnectingAndShowVersionAuthFailed(std::string_view hostVersion,
                                                                std::string_view clientVersion) {
    ShowInstead(
        fmt::format("Version Mismatch!\nHost: {}\nYou: {}", LiteralText(hostVersion), LiteralText(clientVersion)));
}

void ConnectingText::ShowTurnedAway(const std::string& reason) {
    ShowInstead(fmt::format("Could not join:\n{}", LiteralText(reason, 64)));
}

void ConnectingText::ShowInstead(std::string shown) {
    // Without this the routine's next step would replace the message with dots.
    StopAllRoutines();
    authFailedDirty = true;
    Text& text = *Object().Get<Text>();
    text.SetEnabled(true);
    text.text = std::move(shown);
}

} // namespace Roviraz
