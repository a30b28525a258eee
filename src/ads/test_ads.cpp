/*
 * Imitates the ad networks, consent form, analytics, attribution and device in memory, and records
 * what was asked of them. Network and consent answers go through an `AdCallQueue`, so callers get
 * them in a later `Run`, as with a real service. A full-screen ad moves from `ready` to `showing`
 * and is used up by one showing, while banner views live in `views` until destroyed. Public
 * settings such as `unfilled`, `failsToShow` and `available` choose the outcome.
 */
#include "ads/test_ads.hpp"

#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>
#include <thread>

namespace Roviraz {

void AdCallQueue::After(double realSeconds, std::function<void()> call) {
    // The delay counts from the time of the last `Run`: after `Run(10)`, a call queued with 2 is
    // due at 12. Even a delay of 0 waits for the next `Run`.
    calls.push_back({lastNow + realSeconds, std::move(call)});
}

void AdCallQueue::Run(double now) {
    lastNow = now;
    // A call may queue others; they wait for a later frame.
    std::vector<Call> due;
    // Due calls are moved out before the first one runs, because a call that queues another would
    // change `calls` during the walk.
    std::erase_if(calls, [&](Call& call) {
        if (call.due > now) return false;
        due.push_back(std::move(call));
        return true;
    });
    for (Call& call : due) call.call();
}

StandInAdNetwork::StandInAdNetwork(std::string networkName, AdCallQueue& queue, bool withAds)
    : name(std::move(networkName)), hasAds(withAds), queue(queue) {}

void StandInAdNetwork::Initialise(std::function<void(bool)> done) {
    // The queued call holds `this`, as the load and close timers do, so the network has to outlive
    // its pending calls.
    queue.After(loadSeconds, [this, done = std::move(done)] {
        initialised = startsUp;
        if (done) done(initialised);
    });
}

bool StandInAdNetwork::Fills(AdFormat format) const {
    return hasAds && initialised && std::ranges::find(unfilled, format) == unfilled.end();
}

void StandInAdNetwork::LoadFullScreen(AdFormat format, const std::string& unit, AdCallbacks callbacks) {
    queue.After(loadSeconds, [this, format, unit, callbacks = std::move(callbacks)] {
        // Whether the ad fills is decided on delivery, so a network that has finished starting up
        // by then can still fill an earlier request.
        if (!Fills(format)) {
            if (callbacks.loaded) callbacks.loaded("No fill");
            return;
        }
        // Stored before `loaded` is called, so `IsReady` is already true inside that callback. An
        // empty string reports success. A second load of the same format and unit replaces the
        // first.
        ready[{format, unit}] = callbacks;
        if (callbacks.loaded) callbacks.loaded({});
    });
}

bool StandInAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
    return ready.contains({format, unit});
}

void StandInAdNetwork::ShowFullScreen(AdFormat format, const std::string& unit) {
    const auto found = ready.find({format, unit});
    // Without a loaded ad, or with one already on screen, the request is dropped and no callback
    // runs.
    if (found == ready.end() || showing) return;
    if (std::ranges::find(failsToShow, format) != failsToShow.end()) {
        const AdCallbacks failing = std::move(found->second);
        ready.erase(found);
        // The failure is queued so that it arrives after this method has returned; the ad is used
        // up all the same.
        queue.After(0, [failing] {
            if (failing.failedToShow) failing.failedToShow("The ad expired");
        });
        return;
    }
    showingCallbacks = std::move(found->second);
    ready.erase(found);
    showing = FullScreen{format, unit, 0};
    ++shownCounts[format];
    if (showingCallbacks.opened) showingCallbacks.opened();
    if (showingCallbacks.paid) showingCallbacks.paid(revenue);
    const int shownNumber = shownCounts[format];
    queue.After(adSeconds, [this, format, shownNumber] {
        // The count identifies the showing this timer belongs to. If interstitial 1 was closed
        // early and interstitial 2 is up, the first timer holds 1, finds 2 and leaves the new ad
        // open.
        if (!showing || showing->format != format || shownCounts[format] != shownNumber) return;
        showing.reset();
        // Only a rewarded ad that ran to its end reports true; `CloseFullScreen` reports false for
        // every format.
        if (showingCallbacks.closed) showingCallbacks.closed(format == AdFormat::Rewarded);
    });
}

void StandInAdNetwork::CloseFullScreen() {
    if (!showing) return;
    showing.reset();
    if (showingCallbacks.closed) showingCallbacks.closed(false);
}

int StandInAdNetwork::ShownCount(AdFormat format) const {
    const auto found = shownCounts.find(format);
    return found == shownCounts.end() ? 0 : found->second;
}

int StandInAdNetwork::CreateView(AdFormat format, const std::string& unit, AdPosition position, Vec2 size,
                                 AdCallbacks callbacks) {
    views[nextView] = {format, unit, position, size, std::move(callbacks)};
    // Ids only go up and are not reused, so a pending load for a destroyed view finds nothing
    // instead of a newer view.
    return nextView++;
}

void StandInAdNetwork::LoadView(int view) {
    queue.After(loadSeconds, [this, view] {
        const auto found = views.find(view);
        if (found == views.end()) return;
        // A copy, because a callback may destroy the view and its callbacks with it. For the same
        // reason the view is looked up again before `paid`.
        const AdCallbacks callbacks = found->second.callbacks;
        if (!Fills(found->second.format)) {
            if (callbacks.loaded) callbacks.loaded("No fill");
            return;
        }
        found->second.loaded = true;
        if (callbacks.loaded) callbacks.loaded({});
        if (callbacks.paid && views.contains(view)) callbacks.paid(revenue);
    });
}

void StandInAdNetwork::SetViewShown(int view, bool shown) {
    if (const auto found = views.find(view); found != views.end()) found->second.shown = shown;
}

void StandInAdNetwork::DestroyView(int view) {
    views.erase(view);
}

Vec2 StandInAdNetwork::ViewPixels(int view) const {
    const auto found = views.find(view);
    // The size is the one given to `CreateView`; an unknown view has size zero.
    return found == views.end() ? Vec2(0) : found->second.size;
}

void StandInAdNetwork::Tap(int view) {
    const auto found = views.find(view);
    if (found == views.end() || !found->second.loaded) return;
    // Copied so that the three calls survive a callback that destroys the view. A view that hasn't
    // loaded ignores the tap.
    const AdCallbacks callbacks = found->second.callbacks;
    if (callbacks.clicked) callbacks.clicked();
    if (callbacks.opened) callbacks.opened();
    if (callbacks.closed) callbacks.closed(false);
}

void StandInConsent::RequestUpdate(std::function<void(const std::string&)> done) {
    // The empty string means no error. `done` has to hold a function, since it is called without a
    // check.
    queue.After(0, [done = std::move(done)] { done({}); });
}

void StandInConsent::LoadAndShowFormIfRequired(std::function<void(const std::string&)> done) {
    queue.After(0, [this, done = std::move(done)] {
        if (formRequired) {
            // Showing the form counts as consent given: ads are allowed from here on.
            ++formsShown;
            allowsAds = true;
        }
        done({});
    });
}

// The callback runs on another thread, so it must touch only what is safe to share, such as an
// atomic flag. The join means that it has finished by the time this method returns.
void StandInAnalytics::CheckDependencies(std::function<void(const std::string&)> done) {
    // The real service answers on a thread of its own.
    std::thread([done = std::move(done), isAvailable = available] {
        done(isAvailable ? "Available" : "Unavailable");
    }).join();
}

void StandInAnalytics::LogEvent(const std::string& eventName,
                                const std::vector<std::pair<std::string, std::string>>& parameters) {
    events.push_back({eventName, parameters});
}

void StandInAttribution::ReportImpression(const std::string& network, const std::string& json) {
    impressions.push_back(network + " " + json);
}

void StandInDevice::Vibrate(int vibrationType) {
    vibrations.push_back(vibrationType);
}

void StandInDevice::ShowRatePopup(const std::string& title, const std::string& message, const std::string& rate,
                                  const std::string& remind, const std::string& decline, const std::string& link,
                                  std::function<void(int)> answered) {
    // A device without pop-ups stays silent: `answered` is not called, so callers can't rely on
    // getting an answer.
    if (!hasPopups) return;
    popup = Popup{title, message, {rate, remind, decline}, link, std::move(answered)};
}

void StandInDevice::ShowMessagePopup(const std::string& title, const std::string& message, const std::string& button,
                                     std::function<void()> answered) {
    if (!hasPopups) return;
    // A message has no link, and its one button makes the index irrelevant, so the wrapper drops
    // it.
    popup = Popup{title, message, {button}, {}, [answered = std::move(answered)](int) { answered(); }};
}

void StandInDevice::Answer(int index) {
    if (!popup) return;
    // The pop-up is taken out before `answered` runs, so that function can open another one
    // without it being cleared here.
    Popup answering = std::move(*popup);
    popup.reset();
    if (index == 0 && !answering.link.empty()) ratingPagesOpened.push_back(answering.link);
    if (answering.answered) answering.answered(index);
}

bool StandInDevice::IsNetworkReachable() const {
    // A value set in `reachable` overrides the look at the real interfaces.
    if (reachable) return *reachable;
    // Reachable through any interface that is up and is not the loopback.
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // An entry can come without an address, so that is tested first. A match proves an active
    // interface, not a working connection.
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next)
        found = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return found;
}

TestAds TestAds::Of(AdBackends& backends) {
    return {static_cast<StandInAdNetwork&>(*backends.firstNetwork),
            static_cast<StandInAdNetwork&>(*backends.secondNetwork),
            static_cast<StandInAdNetwork&>(*backends.mediationNetwork),
            static_cast<StandInConsent&>(*backends.consent),
            static_cast<StandInAnalytics&>(*backends.analytics),
            static_cast<StandInAttribution&>(*backends.attribution),
            static_cast<StandInDevice&>(*backends.device)};
}

} // namespace Roviraz
