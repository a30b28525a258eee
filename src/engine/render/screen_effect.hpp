#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace Roviraz {

/// A look laid over the main camera's whole picture, beneath the interface. The fields describe it at full weight.
class ScreenEffect : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Effect;

    /// From 0, unseen, to 1.
    float weight = 0;
    /// Covers the picture evenly, by its alpha.
    Color wash{0, 0, 0, 0};
    /// Creeps in from the edges, by its alpha.
    Color vignette{0, 0, 0, 0};
    /// Each from 0 to 1.
    float desaturation = 0;
    float doubleVision = 0;
    float wobble = 0;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
