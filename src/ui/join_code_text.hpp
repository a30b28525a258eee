#pragma once

#include "engine/widgets/text.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

/// Shows this session's join code in the `Text` beside it, so that it can be read out to a friend.
class JoinCodeText final : public Component {
private:
    void OnUpdate() override {
        const uint64_t code = SettingsUi::JoinCode();
        Text& text = *Object().Get<Text>();
        text.text = code == 0 ? "" : fmt::format("Join code: {}", code);
    }
};

} // namespace Roviraz
