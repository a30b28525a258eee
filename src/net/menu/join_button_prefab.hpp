#pragma once

#include <optional>

#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class Text;

/// One row of the lobby browser. A click on the button of its object joins the lobby.
class JoinButtonPrefab final : public Component {
public:
    Ref<Text> lobbyNameText;
    Ref<Text> playerCountText;
    /// What tells that a click on the row joins; hidden on a row that cannot be joined.
    Ref<SceneObject> joinControl;
    uint64_t lobbyId = 0;

    /// Rich text.
    const std::string& LobbyName() const { return lobbyName; }
    void SetLobbyName(std::string name);
    int PlayerCount() const { return playerCount; }
    void SetPlayerCount(int count);
    /// Turns the row red, says which of the two is ahead, and stops it from being clicked.
    void SetVersionMismatch(std::string_view hostVersion);
    void Join();

    /// The first run of digits in a version.
    static std::optional<int> TryGetVersion(std::string_view version);

private:
    void OnCreate() override;

    std::string lobbyName;
    int playerCount = 0;
    Ref<Button> buttonComponent;
};

} // namespace Roviraz
