#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"

namespace Roviraz {

/// Finds the player's country from the device's public address once per start, and stores whether it is mainland
/// China (with Hong Kong and Macao) or Russia in the preferences "IsChina" and "IsRussia".
class GetRegion final : public Component {
public:
    struct IpApiData {
        std::string country_code;
    };

    /// The echo service's answer as an address to look up: a bare IP address, trimmed, or nothing.
    static std::optional<std::string> BareAddress(std::string_view answer);

private:
    void OnStart() override;
    Routine CheckChinaOrSAR();
};

} // namespace Roviraz
