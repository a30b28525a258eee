/*
 * Writes small ZIP archives into a temporary folder, unpacks them and checks both the answer and
 * what is left on disk. An empty answer means success and any other text an error. After a
 * refusal, the model's folder must not be there, not even in part.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <zip.h>

#include "support/temporary_folder.hpp"
#include "voice/commands/model_archive.hpp"

namespace Roviraz {
namespace {

namespace fs = std::filesystem;

/// A ZIP archive of the given entries and contents; a name that ends in "/" is a folder.
void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(archive);
    for (const auto& [name, contents] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The source does not copy the contents: libzip reads them in zip_close, so the entries
        // must live until then.
        zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    // The archive is written to disk only here.
    ASSERT_EQ(zip_close(archive), 0);
}

// A file that cannot be opened reads as empty text, so comparing with the expected contents also
// shows that it exists.
std::string Contents(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(ModelArchive, UnpacksTheModelFolderBesideTheArchiveAndLeavesNothingHalfDone) {
    const TemporaryFolder folder;
    WriteZip(folder / "model-en.zip",
             {{"model-en/", ""}, {"model-en/am/final.mdl", "acoustic"}, {"model-en/conf", "c"}});
    EXPECT_EQ(ExtractModelArchive(folder / "model-en.zip", folder.path), "");
    EXPECT_EQ(Contents(fs::path(folder.path) / "model-en" / "am" / "final.mdl"), "acoustic");
    EXPECT_EQ(ModelFolderOf(folder / "model-en.zip", folder.path), fs::path(folder.path) / "model-en");
    // The iterator does not go into subfolders, so the model's own files are not counted.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2) << "the archive and the model alone";
}

TEST(ModelArchive, RefusesEntriesThatReachOutsideIt) {
    for (const char* escape : {"../evil", "model/../../evil", "/tmp/evil", "model\\..\\..\\evil"}) {
        const TemporaryFolder folder;
        // One level down, so that "../evil" would land in the temporary folder, where the test can
        // look for it.
        const fs::path models = fs::path(folder.path) / "models";
        fs::create_directories(models);
        // The harmless entry comes first, so a refusal must leave no trace of it either.
        WriteZip(folder / "models/model.zip", {{"model/conf", "c"}, {escape, "gotcha"}});
        EXPECT_NE(ExtractModelArchive(models / "model.zip", models), "") << escape;
        EXPECT_FALSE(fs::exists(models / "model")) << escape;
        EXPECT_FALSE(fs::exists(fs::path(folder.path) / "evil")) << escape;
        EXPECT_EQ(std::distance(fs::directory_iterator(models), {}), 1) << escape;
    }
}

TEST(ModelArchive, ReportsAnArchiveThatIsMissingUnreadableOrWithoutItsFolder) {
    const TemporaryFolder folder;
    EXPECT_NE(ExtractModelArchive(folder / "missing.zip", folder.path), "");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // archive is opened.
    std::ofstream(folder / "broken.zip") << "not a zip";
    EXPECT_NE(ExtractModelArchive(folder / "broken.zip", folder.path), "");
    // A sound archive, but its entries are not under "other/", the folder its name calls for.
    WriteZip(folder / "other.zip", {{"elsewhere/conf", "c"}});
    EXPECT_NE(ExtractModelArchive(folder / "other.zip", folder.path), "");
    EXPECT_FALSE(fs::exists(fs::path(folder.path) / "other"));
}

} // namespace
} // namespace Roviraz
