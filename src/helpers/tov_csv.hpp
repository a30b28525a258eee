#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Roviraz::Tovrin {

/// Gathers a table of figures and writes it to the log as comma-separated text.
class TovCsv {
public:
    explicit TovCsv(const std::vector<std::string>& names) : text(fmt::format("{}", fmt::join(names, ","))) {}

    void AddRow(const std::vector<std::string>& values) { text += fmt::format("\n{}", fmt::join(values, ",")); }
    void Flush() const { Log::Info("{}\n", text); }

private:
    std::string text;
};

} // namespace Roviraz::Tovrin
