#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Text;

/// What the main menu's buttons do. It sits on the menu's own object, beside `MainMenuSingleton`, and keeps the cursor
/// free while that is open.
class MainMenuUI final : public Component {
public:
    /// The label of the join-code field.
    Ref<Text> joinCodeText;

    /// `mode` is 0 for a public lobby, 1 for a private one and 2 for friends only.
    void CreateGame(int mode);
    /// Joins the lobby whose code is in the field, or else on the clipboard. Without the lobby service the code is a
    /// port on this machine, which then holds for hosting too.
    void JoinGame();
    void OpenSettings();
    void MoreGames();
    void QuitGame();
    /// The phone build's play, pause, rating and privacy buttons, which go through the ad kit.
    void PlayBtnClicked();
    void PauseBtnClicked();
    void RateUs();
    void PrivacyPolicy();

    /// The digits of `input`, in order.
    static std::string SanitizeNumber(std::string_view input);

private:
    void OnEnable() override;
    void OnDisable() override;

    void JoinByLobbyCode();
    void JoinByPort();
    std::string TypedDigits() const;
};

} // namespace Roviraz
