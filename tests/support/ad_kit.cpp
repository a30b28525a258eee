#include "support/ad_kit.hpp"

#include <thread>

#include "content/screens/screens.hpp"

namespace Roviraz {

KitWorld::KitWorld(AdKitSettings ads, std::string certificateFile, std::string dataFolder) {
    World::Scope scope(world);
    ads.backend = "test";
    Settings& settings = world.Service<Settings>();
    settings.phone = true;
    // The developer's ad test panel is there to be pressed.
    settings.editor = true;
    settings.ads = std::move(ads);
    settings.certificateFile = std::move(certificateFile);
    settings.dataFolder = std::move(dataFolder);
    world.Service<AdBackends>().openLink = [this](const std::string& url) { openedLinks.push_back(url); };
    // Whatever this machine's interfaces say, the stand-in device is online unless a test takes it off.
    Ads().device.reachable = true;
    world.catalog.AddScene("Kit", [](World& scene) { AddAdKit(scene); });
    world.LoadScene("Kit");
    Step(0.1);
}

void KitWorld::Step(double seconds) {
    World::Scope scope(world);
    for (int frame = 0; frame < static_cast<int>(seconds / 0.02 + 0.5); ++frame) world.Step(0.02f);
}

bool KitWorld::StepUntil(const std::function<bool()>& done, double mostSeconds) {
    World::Scope scope(world);
    for (double waited = 0; waited < mostSeconds; waited += 0.02) {
        if (done()) return true;
        world.Step(0.02f);
        // Answers from a server on this machine come in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace Roviraz
