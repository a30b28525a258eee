/*
 * Turns flight speed into sound. The base measures how far it moved since the last frame, eases a
 * pitch multiplier toward the value for that speed, and hands it to the rotors it gathered when
 * enabled. A rotor multiplies it by its own random pitch, while its spin ignores the flight speed.
 */
#include "gadgets/grenadier_rotor.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "ui/fx/material_swapper.hpp"

namespace Roviraz {

void GrenadierRotor::OnCreate() {
    // Turns a minute become degrees a second: 2400 / 60 * 360 = 14400, negated when isCcw is set.
    degreesPerSecond = rangeRpm.Random() / 60 * 360 * (isCcw ? -1 : 1);
    pitch = rangePitch.Random();
}

void GrenadierRotor::OnUpdate() {
    Object().SetLocalRotation(Object().LocalRotation() * Euler(0, degreesPerSecond * Time::Delta(), 0));
    if (sfx) sfx->pitch = pitchMultiplier * pitch;
}

void GrenadierBase::OnCreate() {
    pitchMultiplierCurrent = minPitchMultiplier;
    previousPosition = Object().Position();
}

void GrenadierBase::OnEnable() {
    if (lightBlink) lightBlink->SetEnabled(true);
    for (AudioSource* source : audioSources) {
        if (!source) continue;
        source->volume = localPlayerVolume;
        source->Play();
    }
    for (Component* component : components)
        if (component) component->SetEnabled(true);
    // Gathered afresh on each enabling, so no rotor is listed twice.
    rotors.clear();
    for (GrenadierRotor* rotor : Object().GetAllInChildren<GrenadierRotor>()) rotors.emplace_back(rotor);
    // Without this, a move made while disabled would count as one frame's travel and read as a
    // huge speed.
    previousPosition = Object().Position();
}

void GrenadierBase::OnDisable() {
    if (lightBlink) lightBlink->SetEnabled(false);
    for (AudioSource* source : audioSources)
        if (source) source->Stop();
    for (Component* component : components)
        if (component) component->SetEnabled(false);
}

void GrenadierBase::OnUpdate() {
    const float frame = Time::Delta();
    const Vec3 position = Object().Position();
    const float speed = frame > 0 ? Distance(position, previousPosition) / frame : 0;
    const float span = speedForMaximumPitchMultiplier - speedForMinimumPitchMultiplier;
    // With the defaults, 5.5 m/s gives t = 4.5 / 9 = 0.5 and an aim of 0.5 + 0.5 * 2.5 = 1.75.
    // Equal speed limits would divide by zero, so they give the least pitch.
    const float t = span != 0 ? Clamp01((speed - speedForMinimumPitchMultiplier) / span) : 0;
    const float aim = minPitchMultiplier + t * (maxPitchMultiplier - minPitchMultiplier);
    pitchMultiplierCurrent +=
        Clamp(aim - pitchMultiplierCurrent, -pitchMultiplierSpeed * frame, pitchMultiplierSpeed * frame);
    for (GrenadierRotor* rotor : rotors)
        if (rotor) rotor->pitchMultiplier = pitchMultiplierCurrent;
    previousPosition = position;
}

} // namespace Roviraz
