#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Adds;

/// Offers the system's rating dialog 3 s after the start of every launch but the first, and tells the player once a
/// run when the device has no connection.
class PopupView final : public Component, public Singleton<PopupView> {
public:
    Ref<Adds> Ads;

    /// The no-connection message has not been shown in this run.
    static bool& internet();
    void ShowNativeRating();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Roviraz
