/*
 * Builds a row of evenly spaced steps between two points and moves each by its stored distance,
 * wrapping it at the ends. Three parallel lists, indexed by step, hold the objects, their
 * distances and their marks. OnUpdate always advances the distance but places only steps that may
 * have been read since; for the others, Settle does the placing when they are needed. Steps must
 * be released before the lists are cleared, since they point back here as their pose source.
 */
#include "facilities/escalator_builder.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "facilities/facility_log.hpp"

namespace Roviraz {

void EscalatorBuilder::OnStart() {
    if (buildOnStart) BuildEscalator();
}

EscalatorBuilder::~EscalatorBuilder() {
    ReleaseSteps();
}

void EscalatorBuilder::ReleaseSteps() {
    for (size_t i = 0; i < steps.size(); ++i) {
        SceneObject* step = steps[i];
        // Steps that were destroyed, or that take their pose from another source, are left alone.
        if (!step || step->GetPoseSource() != this) continue;
        if (std::exchange(marks[i].owesPlace, false) && startPoint) PlaceStep(i);
        step->SetPoseSource(nullptr, 0);
    }
}

void EscalatorBuilder::BuildEscalator() {
    ReleaseSteps();
    steps.clear();
    stepDistances.clear();
    marks.clear();
    if (!startPoint || !endPoint || !stairTemplate) {
        Log::Error("[Escalator] Missing references!");
        return;
    }
    const Vec3 start = startPoint->Position(), span = endPoint->Position() - start;
    totalDistance = Length(span);
    forwardDir = totalDistance > 1e-5f ? span / totalDistance : Vec3();
    // Rounded up: 3.1 m at 0.3 m spacing gives 11 steps, the last at 3.0 m. Two ends at the same
    // point give none.
    const int count = int(std::ceil(totalDistance / stepSpacing));
    FacilityLog(*this, "[Escalator] Building {} steps | Distance: {}", count, totalDistance);
    if (parent) {
        const auto children = parent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
    }
    for (int i = 0; i < count; ++i) {
        SceneObject& step = GetWorld().Instantiate(*stairTemplate);
        const Quat rotation = step.Rotation();
        templateScale = step.LocalScale();
        step.SetParent(parent);
        step.SetPose({start + forwardDir * (stepSpacing * float(i)), rotation});
        steps.emplace_back(step);
        stepDistances.push_back(stepSpacing * float(i));
        marks.emplace_back();
        // A step that already has a pose source keeps it. Settle is then not called here for it,
        // so OnUpdate places it every frame.
        if (!step.GetPoseSource()) step.SetPoseSource(this, uint16_t(i));
    }
}

void EscalatorBuilder::OnUpdate() {
    for (size_t i = 0; i < steps.size(); ++i) {
        float& distance = stepDistances[i];
        distance += (goingUp ? 1.f : -1.f) * moveSpeed * Time::Delta();
        // Carries the overshoot over, so the spacing holds: on a 3 m line, 3.02 becomes 0.02. One
        // wrap is enough while a frame's travel is shorter than the line.
        if (distance > totalDistance) distance -= totalDistance;
        if (distance < 0) distance += totalDistance;
        // A step that is placed again before anyone reads it ends up where the last placing put it, and only has to
        // know its distance for that. Where nothing draws, nothing reads the steps.
        StepMarks& mark = marks[i];
        if (!mark.mayBeResolved) {
            mark.owesPlace = true;
            continue;
        }
        mark.owesPlace = false;
        PlaceStep(i);
        const SceneObject* step = steps[i];
        mark.mayBeResolved = step && (step->GetPoseSource() != this || step->IsResolved());
    }
}

void EscalatorBuilder::Settle(uint16_t step) {
    StepMarks& mark = marks[step];
    // The step is about to be read or changed, and may be resolved after.
    mark.mayBeResolved = true;
    // The debt is cleared before placing, because PlaceStep itself changes the step and could
    // otherwise lead back here.
    if (std::exchange(mark.owesPlace, false)) PlaceStep(step);
}

void EscalatorBuilder::PlaceStep(size_t index) {
    SceneObject* step = steps[index];
    if (!step) return;
    const float distance = stepDistances[index];
    step->SetPosition(startPoint->Position() + forwardDir * distance);
    if (!shrinkLastStep) return step->SetLocalScale(templateScale);
    const Vec3 full = templateScale;
    const float toExit = goingUp ? totalDistance - distance : distance;
    // With the default 0.5 m and 0.2, a step 0.25 m from its exit gets 0.2 + 0.5 * 0.8 = 0.6 of
    // its depth.
    const float depth = toExit < shrinkDistance ? minScale + Clamp01(toExit / shrinkDistance) * (1 - minScale) : 1;
    step->SetLocalScale({full.x, full.y, full.z * depth});
}

} // namespace Roviraz
