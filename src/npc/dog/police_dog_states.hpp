#pragma once

#include "npc/dog/police_dog_state.hpp"

namespace Roviraz {

/// Sits where it is. Every calming command ends here.
class SitzPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;
};

/// Stands, and walks on to the end of whatever path it had.
class StehPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    void OnEnter(PoliceDogState*) override {}
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;
};

/// Lies down for a treat. Nothing enters it yet.
class PlatzPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    void OnEnter(PoliceDogState*) override {}
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;
};

/// Wags at praise. Nothing enters it yet.
class SoIstBravPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    void OnEnter(PoliceDogState*) override {}
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;
};

/// Heels: keeps to a point beside its handler until told otherwise.
class FussPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;

    Ref<SceneObject> Target;

    bool IsFussing() const { return isFussing; }
    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState* newState) override;
    void OnUpdate(float deltaTime) override;

private:
    void StartFuss(Ref<SceneObject> fussTransform);
    void CancelFuss();
    Routine CoFuss(Ref<SceneObject> fussTransform);

    bool isFussing = false;
    Task fussRoutine;
};

/// Comes to somebody, and stands once it is near.
class KommPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    /// Metres.
    static constexpr float GoalReachThreshold = 4;

    Ref<SceneObject> Target;

    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;

private:
    float setDestinationTimer = 100;
};

/// Runs ahead the way that it faced when told, and sits at the end.
class VorausPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    /// Metres of one run.
    static constexpr float VorausDistance = 15;
    static constexpr float GoalDistanceThreshold = 1;

    Vec3 TargetPosition() const { return targetPosition; }
    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;
    /// Told again while running: one run further, along the first run's direction.
    void ExtendVorausByOneDistance();

private:
    float GetDistanceToGoal() const;

    Vec3 vector;
    Vec3 targetPosition;
    float setDestinationTimer = 100;
};

} // namespace Roviraz
