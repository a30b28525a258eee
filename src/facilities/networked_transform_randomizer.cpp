/*
 * Draws one of the weighted places on the host, at the start and at each game start, and moves the
 * target there. The draw only sets the synced index; its hook copies the pose and scale of the
 * place.
 */
#include "facilities/networked_transform_randomizer.hpp"

#include "engine/core/random.hpp"
#include "match/game_manager.hpp"

namespace Roviraz {

void NetworkedTransformRandomizer::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, &NetworkedTransformRandomizer::ServerSelectRandom);
    ServerSelectRandom();
}

void NetworkedTransformRandomizer::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void NetworkedTransformRandomizer::ServerSelectRandom() {
    if (!RequireServer()) return;
    float total = 0;
    for (const RandomizedTransform& candidate : randomizedTransforms) total += candidate.weight;
    // With weights 1, 0 and 3, a draw of 2.5 leaves 1.5 after the first two and falls below 0 at
    // the third, which is chosen.
    float left = Random::Range(0, total);
    int chosen = 0;
    for (int index = 0; index < std::ssize(randomizedTransforms) && left >= 0; ++index) {
        const float weight = randomizedTransforms[static_cast<size_t>(index)].weight;
        // Without this test, a draw of exactly the total would run on into a last place of weight
        // 0.
        if (weight > 0) chosen = index;
        left -= weight;
    }
    selectedIndex = chosen;
}

Vec3 NetworkedTransformRandomizer::ServerSelectIndex(int index) {
    if (!RequireServer()) return {};
    selectedIndex = index;
    // Applied directly, so that the target has moved before its position is read.
    OnSelectedIndexChanged();
    return targetTransform->Position();
}

void NetworkedTransformRandomizer::OnSelectedIndexChanged() {
    if (selectedIndex < 0 || selectedIndex >= std::ssize(randomizedTransforms)) return;
    const SceneObject& place = *randomizedTransforms[static_cast<size_t>(selectedIndex)].transform;
    targetTransform->SetPose(place.WorldPose());
    targetTransform->SetLocalScale(place.LocalScale());
}

} // namespace Roviraz
