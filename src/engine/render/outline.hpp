#pragma once

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace Roviraz {

/// While enabled, draws a line round all the meshes on and below its object. Where outlines share a mesh, the one
/// with the highest priority shows.
class Outline : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Outline;

    Color color{1, 1, 1, 1};
    /// In pixels of a 720-pixel-high screen.
    float width = 3;
    bool throughWalls = false;
    int priority = 0;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
