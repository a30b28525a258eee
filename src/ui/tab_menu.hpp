#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The scoreboard: a row for each player, on a panel that Tab opens and closes, and the start of a match closes.
class TabMenu final : public Component {
public:
    /// Its root carries a `TabMenuPlayer`.
    const Template* rowTemplate = nullptr;
    /// Without it the rows are simply always there.
    Ref<SceneObject> contents;
    Ref<SceneObject> itemsParent;

    bool IsOpen() const { return IsShown(contents); }
    void SetIsOpen(bool open) { SetShown(contents, open); }
    void RefreshMenu();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    RefList<SceneObject> menuItems;
    bool isStale = false;
};

} // namespace Roviraz
