#pragma once

#include <stdexcept>

#include "ads/ad_backends.hpp"
#include "ads/test_ads.hpp"
#include "engine/core/world.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

/// A world that holds nothing but the phone build's ad kit, with the stand-in networks, stepped in 20 ms frames.
/// Links that the kit opens are written down instead of opened.
class KitWorld {
public:
    World world;
    std::vector<std::string> openedLinks;

    /// `dataFolder` is where promotions are kept; by default a folder of the system's for temporary files.
    explicit KitWorld(AdKitSettings ads = {}, std::string certificateFile = {}, std::string dataFolder = {});

    void Step(double seconds);
    /// False when the time ran out first. It gives a server on this machine time to answer.
    bool StepUntil(const std::function<bool()>& done, double mostSeconds = 20);
    TestAds Ads() { return TestAds::Of(world.Service<AdBackends>()); }
    template <class T>
    T& Kit() {
        World::Scope scope(world);
        T* found = world.Find<T>(Inactive::Include);
        if (!found) throw std::runtime_error("The kit has no such part.");
        return *found;
    }
};

} // namespace Roviraz
