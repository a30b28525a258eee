/*
 * Swaps the texture in one material slot at random intervals. Each update checks the setup, waits
 * for nextSwitchTime, then picks a texture, applies it and draws the next delay.
 */
#include "ui/fx/random_screen_switcher.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"

namespace Roviraz {

void RandomScreenSwitcher::OnCreate() {
    if (!targetRenderer) targetRenderer = Object().Get<MeshRenderer>();
}

const char* RandomScreenSwitcher::Fault() const {
    if (!targetRenderer) return "No targetRenderer set.";
    if (textures.empty()) return "No textures assigned.";
    if (minSeconds > maxSeconds) return "minSeconds is greater than maxSeconds.";
    if (!MaterialSlot(targetRenderer, materialIndex)) return "materialIndex out of range for this Renderer.";
    return nullptr;
}

int RandomScreenSwitcher::PickIndex() const {
    // The limit ends the loop when there is only one texture. With two, nine draws in a row repeat
    // the last one about once in 512 picks.
    constexpr int MostDraws = 9;
    // lastIndex starts at -1, which no draw yields, so the first pick needs a single draw.
    int index = lastIndex;
    for (int draws = 0; draws < MostDraws && index == lastIndex; ++draws)
        index = Random::RangeInt(0, int(textures.size()));
    return index;
}

void RandomScreenSwitcher::OnUpdate() {
    // Checked on every update, because the fields are public and can change; the indexing of
    // textures and materials below relies on it.
    if (const char* fault = Fault()) return DebugLog("{}", fault);
    if (Time::Now() < nextSwitchTime) return;

    lastIndex = PickIndex();
    const TexturePtr& texture = textures[lastIndex];
    targetRenderer->materials[materialIndex].texture = texture;
    DebugLog("Switched to texture '{}' (index {}).", texture ? texture->Name() : "NULL", lastIndex);

    const float seconds = Random::Range(minSeconds, maxSeconds);
    nextSwitchTime = Time::Now() + seconds;
    DebugLog("Next switch in {:.2f}s.", seconds);
}

} // namespace Roviraz
