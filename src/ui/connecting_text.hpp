#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Widget;

/// Says, through the `Text` beside it, that the game is connecting, or why the host has turned it away.
class ConnectingText final : public Component {
public:
    /// Shows whenever the text does.
    Ref<Widget> backdrop;
    /// Hides the level until there is a session to play in it.
    Ref<Widget> curtain;

    /// The message stays until this is next disabled.
    void OverrideConnectingAndShowVersionAuthFailed(std::string_view hostVersion, std::string_view clientVersion);

private:
    /// The host's reason, which the player reads over the menu.
    void ShowTurnedAway(const std::string& reason);
    void ShowInstead(std::string text);
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    Routine CoAnimate();

    bool authFailedDirty = false;
};

} // namespace Roviraz
