/*
 * Flips the whole HUD on or off when a developer presses U while not typing.
 */
#include "ui/ui_toggler.hpp"

#include "engine/input/input.hpp"
#include "net/developer/developer_gate.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {

void UiToggler::OnUpdate() {
    const Input& input = Input::Current();
    if (!input.WasPressed(Key::U) || input.IsTyping() || !DeveloperGate::IsDeveloper()) return;
    const UiHandler* hud = UiHandler::Instance();
    if (!hud) return Log::Error("[UiToggleHandler] UiHandler.Instance is NULL.");
    // Reads the state in the hierarchy, so a HUD hidden through an inactive parent counts as
    // hidden and is set active here.
    hud->Object().SetActive(!hud->Object().IsActiveInHierarchy());
    if (debugLogs) Log::Info("[UiToggleHandler] UiHandler enabled state: {}", hud->IsEnabled() ? "True" : "False");
}

} // namespace Roviraz
