#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Keeps the `Text` beside it exactly as wide as what it says.
class PreferredSizeText final : public Component {
public:
    const std::string& GetText() const;
    void SetText(std::string_view text);
};

} // namespace Roviraz
