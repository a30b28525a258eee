#pragma once

#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/text/rich_text.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {

/// Tells the player, in the `Text` beside it, what became of stored data that could not be read or will not be
/// saved. Hidden when there is nothing to tell.
class StorageNoticeText final : public Component {
private:
    void OnEnable() override {
        const std::vector<std::string>& notices = PerWorld<Preferences>().Notices();
        Text& text = *Object().Get<Text>();
        text.text.clear();
        for (const std::string& notice : notices)
            text.text += (text.text.empty() ? "" : "\n") + LiteralText(notice, 200);
        text.SetEnabled(!notices.empty());
    }
};

} // namespace Roviraz
