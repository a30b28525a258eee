#pragma once

namespace Roviraz {

class World;

/// Stops the game behind a full-screen ad, however many ask at once: the time scale and the sound come back when the
/// last of them lets go. On a host with guests connected the world's clock must run on for them, so the host's own
/// input and sound are held instead.
class AdPause {
public:
    explicit AdPause(World& world);

    /// `timeScale` is what the game runs at meanwhile; the slowest of those held wins.
    void Hold(float timeScale);
    void Release();
    /// Lets the game run at full speed for a moment while a store page or an app-open ad takes over.
    void LiftFor(double realSeconds);
    bool IsHeld() const { return holds > 0; }

private:
    void Apply();
    bool HostsGuests() const;

    World& world;
    int holds = 0;
    float heldScale = 1;
    float savedScale = 1;
    double liftedUntil = -1;
    bool holdsInput = false;
    bool isApplied = false;
};

} // namespace Roviraz
