#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz::Tovrin {

/// Knows who wants a free mouse cursor. While nobody does, the mouse is captured and looks around.
class TovCursor final : public Component, public Singleton<TovCursor> {
public:
    RefList<Component> CursorUsers;

    bool IsCursorInUse() const { return !CursorUsers.IsEmpty(); }

    void OnCreate() override;
    void OnLateUpdate() override;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovCursor;
}
