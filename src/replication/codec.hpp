#pragma once

#include <concepts>
#include <string>
#include <tuple>

#include "engine/core/color.hpp"
#include "replication/wire.hpp"

// The wire form of every type that crosses the network. A record of the game gets one by listing its fields,
//     static constexpr std::tuple Fields{&Ticket::seat, &Ticket::name};
// or, for a form of its own, with `void Write(NetWriter&) const` and `static Ticket Read(NetReader&)`.
namespace Roviraz {

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);
template <class T>
concept BasicValue = OneOf<T, bool, float, double, std::string, Vec2, Vec3, Quat, Pose, Color>;
template <class T>
concept Integer = std::integral<T> && !BasicValue<T>;

void WriteBasic(NetWriter& writer, bool value);
void WriteBasic(NetWriter& writer, float value);
void WriteBasic(NetWriter& writer, double value);
void WriteBasic(NetWriter& writer, const std::string& value);
void WriteBasic(NetWriter& writer, Vec2 value);
void WriteBasic(NetWriter& writer, Vec3 value);
void WriteBasic(NetWriter& writer, Quat value);
void WriteBasic(NetWriter& writer, const Pose& value);
void WriteBasic(NetWriter& writer, Color value);
void ReadBasic(NetReader& reader, bool& value);
void ReadBasic(NetReader& reader, float& value);
void ReadBasic(NetReader& reader, double& value);
void ReadBasic(NetReader& reader, std::string& value);
void ReadBasic(NetReader& reader, Vec2& value);
void ReadBasic(NetReader& reader, Vec3& value);
void ReadBasic(NetReader& reader, Quat& value);
void ReadBasic(NetReader& reader, Pose& value);
void ReadBasic(NetReader& reader, Color& value);

template <BasicValue T>
struct Codec<T> {
    static void Write(NetWriter& writer, const T& value) { WriteBasic(writer, value); }
    static T Read(NetReader& reader) {
        T value{};
        ReadBasic(reader, value);
        return value;
    }
};

/// Integers of 32 bits and more are compact; narrower ones keep their width.
template <Integer T>
struct Codec<T> {
    using Limits = std::numeric_limits<T>;

    static void Write(NetWriter& writer, T value) {
        if constexpr (sizeof(T) < 4)
            writer.WriteFixed(value);
        else if constexpr (Limits::is_signed)
            writer.WriteCompactSigned(value);
        else
            writer.WriteCompact(value);
    }
    static T Read(NetReader& reader) {
        if constexpr (sizeof(T) < 4)
            return reader.ReadFixed<T>();
        else if constexpr (Limits::is_signed)
            return static_cast<T>(reader.ReadCompactSigned(Limits::min(), Limits::max()));
        else
            return static_cast<T>(reader.ReadCompact(Limits::max()));
    }
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// A peer can send a value that has no name: never index with one unchecked.
template <Enumeration T>
struct Codec<T> {
    static void Write(NetWriter& writer, T value) { writer.Write(static_cast<int32_t>(value)); }
    static T Read(NetReader& reader) { return static_cast<T>(reader.Read<int32_t>()); }
};

/// The count travels plus one; 0 stands for a missing array, which reads as an empty one.
template <class T>
struct Codec<std::vector<T>> {
    static constexpr size_t MostElements = 16'777'216;

    static void Write(NetWriter& writer, const std::vector<T>& values) {
        if (values.size() > MostElements) return writer.Fail();
        writer.WriteCompact(values.size() + 1);
        for (const T& value : values) writer.Write(value);
    }
    static std::vector<T> Read(NetReader& reader) {
        const size_t count = std::max<size_t>(reader.ReadCompact(MostElements + 1), 1) - 1;
        if (count > reader.Remaining()) reader.Fail();
        std::vector<T> values;
        while (values.size() < count && !reader.Failed()) values.push_back(reader.Read<T>());
        return values;
    }
};

template <class T>
concept ListsItsFields = requires {
    T::Fields;
};

template <ListsItsFields T>
struct Codec<T> {
    static void Write(NetWriter& writer, const T& record) {
        std::apply([&](auto... fields) { writer.Write(record.*fields...); }, T::Fields);
    }
    static T Read(NetReader& reader) {
        T record{};
        const auto read = [&]<class Field>(Field& field) { field = reader.Read<Field>(); };
        std::apply([&](auto... fields) { (read(record.*fields), ...); }, T::Fields);
        return record;
    }
};

template <class T>
concept WritesItself = requires(NetReader& reader) {
    T::Read(reader);
};

template <WritesItself T>
struct Codec<T> {
    static void Write(NetWriter& writer, const T& record) { record.Write(writer); }
    static T Read(NetReader& reader) { return T::Read(reader); }
};

} // namespace Roviraz
