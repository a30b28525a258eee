#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

struct Environment;

inline constexpr int SeatsPerRow = 5;

/// A terminal's scenery, being put together.
struct Terminal {
    const TerminalPlan& plan;
    Theme theme;
    Site site = {};

    /// All that follows from the plan alone.
    void PutBuilding();
    /// How far below the roof a point is.
    float DropTo(Vec3 point) const;
    void HangSign(Vec3 place, const char* towardGate, const char* towardEntrance, float width);
    /// A row of flags down each side of the hall, at these values of z.
    void HangBanners(float x, float height, std::initializer_list<float> places);
    /// Rows of seats on a carpet.
    void PutSeating(const TerminalPlan::Seating& seating, const Color& seats);
    /// A band of colour on the floor that leads from the entrances to a ring round `hub`.
    void PutWayIn(Vec2 hub, float radius);

    void Raise(World& world, Environment environment) const;
};

/// The middle of each island of a seating, which faces the way that the seating does.
std::vector<Pose> SeatIslands(const TerminalPlan::Seating& seating);

} // namespace Roviraz
