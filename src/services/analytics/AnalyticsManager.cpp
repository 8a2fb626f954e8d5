/*
 * Sends each analytics call to every active service and keeps one service's exception from
 * stopping the rest. Init must run first: it filters the configured services into the active list,
 * and until then the event methods log an error and send nothing. The public event methods share
 * one pattern: check, fan out through ForEachService, then optionally log the event. The first
 * manager to awake becomes the shared instance.
 */
#include "services/analytics/AnalyticsManager.h"

#include <exception>

#include "engine/Log.h"
#include "rules/save/DictionaryNumberText.h"
#include "services/core/IGameLogger.h"

namespace services {

namespace {
// C++ exceptions carry no stack trace; the line says so instead of leaving a gap.
constexpr std::string_view NO_STACK_TRACE = "unavailable";

// Prefers the name of the game object the service sits on, and falls back to the service's own
// name when it has none.
std::string ObjectName(const BaseAnalyticsService& service) {
    return service.gameObjectPtr() ? service.gameObject().Name() : service.ServiceName();
}

// For a service named "Vexo Analytics" failing in BuyItem with "timeout", the line reads "Vexo
// Analytics. BuyItem is not send. Error: timeout. StackTrace: unavailable".
std::string FailureLine(const BaseAnalyticsService& service, std::string_view operation, std::string_view message) {
    std::string line = ObjectName(service);
    line += ". ";
    line += operation;
    line += " is not send. Error: ";
    line += message;
    line += ". StackTrace: ";
    line += NO_STACK_TRACE;
    return line;
}
}  // namespace

AnalyticsManager::~AnalyticsManager() {
    // Only the registered manager clears the pointer, so destroying a duplicate leaves the real
    // instance reachable.
    if (_instance == this) _instance = nullptr;
}

void AnalyticsManager::Awake() {
    if (!_instance) _instance = this;
}

void AnalyticsManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AnalyticsManager::Init(IGameLogger* logger) {
    // The pointer is kept without ownership, so the logger must stay alive as long as this manager
    // may log.
    _logger = logger;
    _tag = ClassName();
    std::vector<engine::Ref<BaseAnalyticsService>> active;
    for (const auto& ref : _services) {
        BaseAnalyticsService* service = ref.Get();
        // Availability and the on switch are read only here; switching a service off later does
        // not remove it from the active list.
        if (!service || !service->IsAvailable() || !service->IsOn()) continue;
        // A service whose start failed may still report: it is accepted anyway.
        try {
            service->Init(logger);
        } catch (const std::exception& e) {
            LogError(FailureLine(*service, "Init", e.what()));
        } catch (...) {
            LogError(FailureLine(*service, "Init", "unknown error"));
        }
        // Also logged after a failed start, so this line alone does not prove that Init succeeded.
        Log("Analytics service '" + ObjectName(*service) + "' is initialized");
        active.push_back(ref);
    }
    // Built aside and then moved in, so running Init again replaces the earlier list instead of
    // adding each service twice.
    _activeServices = std::move(active);
    _isInitialized = true;
}

std::vector<BaseAnalyticsService*> AnalyticsManager::ActiveServices() const {
    std::vector<BaseAnalyticsService*> services;
    // References whose service is gone are skipped, so the result can be shorter than the stored
    // list.
    for (const auto& ref : _activeServices)
        if (auto* service = ref.Get()) services.push_back(service);
    return services;
}

bool AnalyticsManager::CheckInitialized() {
    if (_isInitialized) return true;
    LogError("Analytics manager is not initialized. Log event is failed");
    return false;
}

// Calls run one after another in configuration order, on the caller's thread. The operation name
// is used only in the failure line.
void AnalyticsManager::ForEachService(std::string_view operation,
                                      const std::function<void(BaseAnalyticsService&)>& call) {
    for (const auto& ref : _activeServices) {
        BaseAnalyticsService* service = ref.Get();
        if (!service) continue;
        try {
            call(*service);
        } catch (const std::exception& e) {
            // Caught inside the loop, so the remaining services still receive the event.
            LogError(FailureLine(*service, operation, e.what()));
        } catch (...) {
            LogError(FailureLine(*service, operation, "unknown error"));
        }
    }
}

void AnalyticsManager::LogEvent(const std::string& category, const std::string& action, int64_t value) {
    // The formatted text selects the string overload, which does the initialisation check and the
    // sending; 42 goes out as "42".
    LogEvent(category, action, NumberText::FormatInteger(value));
}

void AnalyticsManager::LogEvent(const std::string& category, const std::string& action, const std::string& value) {
    if (!CheckInitialized()) return;
    // Capturing by reference is fine because ForEachService finishes its calls before returning; a
    // service that keeps the data for later needs its own copy.
    ForEachService("LogEvent", [&](BaseAnalyticsService& s) { s.LogEvent(category, action, value); });
    // Written once per event, after the fan-out, even if a service failed or none is active.
    if (_useEventsLogging) Log("Log event: " + category + "." + action + "." + value);
}

void AnalyticsManager::StartPurchase(const std::string& productId) {
    if (!CheckInitialized()) return;
    ForEachService("StartPurchase", [&](BaseAnalyticsService& s) { s.StartPurchase(productId); });
    if (_useEventsLogging) Log("Log event: StartPurchase." + productId);
}

void AnalyticsManager::FinishPurchase(const std::string& productId) {
    if (!CheckInitialized()) return;
    ForEachService("FinishPurchase", [&](BaseAnalyticsService& s) { s.FinishPurchase(productId); });
    if (_useEventsLogging) Log("Log event: FinishPurchase." + productId);
}

void AnalyticsManager::ShowBuyItemWindow(const std::string& itemNameKey) {
    if (!CheckInitialized()) return;
    ForEachService("ShowBuyItemWindow", [&](BaseAnalyticsService& s) { s.ShowBuyItemWindow(itemNameKey); });
    if (_useEventsLogging) Log("Log event: ShowBuyItemWindow." + itemNameKey);
}

void AnalyticsManager::BuyItem(const std::string& itemNameKey, int amount) {
    if (!CheckInitialized()) return;
    ForEachService("BuyItem", [&](BaseAnalyticsService& s) { s.BuyItem(itemNameKey, amount); });
    // BuyItem("sword", 3) is logged as "Log event: BuyItem.sword.3".
    if (_useEventsLogging) Log("Log event: BuyItem." + itemNameKey + "." + NumberText::FormatInteger(amount));
}

void AnalyticsManager::ShowAdEvent(const std::string& adPlace) {
    if (!CheckInitialized()) return;
    ForEachService("ShowAd", [&](BaseAnalyticsService& s) { s.ShowAd(adPlace); });
    if (_useEventsLogging) Log("Log event: ShowAd." + adPlace);
}

void AnalyticsManager::Log(std::string_view message) {
    // Without a logger the message is dropped, whereas LogError falls back to the engine log.
    if (_logger) _logger->Log("[" + _tag + "]. " + std::string(message));
}

void AnalyticsManager::LogError(std::string_view message) {
    const std::string line = "[" + _tag + "]. " + std::string(message);
    // Before Init there is no game logger yet; the refusal must still be seen.
    if (_logger)
        _logger->LogError(this, line);
    else
        engine::Log::Error(line);
}

}  // namespace services
