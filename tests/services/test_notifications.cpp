// Local notifications over a scripted facility: the first available service is chosen, everything pending
// is cancelled at start and on every return, the definitions are scheduled when the game goes away or closes, and
// facility errors are logged with the tag.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/HeadlessHost.h"
#include "engine/Runtime.h"
#include "services/TestLogger.h"
#include "services/core/CoreLocalizationInterfaces.h"
#include "services/notifications/LongTimeNotification.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/UTNotificationsService.h"
#include "services/notifications/WSANativeNotificationService.h"

using namespace services;

namespace {

// Drives a NotificationManager through start, pause, return and quit against a scripted facility
// that records calls instead of showing anything. The test and the ScriptedFacility share one
// FacilityScript: the test sets the switches, the facility updates the counters and the list of
// pending notifications. Each test builds the manager, steps the host once and calls PostStartGame
// before it expects any notification work.
struct FacilityScript {
    bool supported = true;
    bool failCancel = false;
    int initialized = 0;
    int cancelled = 0;
    int finished = 0;
    struct Scheduled {
        int32_t id;
        std::string title;
        std::string message;
        int32_t seconds;
    };
    std::vector<Scheduled> scheduled;
};

class ScriptedFacility final : public ILocalNotificationFacility {
public:
    explicit ScriptedFacility(std::shared_ptr<FacilityScript> script) : _script(std::move(script)) {}
    bool IsSupported() const override { return _script->supported; }
    void Initialize() override { ++_script->initialized; }
    void ScheduleNotification(int32_t id, const std::string& title, const std::string& message,
                              int32_t seconds) override {
        _script->scheduled.push_back({id, title, message, seconds});
    }
    void CancelAllNotifications() override {
        // Throws before counting or clearing, so a failed cancel leaves the script as it was.
        if (_script->failCancel) throw std::runtime_error("facility is gone");
        ++_script->cancelled;
        // Dropping the entries makes the list show what is still pending, not everything ever
        // scheduled.
        _script->scheduled.clear();
    }
    void FinishPending() override { ++_script->finished; }

private:
    // Shared because the facility is moved into the service, out of the test's reach.
    std::shared_ptr<FacilityScript> _script;
};

// A fixed text lets the tests compare the title without loading any translation table.
struct FixedLocalization final : INotificationLocalization {
    std::string LongTimeNotificationMessage() override { return "Come back!"; }
};

class NotificationsTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    std::shared_ptr<FacilityScript> script = std::make_shared<FacilityScript>();
    TestLogger logger;
    FixedLocalization localization;

    // Builds one object with the manager, its services and one LongTimeNotification. The local
    // service is optional and goes first, since the order of the list is the order of preference.
    NotificationManager& Build(bool withLocalService) {
        // Lives until the function returns, so adding the components and both setter calls fall
        // inside the batch.
        engine::Runtime::BuildBatch batch;
        engine::GameObject& object = engine::GameObject::Create("Notifications");
        auto& manager = object.AddComponent<NotificationManager>();
        std::vector<engine::Ref<NotificationService>> services;
        if (withLocalService)
            services.emplace_back(
                &object.AddComponent<UTNotificationsService>(std::make_unique<ScriptedFacility>(script)));
        services.emplace_back(&object.AddComponent<WSANativeNotificationService>());
        manager.SetServices(std::move(services));
        manager.SetNotifications({&object.AddComponent<LongTimeNotification>()});
        return manager;
    }
};

}  // namespace

TEST_F(NotificationsTest, StartAndEveryReturnCancelGoingAwaySchedules) {
    NotificationManager& manager = Build(true);
    host.Step();
    manager.OnPause(false);
    // The manager does not touch the facility until PostStartGame has chosen a service, so an
    // early return event is harmless.
    EXPECT_EQ(script->cancelled, 0) << "nothing before the post-start step";

    manager.PostStartGame(&logger, &localization);
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_EQ(script->initialized, 1);
    EXPECT_EQ(script->cancelled, 1) << "start-up clears what a previous run left";

    manager.OnPause(true);
    ASSERT_EQ(script->scheduled.size(), 1u);
    EXPECT_EQ(script->scheduled[0].id, 1);
    EXPECT_EQ(script->scheduled[0].title, "Come back!");
    EXPECT_EQ(script->scheduled[0].message, "");
    // Four days: 4 * 86400 seconds.
    EXPECT_EQ(script->scheduled[0].seconds, 345600);

    manager.OnPause(false);
    EXPECT_EQ(script->cancelled, 2);
    EXPECT_TRUE(script->scheduled.empty());
    manager.OnPause(false);
    EXPECT_EQ(script->cancelled, 3) << "resuming twice cancels twice";
    // The counter behind the identifiers goes back to 0 on each return, so the next notification
    // gets 1 again.
    EXPECT_EQ(manager.Incrementer(), 0);

    // Identifiers start over after every reset.
    manager.OnPause(true);
    // Shares the counter with the reminder that the pause has just scheduled, hence identifier 2.
    manager.ShowTestNotification();
    ASSERT_EQ(script->scheduled.size(), 2u);
    EXPECT_EQ(script->scheduled[0].id, 1);
    EXPECT_EQ(script->scheduled[1].id, 2);
    EXPECT_EQ(script->scheduled[1].title, "Title");
    EXPECT_EQ(script->scheduled[1].seconds, 15);
    EXPECT_EQ(logger.ErrorCount(), 0u);
}

// Quitting has to end with one reminder whatever came before. After {true} the pause has already
// scheduled one and the quit must not add a second; after {true, false} the return has cancelled
// it and the quit must schedule it anew.
TEST_F(NotificationsTest, ClosingTheGameLeavesExactlyOneReminder) {
    // What the window did before the close: nothing (closed while focused), lost its focus, or lost it and
    // got it back.
    struct Case {
        const char* name;
        std::vector<bool> pausesBeforeQuit;
    };
    const Case cases[] = {
        {"closed while focused", {}},
        {"closed after losing the focus", {true}},
        {"closed after coming back", {true, false}},
        {"closed after coming back twice", {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before Build, because the facility takes its copy of the pointer there.
        // Counters then start at 0 for each case, which the check for one FinishPending call
        // relies on.
        script = std::make_shared<FacilityScript>();
        NotificationManager& manager = Build(true);
        host.Step();
        manager.PostStartGame(&logger, &localization);
        for (bool paused : c.pausesBeforeQuit) manager.OnPause(paused);
        manager.OnQuit();
        ASSERT_EQ(script->scheduled.size(), 1u);
        EXPECT_EQ(script->scheduled[0].id, 1);
        EXPECT_EQ(script->scheduled[0].seconds, 345600);
        EXPECT_EQ(script->finished, 1) << "the facility is told to carry the reminder out before the end";
        // Removes this case's manager, and the step lets the host process that before the next one
        // is built.
        engine::GameObject::Destroy(&manager.gameObject());
        host.Step();
    }
    EXPECT_EQ(logger.ErrorCount(), 0u);
}

TEST_F(NotificationsTest, WithoutAnAvailableServiceNothingHappens) {
    // Only the Windows store variant configured; then the local service on a device without the facility
    // (the desktop).
    script->supported = false;
    // The first round has just the Windows variant; the second adds the local service, whose
    // facility says it is not supported. The script is shared by both rounds, so the zeros checked
    // at the end cover both.
    for (bool withLocalService : {false, true}) {
        NotificationManager& manager = Build(withLocalService);
        host.Step();
        manager.PostStartGame(&logger, &localization);
        manager.OnPause(true);
        manager.OnPause(false);
        manager.ShowTestNotification();
        manager.OnQuit();
        EXPECT_FALSE(manager.IsEnabled());
        // Initialized and enabled are separate: the start ran to its end, but found no service to
        // use.
        EXPECT_TRUE(manager.IsInitialized());
        EXPECT_EQ(manager.ActiveService(), nullptr);
        engine::GameObject::Destroy(&manager.gameObject());
        host.Step();
    }
    // An unsupported facility is not even initialized.
    EXPECT_EQ(script->initialized, 0);
    EXPECT_EQ(script->cancelled, 0);
    EXPECT_EQ(script->finished, 0);
    EXPECT_TRUE(script->scheduled.empty());
}

TEST_F(NotificationsTest, FacilityErrorsAreLoggedWithTheTagAndSwallowed) {
    NotificationManager& manager = Build(true);
    host.Step();
    // Set after Build and before PostStartGame, since the cancel during start-up is the call that
    // has to fail.
    script->failCancel = true;
    manager.PostStartGame(&logger, &localization);
    ASSERT_EQ(logger.ErrorCount(), 1u);
    // Compares the beginning alone, as the stack trace that follows is not a fixed text.
    EXPECT_TRUE(logger.HasStartingWith(
        "[NotificationManager]. CancelNotifications exception: facility is gone; Stacktrace: ", true));
    // The failed cancel must not switch the manager off: going away still schedules the reminder.
    manager.OnPause(true);
    EXPECT_EQ(script->scheduled.size(), 1u) << "the manager keeps working";
}

TEST(LongTimeNotification, DefaultsToFourDaysWithTheLocalizedTitle) {
    LongTimeNotification notification;
    FixedLocalization localization;
    notification.Init(&localization);
    EXPECT_TRUE(notification.NeedShow());
    EXPECT_EQ(notification.Seconds(), 345600);
    EXPECT_EQ(notification.Message(), "");
    EXPECT_EQ(notification.Title(), "Come back!");
    // The constructor takes days: 1 gives 86400 seconds.
    EXPECT_EQ(LongTimeNotification(1).Seconds(), 86400);
}
