#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref_list.hpp"

namespace Roviraz {

class Template;

/// Keeps up the number of roaches, letting new ones loose inside the `BoxCollider` beside it.
class RoachSpawner final : public Component {
public:
    const Template* roachPrefab = nullptr;
    int count = 30;
    float respawnCheckInterval = 2;

private:
    void OnStart() override;
    void FillUp();

    RefList<SceneObject> roaches;
};

} // namespace Roviraz
