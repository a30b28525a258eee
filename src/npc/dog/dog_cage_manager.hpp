#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class DogCageInteractable;
class PoliceDog;
class Template;

/// The dog's kennel: a fresh, untamed dog inside at every match start, gone at the lobby reset, and put back in,
/// sitting, whenever it is hurt.
class DogCageManager final : public NetComponent {
public:
    /// Where the dog is put, inside.
    Ref<SceneObject> dogTransform;
    const Template* dogPrefab = nullptr;
    Ref<DogCageInteractable> dogCageInteractable;

    PoliceDog* ServerSpawnedDog() const { return serverSpawnedDog; }
    void ServerAnimalAbuse();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStart();
    void OnGameEnd();

    Ref<PoliceDog> serverSpawnedDog;
};

} // namespace Roviraz
