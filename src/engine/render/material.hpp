#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Roviraz {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

enum class Blend : uint8_t { Opaque, Alpha, Additive };

/// The look of one slot of a mesh. It is a small value, and each renderer has its own copy to tint or swap.
/// A surface shows `texture * (vertex colour * color * light + emission)`.
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};
    TexturePtr texture;
    Color emission{0, 0, 0, 1};
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    Blend blend = Blend::Opaque;
    /// Shows its colour as it is, whatever light falls on it.
    bool unlit = false;
};

} // namespace Roviraz
