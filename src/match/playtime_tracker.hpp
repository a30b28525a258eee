#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// Counts how long the game has been played on this device, in whole steps of half a minute.
class PlaytimeTracker final : public Component, public Singleton<PlaytimeTracker> {
public:
    int TotalPlaytimeInSeconds() const;
    void IncrementPlaytime();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelDelayedCalls(); }
};

} // namespace Roviraz
