/*
 * Packs a pose into a short header and then just the parts it has, choosing for each part the
 * smallest form that suits it. FormOf makes that choice while writing, and the forms byte carries
 * it, so Read needs no other hint. Moving poses may be quantised, while the other kinds go out
 * exact. Write and Read must handle the fields in the same order and widths.
 */
#include "replication/pose_update.hpp"

namespace Roviraz {
namespace {

// The numeric values travel in two bits each, so four forms are the limit, and both peers must
// number them alike.
enum class PositionForm : uint8_t { None, Grid, Exact, GridOnFloor };
enum class RotationForm : uint8_t { None, Yaw, SmallestThree, Exact };

constexpr float GridStepsPerMetre = 128;
// About 255.99 metres, the furthest that a signed 16-bit step count reaches.
constexpr float GridReach = INT16_MAX / GridStepsPerMetre;
constexpr float YawSteps = 65536;
/// No component but the largest of a unit quaternion exceeds this.
constexpr float SmallComponent = 0.70710678f;
constexpr float SmallSteps = 511;
/// Further out floats are too coarse to play in, and their squares come near to overflowing.
constexpr float FurthestSane = 1e6f;

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

PositionForm FormOf(const std::optional<Vec3>& position, bool exact) {
    if (!position) return PositionForm::None;
    if (exact || !(Largest(*position) < GridReach)) return PositionForm::Exact;
    // A height that rounds to no steps is left out and read back as 0: 0.003 m is 0.38 steps and
    // counts as floor, 0.01 m is 1.28 and does not.
    return RoundToInt(position->y * GridStepsPerMetre) == 0 ? PositionForm::GridOnFloor : PositionForm::Grid;
}

RotationForm FormOf(const std::optional<Quat>& rotation, bool exact) {
    if (!rotation) return RotationForm::None;
    if (exact) return RotationForm::Exact;
    return std::abs(rotation->x) + std::abs(rotation->z) < 1e-4f ? RotationForm::Yaw : RotationForm::SmallestThree;
}

uint32_t PackSmallestThree(Quat rotation) {
    int largest = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(rotation[i]) > std::abs(rotation[largest])) largest = i;
    // A quaternion and its negation are the same rotation, so the largest component can be made
    // positive and its sign need not be sent.
    if (rotation[largest] < 0) rotation = -rotation;
    uint32_t bits = largest;
    // The index ends up in the top two bits, above three 10-bit values from 0 to 1022. Zero
    // becomes exactly 511 and unpacks to exactly zero. The clamp keeps a component that is
    // slightly too large from spilling into its neighbour.
    for (int i = 0; i < 4; ++i)
        if (i != largest) bits = bits << 10 | RoundToInt((Clamp(rotation[i] / SmallComponent, -1, 1) + 1) * SmallSteps);
    return bits;
}

Quat UnpackSmallestThree(uint32_t bits) {
    const int largest = static_cast<int>(bits >> 30);
    Quat rotation;
    float rest = 1;
    // Runs backwards because the component packed last sits in the lowest bits.
    for (int i = 3; i >= 0; --i) {
        if (i == largest) continue;
        rotation[i] = ((bits & 1023) / SmallSteps - 1) * SmallComponent;
        rest -= rotation[i] * rotation[i];
        bits >>= 10;
    }
    // Three large values can sum to squares above 1, and the root of a negative rest would be NaN.
    rotation[largest] = std::sqrt(std::max(rest, 0.f));
    return Normalized(rotation);
}

Vec3 ReadSane(NetReader& reader) {
    const auto v = reader.Read<Vec3>();
    // Flags a far-off vector as if it were infinite, so that PoseStream::Receive skips the pose;
    // the read itself goes on.
    reader.sawInfinity |= Largest(v) > FurthestSane;
    return v;
}

} // namespace

void PoseUpdate::Write(NetWriter& writer) const {
    const PositionForm positionForm = FormOf(position, kind != Kind::Moving);
    const RotationForm rotationForm = FormOf(rotation, kind != Kind::Moving);
    // Bits 0-1 hold the kind, 2-3 the position form, 4-5 the rotation form and 6 the scale. A
    // moving pose on the floor with yaw alone gives 3 << 2 | 1 << 4 = 28.
    const int forms = static_cast<int>(kind) | static_cast<int>(positionForm) << 2 |
                      static_cast<int>(rotationForm) << 4 | scale.has_value() << 6;
    writer.Write(netId, component, epoch, static_cast<uint8_t>(forms));

    if (positionForm == PositionForm::Exact) writer.Write(*position);
    const auto onGrid = [](float metres) { return static_cast<int16_t>(RoundToInt(metres * GridStepsPerMetre)); };
    if (positionForm == PositionForm::Grid) writer.Write(onGrid(position->x), onGrid(position->y), onGrid(position->z));
    if (positionForm == PositionForm::GridOnFloor) writer.Write(onGrid(position->x), onGrid(position->z));
    if (rotationForm == RotationForm::Exact) writer.Write(*rotation);
    if (rotationForm == RotationForm::SmallestThree) writer.WriteFixed(PackSmallestThree(*rotation));
    // atan2 gives half the yaw, so dividing by Pi makes 65536 steps a full turn: 90 degrees is
    // 16384. The cast wraps negative angles, so -90 becomes 49152, which reads back as 270.
    if (rotationForm == RotationForm::Yaw)
        writer.Write(static_cast<uint16_t>(RoundToInt(std::atan2(rotation->y, rotation->w) / Pi * YawSteps)));
    if (scale) writer.Write(*scale);
}

PoseUpdate PoseUpdate::Read(NetReader& reader) {
    PoseUpdate update{reader.Read<uint32_t>(), reader.Read<uint8_t>(), reader.Read<uint8_t>()};
    const auto forms = reader.Read<uint8_t>();
    update.kind = static_cast<Kind>(forms & 3);
    const auto onGrid = [&] { return reader.Read<int16_t>() / GridStepsPerMetre; };
    switch (static_cast<PositionForm>(forms >> 2 & 3)) {
    case PositionForm::None: break;
    // Braces evaluate from left to right, which keeps x, y and z in the order they were written.
    case PositionForm::Grid: update.position = Vec3{onGrid(), onGrid(), onGrid()}; break;
    case PositionForm::Exact: update.position = ReadSane(reader); break;
    case PositionForm::GridOnFloor: update.position = Vec3{onGrid(), 0, onGrid()}; break;
    }
    switch (static_cast<RotationForm>(forms >> 4 & 3)) {
    case RotationForm::None: break;
    case RotationForm::Yaw: update.rotation = AngleAxis(reader.Read<uint16_t>() / YawSteps * 360, Axis::Up); break;
    case RotationForm::SmallestThree: update.rotation = UnpackSmallestThree(reader.ReadFixed<uint32_t>()); break;
    case RotationForm::Exact: update.rotation = Normalized(reader.Read<Quat>()); break;
    }
    if (forms >> 6 & 1) update.scale = ReadSane(reader);
    return update;
}

} // namespace Roviraz
