/*
 * Readies a World for play: fills its catalog, installs the layers, gives the audio mixer its
 * layout and, last, prepares the networking.
 */
#include "content/game_world.hpp"

#include "content/catalog.hpp"
#include "content/sounds/mixer_groups.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "helpers/layers.hpp"
#include "replication/network_manager.hpp"

namespace Roviraz {

void PrepareGameWorld(World& world) {
    FillCatalog(world.catalog);
    Layers::Install(world);
    world.Service<AudioMixer>().SetLayout(Mixer::Layout());
    NetworkManager::Prepare(world);
}

} // namespace Roviraz
