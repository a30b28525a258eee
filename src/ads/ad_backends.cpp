#include "ads/ad_backends.hpp"

#include "ads/test_ads.hpp"
#include "engine/core/world.hpp"
#include "platform/desktop.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

AdBackends::AdBackends(World& world) : openLink(Desktop::OpenInBrowser) {
    const bool test = world.Service<Settings>().ads.backend == "test";
    auto queue = std::make_shared<AdCallQueue>();
    // The unscaled clock drives the queue, so answers still arrive while the game's time scale is
    // held near zero.
    world.Phase(FramePhase::BeforeUpdate).Subscribe([queue, &world] { queue->Run(world.clocks.unscaled); });
    firstNetwork = std::make_unique<StandInAdNetwork>("Test network one", *queue, test);
    secondNetwork = std::make_unique<StandInAdNetwork>("Test network two", *queue, test);
    mediationNetwork = std::make_unique<StandInAdNetwork>("Test mediation", *queue, test);
    consent = std::make_unique<StandInConsent>(*queue);
    analytics = std::make_unique<StandInAnalytics>(test);
    attribution = std::make_unique<StandInAttribution>();
    device = std::make_unique<StandInDevice>(test);
    // The queue lives as long as the subscription, which lives as long as the world.
    keepAlive = queue;
}

} // namespace Roviraz
