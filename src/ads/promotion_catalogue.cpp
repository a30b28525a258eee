/*
 * Parses the list of promotable apps and manages the cache files that belong to it. ParseResponse
 * turns the JSON text into items and keeps those that pass PassesFilter. PromoFiles builds each
 * path from the slot kind, app id or index under one data folder, and reports file trouble through
 * return values rather than its own exceptions.
 */
#include "ads/promotion_catalogue.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "ads/add_ids.hpp"
#include "engine/core/world.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

std::optional<std::string> Member(const nlohmann::json& item, const char* key) {
    // The order of the tests matters: a const JSON value may be indexed only by a key that it has.
    if (!item.is_object() || !item.contains(key) || !item[key].is_string()) return std::nullopt;
    return item[key].get<std::string>();
}

bool IsPackageName(const std::string& id) {
    if (id.empty() || id.size() > 200 || id.front() == '.') return false;
    // The id becomes part of a file name, so a slash must not get through: "com.example.game"
    // passes and "com/example" does not. The cast is needed because isalnum is undefined for
    // negative char values.
    for (char letter : id)
        if (!std::isalnum(static_cast<unsigned char>(letter)) && letter != '.' && letter != '_') return false;
    return id.find("..") == std::string::npos;
}

std::filesystem::path DataFolder() {
    const std::string& folder = PerWorld<Settings>().dataFolder;
    // Without a configured folder the cache sits in the system's temporary folder, where files may
    // not last.
    return folder.empty() ? std::filesystem::temp_directory_path() / "roviraz-promotions"
                          : std::filesystem::path(folder);
}

} // namespace

const char* NameOf(InHouse kind) {
    // The order must match the InHouse enum, whose value is the index: Icon is 2 and Big is 3.
    constexpr const char* Names[]{"TopBanner", "SecondBanner", "Icon",    "Big",
                                  "Native",    "InhouseAd",    "AppOpen", "LevelAd"};
    return Names[static_cast<int>(kind)];
}

bool PassesFilter(const AppItem& item) {
    // An absent StoreID never equals the account's, and Id is tested before it is dereferenced.
    return item.StoreID == AddIds::Get().StoreID && item.Id && *item.Id != PerWorld<Settings>().ads.packageId &&
           IsPackageName(*item.Id);
}

std::optional<CrossPromoDescriptor> ParseResponse(const std::string& json) {
    // With exceptions turned off, bad text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) return std::nullopt;
    CrossPromoDescriptor descriptor;
    const char* key = "AppsList-Android";
    if (root.is_object() && root.contains(key) && root[key].is_array()) {
        for (const nlohmann::json& node : root[key]) {
            // The values must follow the field order of AppItem. A node that is not an object
            // gives four absent members and fails the filter.
            AppItem item{Member(node, "StoreID"), Member(node, "AppTitle"), Member(node, "IconUrl"),
                         Member(node, "Id")};
            if (PassesFilter(item)) descriptor.Items.push_back(std::move(item));
        }
    }
    // Counts the kept apps, not the listed ones: of five entries with this game and one without an
    // Id among them, three remain. Valid JSON without the list gives an empty descriptor, not
    // nullopt.
    descriptor.AppsCount = static_cast<int>(descriptor.Items.size());
    return descriptor;
}

namespace PromoFiles {

std::string GetSettingsFilePath(InHouse kind) {
    return DataFolder() / (std::string(NameOf(kind)) + "_MoreApps.json");
}

bool ConfigFileExists(InHouse kind) {
    std::error_code error;
    return std::filesystem::exists(GetSettingsFilePath(kind), error);
}

std::string GetImagePath(InHouse kind, const std::string& id) {
    // The id follows the kind directly, as in "IconImagecom.example.game.png". The ending is fixed
    // whatever the image format, since LoadPNG goes by the content.
    return DataFolder() / (std::string(NameOf(kind)) + "Image" + id + ".png");
}

std::string VideoPath(size_t index) {
    return DataFolder() / fmt::format("tempVideo{}.mp4", index);
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::error_code error;
    // The error is not examined, because a folder that could not be made shows up as a failed open
    // below and gives false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::string ReadFile(const std::string& path) {
    // A missing file gives an empty string, the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void RemoveFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // Each removal has its own error code, so a file that is already gone does not stop the
        // rest.
        std::error_code error;
        std::filesystem::remove(path, error);
    }
}

TexturePtr LoadPNG(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return nullptr;
    const std::string bytes = ReadFile(path);
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes stb_image add alpha where the file has none, so that the bytes
    // can be read as Color32.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return nullptr;
    // The painter owns this copy, so the decoder's buffer can be freed before the painter runs.
    std::vector<Color32> copied(reinterpret_cast<Color32*>(pixels),
                                reinterpret_cast<Color32*>(pixels) + width * height);
    stbi_image_free(pixels);
    return PaintTexture(
        path, width, height,
        [copied = std::move(copied)](Image& image) { std::ranges::copy(copied, image.Pixels().begin()); },
        {.mipmaps = false});
}

TexturePtr GetPromoSprite(InHouse kind, const std::string& id) {
    return LoadPNG(GetImagePath(kind, id));
}

} // namespace PromoFiles
} // namespace Roviraz
