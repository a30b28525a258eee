/*
 * Hands each line to the current world's sink, or prints it to standard error with a prefix for
 * its level.
 */
#include "engine/core/log.hpp"

#include <cstdio>

#include "engine/core/world.hpp"

namespace Roviraz::Log {

void Write(LogLevel level, std::string_view line) {
    if (World* world = World::CurrentOrNull(); world && world->logSink) return world->logSink(level, line);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a zero, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

} // namespace Roviraz::Log
