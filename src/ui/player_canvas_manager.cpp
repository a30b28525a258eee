/*
 * On each enable, turns the canvas off for 0.9 seconds if there is a main menu or the client is
 * connected, and otherwise leaves it on.
 */
#include "ui/player_canvas_manager.hpp"

#include "ads/adds_calling.hpp"
#include "engine/widgets/canvas.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "replication/network_client.hpp"

namespace Roviraz {

void PlayerCanvasManager::OnCreate() {
    if (AddsCalling* ads = AddsCalling::Instance()) ads->RestrictAppOpenOnClickedEvents();
}

void PlayerCanvasManager::OnEnable() {
    constexpr double HoldSeconds = 0.9;
    ScreenCanvas& canvas = *Object().Get<ScreenCanvas>();
    // A call left over from an earlier enable would show the canvas before the new wait is over.
    CancelDelayedCalls();
    canvas.SetEnabled(!MainMenuSingleton::Instance() && !PerWorld<NetworkClient>().IsConnected());
    if (!canvas.IsEnabled()) After(HoldSeconds, [&canvas] { canvas.SetEnabled(true); });
}

} // namespace Roviraz
