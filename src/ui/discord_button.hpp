#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// What the community button does.
class DiscordButton final : public Component {
public:
    std::string url;

    void Open() const;
};

} // namespace Roviraz
