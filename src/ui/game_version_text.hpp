#pragma once

#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

/// Writes the game's version into the `Text` beside it.
class GameVersionText final : public Component {
private:
    void OnStart() override { Object().Get<Text>()->text = PerWorld<Settings>().version; }
};

} // namespace Roviraz
