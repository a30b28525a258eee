#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/math.hpp"

namespace Roviraz {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Lines go to the current world's sink; without one, and on other threads, to standard error.
namespace Log {

void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace Log
} // namespace Roviraz

/// Positions appear in log lines as "(1.00, 2.00, 3.00)".
template <>
struct fmt::formatter<Roviraz::Vec3> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    template <class Context>
    auto format(const Roviraz::Vec3& v, Context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};
