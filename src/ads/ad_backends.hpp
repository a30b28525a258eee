#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace Roviraz {

class World;

/// What an ad network's views and full-screen ads are.
enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
/// Where a banner view stands on the screen.
enum class AdPosition { TopCenter, TopLeft, TopRight, BottomLeft };

/// What a network reports of one view or full-screen ad. Every callback arrives on the main thread, in a later frame.
struct AdCallbacks {
    /// Loaded, or failed with the network's message.
    std::function<void(const std::string& error)> loaded;
    std::function<void()> opened;
    /// The player closed it; `rewarded` once a rewarded video was watched to its end.
    std::function<void(bool rewarded)> closed;
    /// A ready full-screen ad could not be shown, with the network's message: nothing came on screen.
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> clicked;
    /// Revenue in US dollars.
    std::function<void(double revenue)> paid;
};

/// One ad network's SDK as the kit uses it. Views are numbered by the SDK.
class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;
    /// `done` hears whether the SDK has started.
    virtual void Initialise(std::function<void(bool started)> done) = 0;
    virtual bool IsInitialised() const = 0;
    /// The network's own key, given before it starts.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void LoadFullScreen(AdFormat format, const std::string& unit, AdCallbacks callbacks) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    /// Does nothing for an ad that is not ready.
    virtual void ShowFullScreen(AdFormat format, const std::string& unit) = 0;
    virtual int CreateView(AdFormat format, const std::string& unit, AdPosition position, Vec2 size,
                           AdCallbacks callbacks) = 0;
    virtual void LoadView(int view) = 0;
    virtual void SetViewShown(int view, bool shown) = 0;
    virtual void DestroyView(int view) = 0;
    /// The view's size in pixels.
    virtual Vec2 ViewPixels(int view) const = 0;
};

/// The consent service that comes with the first network.
class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    /// `done` hears an error message, empty when the update went through.
    virtual void RequestUpdate(std::function<void(const std::string& error)> done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual std::string Status() const = 0;
    virtual void LoadAndShowFormIfRequired(std::function<void(const std::string& error)> done) = 0;
    virtual void Reset() = 0;
};

/// The analytics service. Its dependency check may finish on a thread of its own.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

/// The install attribution and ad revenue service.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void Connect(const std::string& key) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SubscribeImpressions(const std::string& network) = 0;
    virtual void ReportImpression(const std::string& network, const std::string& json) = 0;
};

/// The vibrator, and the device's own pop-ups and reachability.
class DeviceSdk {
public:
    virtual ~DeviceSdk() = default;
    virtual void Vibrate(int vibrationType) = 0;
    /// `answered` hears 0 (rate), 1 (remind) or 2 (decline).
    virtual void ShowRatePopup(const std::string& title, const std::string& message, const std::string& rate,
                               const std::string& remind, const std::string& decline, const std::string& link,
                               std::function<void(int)> answered) = 0;
    virtual void ShowMessagePopup(const std::string& title, const std::string& message, const std::string& button,
                                  std::function<void()> answered) = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    /// 0 when the device does not say.
    virtual float ScreenDotsPerInch() const = 0;
};

/// The three networks and the services round them, picked by the setting `ads.backend`, with the opener of links.
/// `none` has no ads to give and shows nothing; `test` is `TestAds`.
struct AdBackends {
    explicit AdBackends(World& world);

    std::unique_ptr<AdNetworkSdk> firstNetwork;
    std::unique_ptr<AdNetworkSdk> secondNetwork;
    std::unique_ptr<AdNetworkSdk> mediationNetwork;
    std::unique_ptr<ConsentSdk> consent;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<DeviceSdk> device;
    /// Hands a store page or any other link to the system. Tests replace it.
    std::function<void(const std::string& url)> openLink;

private:
    std::shared_ptr<void> keepAlive;
};

} // namespace Roviraz
