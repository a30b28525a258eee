#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class DogCageInteractable;
class PoliceDog;
class Template;

/// The dog's kennel: a fresh, untamed dog inside at every match start, gone at the lobby reset, and put back in,
/// sitting, whenever it is hurt or stranded.
class DogCageManager final : public NetComponent {
public:
    /// Where the dog is put, inside.
    Ref<SceneObject> dogTransform;
    const Template* dogPrefab = nullptr;
    Ref<DogCageInteractable> dogCageInteractable;

    PoliceDog* ServerSpawnedDog() const { return serverSpawnedDog; }
    /// The hurt dog goes in and the door shuts behind it.
    void ServerAnimalAbuse();
    /// The dog goes in, sitting, and keeps its handler; the door stays as it is.
    void ServerTakeBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStart();
    void OnGameEnd();
    void PutDogInside();

    Ref<PoliceDog> serverSpawnedDog;
};

} // namespace Roviraz
