#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

namespace Roviraz {

/// The kinds of in-house promotion slot; their names are part of the cache's file names.
enum class InHouse { TopBanner, SecondBanner, Icon, Big, Native, InhouseAd, AppOpen, LevelAd };
const char* NameOf(InHouse kind);

/// One of the publisher's other apps, as the descriptor lists it; a missing key stays absent.
struct AppItem {
    std::optional<std::string> StoreID;
    std::optional<std::string> AppTitle;
    /// The app's picture, or in the video descriptor its video.
    std::optional<std::string> IconUrl;
    /// Its package identifier.
    std::optional<std::string> Id;
};

struct CrossPromoDescriptor {
    int AppsCount = 0;
    std::vector<AppItem> Items;
};

/// The apps of a descriptor that the publisher's account publishes, this game aside, in order. Text that is not JSON
/// gives nothing.
std::optional<CrossPromoDescriptor> ParseResponse(const std::string& json);
/// Whether an app may be promoted here: it is the publisher's, it is not this game, and its id is a package name, which
/// can then name a file and sit in a store link.
bool PassesFilter(const AppItem& item);

/// The cache of promotions in the data folder.
namespace PromoFiles {
std::string GetSettingsFilePath(InHouse kind);
bool ConfigFileExists(InHouse kind);
std::string GetImagePath(InHouse kind, const std::string& id);
std::string VideoPath(size_t index);
/// None when the file is missing or is not a PNG or JPEG.
TexturePtr LoadPNG(const std::string& path);
TexturePtr GetPromoSprite(InHouse kind, const std::string& id);
bool WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
void RemoveFiles(const std::vector<std::string>& paths);
} // namespace PromoFiles

} // namespace Roviraz
