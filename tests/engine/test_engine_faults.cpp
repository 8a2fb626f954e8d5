// Faults that must show: a missing single instance or an impossible state stops a checking build and is
// logged once per place in a release build, which goes on.
#include <gtest/gtest.h>

#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHost.h"
#include "support/LogWatch.h"

using namespace engine;

namespace {

struct Service {};

// The release behaviour, watched in a checking build.
class ReleaseFaults : public testing::Test {
protected:
    void SetUp() override {
        _wasStopping = fault::Stopping();
        fault::SetStopping(false);
    }
    void TearDown() override { fault::SetStopping(_wasStopping); }

    testsupport::LogWatch log;

private:
    bool _wasStopping = true;
};

Service* LookUpMissing() { return Required(static_cast<Service*>(nullptr), "Service"); }

TEST_F(ReleaseFaults, MissingInstanceIsLoggedOncePerPlaceAndAnswersNull) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LookUpMissing(), nullptr);
    EXPECT_EQ(log.Count("missing single instance Service"), 1u);
    EXPECT_TRUE(log.HasError("test_engine_faults.cpp:"));
    Service present;
    EXPECT_EQ(Required(&present, "Service"), &present);
    EXPECT_EQ(log.Count("missing single instance"), 1u);
}

TEST_F(ReleaseFaults, UnknownSceneIndexIsAnImpossibleStateAndChangesNothing) {
    HeadlessHost host;
    host.Rt().RegisterScene(0, "Only", [] { GameObject::Create("content"); });
    host.Rt().LoadSceneNow(0);
    host.Rt().LoadSceneNow(7);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 0);
    EXPECT_NE(host.Find("content"), nullptr);
    EXPECT_TRUE(log.HasError("impossible state: no scene with index 7"));
}

TEST(CheckingFaults, StopTheBuildThatChecks) {
    if (!fault::Stopping()) GTEST_SKIP() << "a Release build goes on past faults, by design";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LookUpMissing(), "missing single instance Service");
    EXPECT_DEATH(Expect(false, "two active scenes"), "impossible state: two active scenes");
    EXPECT_TRUE(Expect(true, "never reported"));
}

}  // namespace
