#pragma once

#include <filesystem>
#include <string>

namespace Roviraz {

/// Unpacks a speech-model archive, which holds one top-level folder named like the archive, into `destination`. The
/// entries go to a temporary folder first, which is renamed into place when all are out, so a crash leaves no
/// half-unpacked model. An entry with an absolute path or a ".." is refused, and so is the whole archive.
/// Returns the empty string on success, else why it failed.
std::string ExtractModelArchive(const std::filesystem::path& archive, const std::filesystem::path& destination);

/// Where `ExtractModelArchive` puts the model of an archive: its file name without the extension.
std::filesystem::path ModelFolderOf(const std::filesystem::path& archive, const std::filesystem::path& destination);

} // namespace Roviraz
