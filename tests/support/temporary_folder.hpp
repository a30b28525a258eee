#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Roviraz {

/// An empty folder that is removed, with its contents, along with this object.
struct TemporaryFolder {
    std::string path = (std::filesystem::temp_directory_path() / "roviraz-XXXXXX").string();

    TemporaryFolder() {
        if (!mkdtemp(path.data())) std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

} // namespace Roviraz
