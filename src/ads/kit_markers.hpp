#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Parts of the kit that other builds of it fill in and this one carries without behaviour, so that its screens keep
/// one shape: the revenue service beside attribution, the consent screen of another region, push notifications, the
/// close button of a subscription offer, the area kept clear of a notch, and the mark of the developer's menu.
class SolarEngineAnalytics final : public Component {};
class GDPRScript final : public Component {};
class QEPushNotifications final : public Component {
public:
    float InitializationDelay = 0;
};
class SubCloseBtnHandler final : public Component {};
class QeAdsSafeArea final : public Component {};
class QEAdsMenuItem final : public Component {};
class SymbolHandler {};

} // namespace Roviraz
