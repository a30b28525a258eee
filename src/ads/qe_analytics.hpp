#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The kit's event logger over the analytics service; events are dropped until its dependency check succeeded.
class QEAnalytics final : public Component, public Singleton<QEAnalytics> {
public:
    float InitializationDelay = 9;
    static constexpr const char* OS_Version = "12";

    bool isInitialzed() const { return *initialised; }
    void LogScreen(const std::string& str);
    /// An event name the service accepts: no leading dots, digits or blanks, and only letters, digits and "_".
    static std::string Filter(std::string_view str);

private:
    void OnCreate() override;
    void OnStart() override;

    /// Written once from the service's thread.
    std::shared_ptr<std::atomic<bool>> initialised = std::make_shared<std::atomic<bool>>(false);
};

/// Connects the attribution service, which measures installs and ad revenue.
class TenjinAnalytics final : public Component, public Singleton<TenjinAnalytics> {
public:
    void LogScreen(const std::string& str);
    static std::string Filter(std::string_view str) { return QEAnalytics::Filter(str); }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CoConnect();

    bool isService = false;
};

} // namespace Roviraz
