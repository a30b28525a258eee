#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Opens and closes the settings screen with Esc. While that is open, or no session runs, the cursor is free and the
/// player's input blocked.
class TovCursorNetDebug final : public SceneSingleton<TovCursorNetDebug> {
public:
    bool escapeMenuOpen = false;

private:
    void OnUpdate() override;
};

} // namespace Roviraz
