#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace Roviraz {

/// A point light without shadows. Only the few that matter most to the view are drawn, so keep lights for what
/// flashes or moves; steady lamps are better made of glowing shapes.
class Light : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Light;

    Color color{1, 1, 1, 1};
    /// 1 is about as bright as daylight close by. Higher values level off, so 10 is vivid and not blinding.
    float intensity = 1;
    /// Where the light has faded to nothing, in metres.
    float range = 8;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
