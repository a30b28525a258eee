#include "ui/tov_cursor_net_debug.hpp"

#include "engine/input/input.hpp"
#include "player/actions.hpp"
#include "replication/network.hpp"
#include "replication/network_manager.hpp"
#include "ui/require_cursor.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

void TovCursorNetDebug::OnUpdate() {
    // The key is read as well, because it presses no action while a control of the menu has the keyboard.
    Input& input = Input::Current();
    if (input.Action(Actions::Pause).WasPressedThisFrame() || input.WasPressed(Key::Escape))
        escapeMenuOpen = !escapeMenuOpen;

    SettingsUi* settings = SettingsUi::Instance();
    if (!settings) escapeMenuOpen = false;
    if (NetworkManager::Instance()) {
        const bool isPlaying = !escapeMenuOpen && (Network::IsServerActive() || Network::IsClientActive());
        SetCursorUser(*this, !isPlaying, !isPlaying);
    }
    if (settings) settings->SetIsOpen(escapeMenuOpen);
}

} // namespace Roviraz
