#pragma once

#include <optional>

#include "ads/ad_backends.hpp"

namespace Roviraz {

/// Calls that the stand-in services make on later frames, as a real SDK answers on the main thread later.
class AdCallQueue {
public:
    void After(double realSeconds, std::function<void()> call);
    /// Runs what is due by `now`, in order.
    void Run(double now);

private:
    struct Call {
        double due;
        std::function<void()> call;
    };
    std::vector<Call> calls;
    double lastNow = 0;
};

/// An ad network that runs on this machine. With `hasAds` it fills every request with a clearly marked test ad, which
/// a screen of the kit draws; without, it has nothing to give. Tests steer it through its fields.
class StandInAdNetwork final : public AdNetworkSdk {
public:
    struct View {
        AdFormat format;
        std::string unit;
        AdPosition position;
        Vec2 size;
        AdCallbacks callbacks;
        bool loaded = false;
        bool shown = true;
    };
    struct FullScreen {
        AdFormat format;
        std::string unit;
        double shownAt;
    };

    std::string name;
    bool hasAds = false;
    bool startsUp = true;
    /// Formats that it has no ad for even with `hasAds`.
    std::vector<AdFormat> unfilled;
    /// Formats whose ready ads fail when they are to be shown, as an ad that expired while it waited.
    std::vector<AdFormat> failsToShow;
    /// A full-screen test ad closes by itself after so long, and a rewarded one then counts as watched.
    double adSeconds = 5;
    double loadSeconds = 0.3;
    double revenue = 0.0021;

    StandInAdNetwork(std::string networkName, AdCallQueue& queue, bool withAds);

    void Initialise(std::function<void(bool)> done) override;
    bool IsInitialised() const override { return initialised; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    std::string sdkKey;
    void LoadFullScreen(AdFormat format, const std::string& unit, AdCallbacks callbacks) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void ShowFullScreen(AdFormat format, const std::string& unit) override;
    int CreateView(AdFormat format, const std::string& unit, AdPosition position, Vec2 size,
                   AdCallbacks callbacks) override;
    void LoadView(int view) override;
    void SetViewShown(int view, bool shown) override;
    void DestroyView(int view) override;
    Vec2 ViewPixels(int view) const override;

    const std::map<int, View>& Views() const { return views; }
    const std::optional<FullScreen>& Showing() const { return showing; }
    /// The player closes the full-screen ad, early or not.
    void CloseFullScreen();
    /// The player taps the ad, which opens its page outside the game.
    void Tap(int view);
    /// How many full-screen ads have been shown, by format.
    int ShownCount(AdFormat format) const;

private:
    bool Fills(AdFormat format) const;

    AdCallQueue& queue;
    bool initialised = false;
    int nextView = 1;
    std::map<int, View> views;
    std::map<std::pair<AdFormat, std::string>, AdCallbacks> ready;
    std::optional<FullScreen> showing;
    AdCallbacks showingCallbacks;
    std::map<AdFormat, int> shownCounts;
};

/// Consent that is given at once, or that a test withholds.
class StandInConsent final : public ConsentSdk {
public:
    bool allowsAds = true;
    bool formRequired = false;
    int formsShown = 0;
    explicit StandInConsent(AdCallQueue& queue) : queue(queue) {}
    void RequestUpdate(std::function<void(const std::string&)> done) override;
    bool CanRequestAds() const override { return allowsAds; }
    std::string Status() const override { return allowsAds ? "Obtained" : "Required"; }
    void LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) override;
    void Reset() override { allowsAds = false; }

private:
    AdCallQueue& queue;
};

/// Analytics kept in memory. Without `available` its dependency check fails, and the kit drops every event.
class StandInAnalytics final : public AnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    bool available = false;
    std::vector<Event> events;
    explicit StandInAnalytics(bool isAvailable) : available(isAvailable) {}
    void CheckDependencies(std::function<void(const std::string&)> done) override;
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) override;
};

class StandInAttribution final : public AttributionSdk {
public:
    std::string connectedKey;
    std::vector<std::string> events;
    std::vector<std::string> subscriptions;
    std::vector<std::string> impressions;
    void Connect(const std::string& key) override { connectedKey = key; }
    void SendEvent(const std::string& name) override { events.push_back(name); }
    void SubscribeImpressions(const std::string& network) override { subscriptions.push_back(network); }
    void ReportImpression(const std::string& network, const std::string& json) override;
};

/// A device with a vibrator and pop-ups that the kit's screens draw, when `hasPopups`.
class StandInDevice final : public DeviceSdk {
public:
    struct Popup {
        std::string title, message;
        std::vector<std::string> buttons;
        std::string link;
        std::function<void(int)> answered;
    };
    bool hasPopups = false;
    int memoryMegabytes = 6144;
    /// A phone's screen.
    float dotsPerInch = 400;
    std::optional<bool> reachable;
    std::vector<int> vibrations;
    std::optional<Popup> popup;
    /// Rating pages opened by the rate answer.
    std::vector<std::string> ratingPagesOpened;

    explicit StandInDevice(bool withPopups) : hasPopups(withPopups) {}
    void Vibrate(int vibrationType) override;
    void ShowRatePopup(const std::string& title, const std::string& message, const std::string& rate,
                       const std::string& remind, const std::string& decline, const std::string& link,
                       std::function<void(int)> answered) override;
    void ShowMessagePopup(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> answered) override;
    bool IsNetworkReachable() const override;
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }
    float ScreenDotsPerInch() const override { return dotsPerInch; }
    /// The player presses button `index` of the pop-up.
    void Answer(int index);
};

/// The stand-ins of a world's `AdBackends`, for tests and for the kit's screens to draw.
struct TestAds {
    StandInAdNetwork& firstNetwork;
    StandInAdNetwork& secondNetwork;
    StandInAdNetwork& mediationNetwork;
    StandInConsent& consent;
    StandInAnalytics& analytics;
    StandInAttribution& attribution;
    StandInDevice& device;

    static TestAds Of(AdBackends& backends);
};

} // namespace Roviraz
