/*
 * Gives each basic type its wire form; composite ones hand on their parts one after another.
 * Nothing in these bytes names a type or a field, so a read must take the parts in the order its
 * write put them.
 */
#include "replication/codec.hpp"

namespace Roviraz {
namespace {

constexpr size_t LongestString = 65'534;

// A comma fold runs strictly left to right, which keeps the parts in wire order.
template <class... Parts>
void ReadEach(NetReader& reader, Parts&... parts) {
    (ReadBasic(reader, parts), ...);
}

} // namespace

void WriteBasic(NetWriter& writer, bool value) {
    writer.WriteFixed<uint8_t>(value);
}
void WriteBasic(NetWriter& writer, float value) {
    writer.WriteFixed(value);
}
void WriteBasic(NetWriter& writer, double value) {
    writer.WriteFixed(value);
}
void WriteBasic(NetWriter& writer, Vec2 value) {
    writer.Write(value.x, value.y);
}
void WriteBasic(NetWriter& writer, Vec3 value) {
    writer.Write(value.x, value.y, value.z);
}
void WriteBasic(NetWriter& writer, Quat value) {
    writer.Write(value.x, value.y, value.z, value.w);
}
void WriteBasic(NetWriter& writer, const Pose& value) {
    writer.Write(value.position, value.rotation);
}
void WriteBasic(NetWriter& writer, Color value) {
    writer.Write(value.r, value.g, value.b, value.a);
}

void WriteBasic(NetWriter& writer, const std::string& value) {
    // The length plus one must fit 16 bits: 65,534 travels as 65,535, while one byte more would
    // wrap to 0 and read back as empty. Link::Queue drops a failed message.
    if (value.size() > LongestString) return writer.Fail();
    writer.WriteFixed(static_cast<uint16_t>(value.size() + 1));
    writer.WriteBytes({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
}

void ReadBasic(NetReader& reader, bool& value) {
    // Any nonzero byte counts as true, so an odd value from a peer still gives a valid bool.
    value = reader.ReadFixed<uint8_t>() != 0;
}
void ReadBasic(NetReader& reader, float& value) {
    value = reader.ReadFloat();
}
void ReadBasic(NetReader& reader, double& value) {
    value = reader.ReadDouble();
}
void ReadBasic(NetReader& reader, Vec2& value) {
    ReadEach(reader, value.x, value.y);
}
void ReadBasic(NetReader& reader, Vec3& value) {
    ReadEach(reader, value.x, value.y, value.z);
}
void ReadBasic(NetReader& reader, Quat& value) {
    ReadEach(reader, value.x, value.y, value.z, value.w);
}
void ReadBasic(NetReader& reader, Pose& value) {
    ReadEach(reader, value.position, value.rotation);
}
void ReadBasic(NetReader& reader, Color& value) {
    ReadEach(reader, value.r, value.g, value.b, value.a);
}

// "abc" arrives as 4 and then three bytes. Lifting a 0 to 1 before the subtraction keeps the
// unsigned length from wrapping round to a huge one.
void ReadBasic(NetReader& reader, std::string& value) {
    // The length travels plus one; 0 stands for a missing string, which reads as an empty one.
    const ByteView text = reader.ReadBytes(std::max<size_t>(reader.ReadFixed<uint16_t>(), 1) - 1);
    value.assign(text.begin(), text.end());
}

} // namespace Roviraz
