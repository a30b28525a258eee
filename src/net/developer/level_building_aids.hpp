#pragma once

#include "engine/input/key.hpp"
#include "replication/net_component.hpp"

// Small switches for whoever builds a level: set their fields in the scene's builder.
namespace Roviraz {

class Camera;
class TovPlayerController;

/// Speeds the local player up.
class DevSpeedHelper final : public Component {
public:
    bool enableSpeedBoost = false;
    float speedMultiplier = 5;

    DevSpeedHelper() { debugLogs = true; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<TovPlayerController> controller;
};

/// Holds the world at a time scale.
class DebugManager final : public Component {
public:
    bool controlTimeScale = false;
    float timeScale = 1;

private:
    void OnUpdate() override;
};

/// Names the key that a level's own reset scripts go by; it does nothing itself.
class DevResetHotkey final : public NetComponent {
public:
    Key resetKey = Key::K;
};

/// Keeps the main camera, and the listener on it, switched off for as long as this is enabled.
class DisableMainCamera final : public Component {
    void OnEnable() override;
    void OnDisable() override { Switch(true); }
    void Switch(bool on);

    Ref<Camera> mainCamera;
};

/// For what should be there while a level is built and looked at, but not in play.
class DisableMeOnStart final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

} // namespace Roviraz
