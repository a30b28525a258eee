/*
 * Compares the overlay with its own flag on each frame.
 */
#include "ui/steam_block_input_if_overlay_enabled.hpp"

#include "engine/input/input.hpp"
#include "platform/lobby/steam_client.hpp"

namespace Roviraz {

void SteamBlockInputIfOverlayEnabled::OnUpdate() {
    const SteamClient& steam = SteamClient::Current();
    // Equal flags mean there is nothing to switch, so SetActionsEnabled is called only on a
    // change.
    if (!steam.IsInitialized() || steam.IsOverlayEnabled() == isDisabled) return;
    isDisabled = !isDisabled;
    Input::Current().SetActionsEnabled(!isDisabled);
}

} // namespace Roviraz
