#pragma once

namespace Roviraz {

class World;

/// The camera on screen with its ears, the rig that the local player carries, and the helpers that every level needs.
void AddViewCameras(World& world);

} // namespace Roviraz
