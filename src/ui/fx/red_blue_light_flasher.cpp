/*
 * Alternates two groups of lights on one timer: the active group holds full intensity, then fades
 * to dark by the end of the period, when the other takes over.
 */
#include "ui/fx/red_blue_light_flasher.hpp"

#include "engine/core/time.hpp"
#include "engine/render/light.hpp"

namespace Roviraz {

void RedBlueLightFlasher::OnUpdate() {
    timer += Time::Delta();
    if (timer > period) {
        timer = 0;
        redActive = !redActive;
    }
    // With the defaults, 0.75 s is halfway through the fade, so the intensity is 10 * (1 - 0.5) =
    // 5.
    Shine(defaultIntensity * (timer < holdPeriod ? 1 : 1 - InverseLerp(holdPeriod, period, timer)));
}

void RedBlueLightFlasher::Shine(float intensity) {
    for (Light* light : redLights)
        if (light) light->intensity = redActive ? intensity : 0;
    for (Light* light : blueLights)
        if (light) light->intensity = redActive ? 0 : intensity;
}

} // namespace Roviraz
