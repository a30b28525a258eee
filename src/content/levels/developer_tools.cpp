#include "content/levels/developer_tools.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "facilities/vending_machine_interactable.hpp"
#include "net/developer/level_building_aids.hpp"
#include "net/developer/networked_dev_map_switch.hpp"
#include "net/developer/networking_dev_menu.hpp"

namespace Roviraz {

void AddDeveloperTools(World& world) {
    SceneObject& tools = world.Create("Developer tools");
    tools.Add<NetworkingDevMenu>();
    tools.Add<DebugManager>();

    SceneObject& keys = world.Create("Developer keys");
    keys.Add<NetworkedDevMapSwitch>();
    keys.Add<DevResetHotkey>();
    keys.Add<VendingMachineDebugResetter>();

    // These two are for a builder to activate: the boost once there is a player, the plan view at any time.
    SceneObject& boost = tools.AddChild("Speed boost");
    boost.SetActive(false);
    boost.Add<DevSpeedHelper>().enableSpeedBoost = true;
    SceneObject& planView = tools.AddChild("Plan view", {0, 9, 0}, Euler(90, 0, 0));
    planView.SetActive(false);
    planView.Add<DisableMainCamera>();
    planView.Add<Camera>().fieldOfView = 120;

    tools.AddChild("Scratch").Add<DisableMeOnStart>();
}

} // namespace Roviraz
