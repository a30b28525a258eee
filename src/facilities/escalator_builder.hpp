#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

#include <vector>

namespace Roviraz {

class SceneObject;
class Template;

/// Lays the visible steps of an escalator along a straight line and runs them round, on every peer alike. It carries
/// nobody: that is the mover's job. A step that nobody has looked at since it was last placed is only noted as owing
/// its place, which is worked out once the step is read or changed.
class EscalatorBuilder final : public Component, PoseSource {
public:
    /// The two ends of the line of steps.
    Ref<SceneObject> startPoint, endPoint;
    /// One step; its rotation and scale are those of every step.
    const Template* stairTemplate = nullptr;
    /// Takes the steps; whatever it held before a build is cleared away.
    Ref<SceneObject> parent;
    /// Metres.
    float stepSpacing = 0.3f;
    bool buildOnStart = true;
    /// Metres a second.
    float moveSpeed = 1.5f;
    /// The steps run from the start toward the end; otherwise back.
    bool goingUp = true;
    /// Steps flatten over the last metres before the end that they run to, down to this share of their depth.
    bool shrinkLastStep = true;
    float shrinkDistance = 0.5f;
    float minScale = 0.2f;

    void BuildEscalator();
    size_t StepCount() const { return steps.size(); }
    /// Each step's distance from the start, in metres.
    const std::vector<float>& StepDistances() const { return stepDistances; }
    SceneObject* Step(size_t index) const { return steps[index]; }

    EscalatorBuilder() { debugLogs = true; }
    EscalatorBuilder(const EscalatorBuilder&) = delete;
    EscalatorBuilder& operator=(const EscalatorBuilder&) = delete;
    ~EscalatorBuilder() override;

private:
    /// Whether a step may have been read since it was last placed, and whether it owes its place.
    struct StepMarks {
        bool mayBeResolved = true;
        bool owesPlace = false;
    };

    void OnStart() override;
    void OnUpdate() override;
    void Settle(uint16_t step) override;

    void PlaceStep(size_t index);
    /// Places the steps that owe it and lets them go.
    void ReleaseSteps();

    std::vector<Ref<SceneObject>> steps;
    std::vector<float> stepDistances;
    std::vector<StepMarks> marks;
    float totalDistance = 0;
    Vec3 forwardDir;
    Vec3 templateScale{1, 1, 1};
};

} // namespace Roviraz
