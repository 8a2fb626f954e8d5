// Scene objects: transforms, rectangles, and the component life cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/HeadlessHost.h"

using namespace engine;

namespace {

// Checks scene objects by working out world positions from parent chains and by recording
// component callbacks in order. Recorder appends "name:callback" to a log the test owns, and drops
// the note while no log is set. When the log and name are assigned therefore decides which early
// callbacks are seen. Callbacks also run while a host shuts down, so a log must outlive the host
// whose components write to it.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note(const char* what) {
        if (log) log->push_back(name + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

TEST(Transform, WorldPositionThroughScaledRotatedParents) {
    HeadlessHost host;
    GameObject& root = GameObject::Create("root");
    root.localPosition = {1, 2, 0};
    root.localScale = {2, 2, 1};
    GameObject& child = GameObject::Create("child", &root);
    child.localPosition = {3, 0, 0};
    // The parent's scale applies to the child's offset before its position is added: 1 + 2 * 3 =
    // 7, and y stays 2.
    EXPECT_FLOAT_EQ(child.WorldPosition().x, 7);
    EXPECT_FLOAT_EQ(child.WorldPosition().y, 2);

    // The angle is in degrees and turns counter-clockwise: the scaled offset (6, 0) becomes (0,
    // 6), giving (1, 8). The sine and cosine are not exact in floats, hence the tolerance from
    // here on.
    root.localRotation = 90;
    EXPECT_NEAR(child.WorldPosition().x, 1, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 8, 1e-5);

    // Setting a world position has to undo the parent's move, turn and scale. The offset (-4, 2)
    // turned back is (2, 4), and halved it gives the local position (1, 2).
    child.SetWorldPosition({-3, 4, 0});
    EXPECT_NEAR(child.WorldPosition().x, -3, 1e-5);
    EXPECT_NEAR(child.WorldPosition().y, 4, 1e-5);
    // Moving the child must not touch its scale: it still has the parent's 2 times its own 1.
    EXPECT_FLOAT_EQ(child.LossyScale().x, 2);
}

TEST(Transform, ReparentKeepingWorldPositionAndScale) {
    HeadlessHost host;
    GameObject& a = GameObject::Create("a");
    a.localPosition = {5, 0, 0};
    a.localScale = {0.5f, 0.5f, 1};
    GameObject& b = GameObject::Create("b");
    b.localPosition = {-1, 1, 0};
    GameObject& item = GameObject::Create("item", &a);
    item.localPosition = {2, 2, 0};
    // The item starts at 5 + 0.5 * 2 = 6 and 0.5 * 2 = 1. To stay there under b, which is at (-1,
    // 1) and unscaled, its local position must become (7, 0) and its local scale 0.5.
    const Vec3 before = item.WorldPosition();
    item.SetParent(&b, true);
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_NEAR(item.WorldPosition().x, before.x, 1e-5);
    EXPECT_NEAR(item.WorldPosition().y, before.y, 1e-5);
    EXPECT_NEAR(item.LossyScale().x, 0.5f, 1e-6);
}

TEST(Transform, LowerLeftPivotAndAnchors) {
    HeadlessHost host;
    GameObject& parent = GameObject::Create("parent");
    parent.size = {200, 100};
    parent.pivot = {0.5f, 0.5f};
    GameObject& child = GameObject::Create("child", &parent);
    child.size = {20, 10};
    child.pivot = {0, 0};
    child.anchor = {0, 0};  // the parent's lower-left corner
    child.localPosition = {5, 5, 0};
    // The parent's centred pivot puts its lower-left corner at (-100, -50), and the offset of 5
    // from that anchor gives (-95, -45).
    EXPECT_FLOAT_EQ(child.WorldPosition().x, -95);
    EXPECT_FLOAT_EQ(child.WorldPosition().y, -45);
    // The rectangle is measured from the object's own pivot, so with the pivot at the lower left
    // it starts at 0 rather than at -10.
    const Rect r = child.LocalRect();
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.w, 20);
}

TEST(LifeCycle, OrderAcrossFramesActivationAndDestroy) {
    // Declared before the host because locals are destroyed in reverse order: the host may still
    // run callbacks that write here while it goes away.
    std::vector<std::string> log;
    HeadlessHost host;
    GameObject& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    r.name = "r";
    // Awake/OnEnable ran inside AddComponent before the log was attached.
    host.Step();
    host.Step();
    // Both switches happen between two frames, yet each has its callback. Start is not repeated
    // after the second one, as the expected list shows.
    o.SetActive(false);
    o.SetActive(true);
    GameObject::Destroy(&o);
    // Asks that the object already counts as destroyed right after Destroy. The reference can
    // still be used here because the object is removed by the step that follows.
    EXPECT_FALSE(o.IsDestroyed() == false);
    host.Step();
    // There is no third Update: the object was active again, but it was destroyed before the next
    // frame ran.
    const std::vector<std::string> expected = {"r:Start",    "r:Update",    "r:Update",   "r:OnDisable",
                                               "r:OnEnable", "r:OnDisable", "r:OnDestroy"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(host.Find("o"), nullptr);
}

TEST(LifeCycle, BuildBatchDefersWakeSoFieldsCanBeSet) {
    // Both recorders are still alive when the host is destroyed, so the log has to be declared
    // first to outlive their last callbacks.
    std::vector<std::string> log;
    HeadlessHost host;
    {
        // While the batch is in scope, added components are not woken. Leaving the scope wakes
        // them, by which time both have their log and name, so Awake and OnEnable are recorded
        // here.
        Runtime::BuildBatch batch;
        GameObject& o = GameObject::Create("o");
        auto& a = o.AddComponent<Recorder>();
        a.log = &log;
        a.name = "a";
        auto& b = o.AddComponent<Recorder>();
        b.log = &log;
        b.name = "b";
        EXPECT_TRUE(log.empty());
    }
    // All Awakes, then all OnEnables, in creation order.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "b:Awake", "a:OnEnable", "b:OnEnable"}));
}

TEST(LifeCycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;
    HeadlessHost host;
    GameObject& parent = GameObject::Create("parent");
    // Switched off before the child exists. The child is active in itself, but its inactive parent
    // holds back its component's Awake, so the log can be attached in time without a batch.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent);
    auto& r = child.AddComponent<Recorder>();
    r.log = &log;
    r.name = "c";
    host.Step();
    EXPECT_TRUE(log.empty());
    // The held-back Awake and OnEnable come now, followed by Start and Update.
    parent.SetActive(true);
    host.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));
}

TEST(LifeCycle, DestroyDuringUpdateKeepsObjectUntilFrameEnd) {
    HeadlessHost host;
    struct SelfDestroy : Component {
        void Update() override {
            GameObject::Destroy(&gameObject());
            EXPECT_EQ(gameObject().Name(), "doomed");  // still usable until the frame ends
        }
    };
    GameObject& o = GameObject::Create("doomed");
    auto& component = o.AddComponent<SelfDestroy>();
    // The plain reference must not be used once the object is gone. The Ref can still be asked,
    // and turns false when its component has been destroyed.
    Ref<SelfDestroy> ref = &component;
    host.Step();  // Start, then Update destroys it; it is gone at the end of the frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(host.Find("doomed"), nullptr);
}

TEST(LifeCycle, ShutdownDisablesAndEndsEveryComponentIncludingPersistentOnes) {
    // Subscriptions to static events end in OnDisable and OnDestroy: a runtime that goes away must run both.
    std::vector<std::string> log;
    {
        HeadlessHost host;
        GameObject& scene = GameObject::Create("scene");
        GameObject& child = GameObject::Create("child");
        child.SetParent(&scene);
        // Made persistent, so it lies outside the scene that holds the other two. The expected
        // list has the scene's component end completely before the persistent one begins to.
        GameObject& keeper = GameObject::Create("keeper");
        GameObject::DontDestroyOnLoad(&keeper);
        for (GameObject* o : {&child, &keeper}) {
            auto& r = o->AddComponent<Recorder>();
            r.log = &log;
            r.name = o->Name();
        }
        host.Step();
        // Drops the callbacks of waking and of the first frame, so that what remains comes from
        // the host's destruction at the end of this scope.
        log.clear();
    }
    const std::vector<std::string> expected = {"child:OnDisable", "child:OnDestroy", "keeper:OnDisable",
                                               "keeper:OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST(Scenes, LoadReplacesSceneAndKeepsPersistentObjects) {
    HeadlessHost host;
    host.Rt().RegisterScene(0, "A", [] { GameObject::Create("fromA"); });
    host.Rt().RegisterScene(1, "B", [] { GameObject::Create("fromB"); });
    // LoadSceneNow runs the scene's builder within the call, so "fromA" exists at once, while
    // LoadScene below only asks for the change.
    host.Rt().LoadSceneNow(0);
    GameObject& keeper = GameObject::Create("keeper");
    // Without this the keeper, created while scene A is active, would go away together with A.
    GameObject::DontDestroyOnLoad(&keeper);
    host.Rt().LoadScene(1);
    EXPECT_NE(host.Find("fromA"), nullptr);  // loading waits for the end of the frame
    host.Step();
    EXPECT_EQ(host.Find("fromA"), nullptr);
    EXPECT_NE(host.Find("fromB"), nullptr);
    EXPECT_NE(host.Find("keeper"), nullptr);
    EXPECT_EQ(host.Rt().ActiveSceneIndex(), 1);
}

}  // namespace
