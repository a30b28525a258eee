#pragma once

#include <string_view>

/// The source of each program, for `Gl::Program`.
namespace Roviraz::Gl::Shaders {

inline constexpr int MaxLights = 8;

/// Everything in the world. Variants: FULL, TEXTURED, DISTANCE_FIELD, LIGHTS, FLOOR.
extern const std::string_view Surface;
extern const std::string_view Depth;
extern const std::string_view Sky;
extern const std::string_view Outline;
/// Takes the picture to the window. Variants: FULL, DISTORTED.
extern const std::string_view Finish;
/// Draw lists on the screen. Variants: TEXTURED, DISTANCE_FIELD.
extern const std::string_view Flat;

} // namespace Roviraz::Gl::Shaders
