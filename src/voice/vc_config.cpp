/*
 * Turns the Opus frame size code into the durations and counts that the rest of voice chat sizes
 * its buffers by.
 */
#include "voice/vc_config.hpp"

#include <stdexcept>

namespace Roviraz {
namespace {

int FramePeriodMs(int32_t framesize) {
    switch (framesize) {
    case 5003: return 10;
    case 5004: return 20;
    case 5005: return 40;
    case 5000: throw std::domain_error("Argument Opus framesize not supported.");
    case 5001: throw std::domain_error("2.5ms Opus framesize not supported.");
    case 5002: throw std::domain_error("5ms Opus framesize not supported.");
    case 5006: throw std::domain_error("60ms Opus framesize not supported.");
    case 5010: throw std::domain_error("Variable Opus framesize not supported.");
    default: throw std::domain_error("Unknown Opus framesize encountered.");
    }
}

} // namespace

// The period comes first, since the others derive from it, and a refused size throws before
// anything is changed. Size 5004 gives 20 ms, 50 frames per second, 0.02 s, 960 samples and 50
// frames per clip.
void VcConfig::Init() {
    framePeriodMs = FramePeriodMs(framesize);
    framesPerSecond = 1000 / framePeriodMs;
    secondsPerFrame = float(framePeriodMs) / 1000;
    samplesPerFrame = SamplesPerSecond / framesPerSecond;
    framesPerClip = framesPerSecond;
}

} // namespace Roviraz
