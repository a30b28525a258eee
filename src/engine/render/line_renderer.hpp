#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"

#include <vector>

namespace Roviraz {

/// An unlit ribbon through some points that always turns its face to the camera: wires, beams and arcs.
class LineRenderer : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Line;

    std::vector<Vec3> points;
    /// Otherwise the points are in the object's space.
    bool useWorldSpace = true;
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Blend blend = Blend::Alpha;

    void OnEnable() override { Enlist(ListKind); }
    void OnDisable() override { Delist(); }
};

} // namespace Roviraz
