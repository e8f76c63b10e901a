/*
 * Pins down how a scene runs its nodes: which hooks fire and in what order, when destruction takes
 * effect, how routines stop and how exactly the clock advances. Many tests attach components that
 * record what happens to them, move time by hand with Tick (one frame) or RunFor (a span cut into
 * frames), then compare the record. The clock is compared in whole microseconds, so even the
 * smallest drift shows. The singleton test relies on static state that outlives a scene.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Templates.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

// Records every lifecycle call it gets, prefixed with its node's name.
class Recorder : public Component {
  public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void Awake() override { Add("Awake"); }
    void Start() override { Add("Start"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    // Counted rather than logged, so the exact log comparisons do not depend on how many fixed
    // steps fit a frame.
    void FixedUpdate() override { ++fixedSteps; }
    void Update(float) override { Add("Update"); }
    void LateUpdate(float) override { Add("LateUpdate"); }

    int fixedSteps = 0;

  private:
    void Add(const std::string& what) { log_->push_back(node().name + "." + what); }
    std::vector<std::string>* log_;
};

class SceneTest : public ::testing::Test {
  protected:
    std::vector<std::string> log_;  // outlives the scene: teardown hooks still write to it
    Scene scene_;
};

// Awake and OnEnable run inside AddComponent, Start waits for the first Tick, and the teardown
// hooks wait for the Tick after Destroy.
TEST_F(SceneTest, LifecycleOrderWithinAFrame) {
    Node& n = scene_.CreateNode("a");
    n.AddComponent<Recorder>(&log_);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log_.clear();
    scene_.Tick(0.01f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    log_.clear();
    n.Destroy();
    EXPECT_TRUE(n.destroyed());
    EXPECT_TRUE(log_.empty());  // deferred
    scene_.Tick(0.01f);         // a node marked for destruction gets no more updates
    EXPECT_EQ(log_, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

// Steps are 0.02 s long and the rest carries over: 0.05 gives two, the 0.01 left plus 0.01 gives a
// third, and 1.0 gives 50 more, all within one frame.
TEST_F(SceneTest, FixedStepsFitTheFrameTime) {
    auto& r = scene_.CreateNode("a").AddComponent<Recorder>(&log_);
    scene_.Tick(0.05f);  // two steps, 0.01 s carried over
    EXPECT_EQ(r.fixedSteps, 2);
    scene_.Tick(0.01f);
    EXPECT_EQ(r.fixedSteps, 3);
    scene_.Tick(1.0f);
    EXPECT_EQ(r.fixedSteps, 53);
}

TEST_F(SceneTest, DeactivationCascadesAndStopsRoutines) {
    Node& parent = scene_.CreateNode("p");
    Node& child = scene_.CreateNode("c", &parent);
    auto& pr = parent.AddComponent<Recorder>(&log_);
    child.AddComponent<Recorder>(&log_);
    int ticks = 0;
    // The lambda is kept in a variable because a coroutine lambda reaches its captures through the
    // closure object, which must still be alive whenever the routine resumes.
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await Wait(1);
            ++ticks;
        }
    };
    auto& childComponent = *child.GetComponent<Recorder>();
    RoutineHandle h = childComponent.StartRoutine(loop());
    scene_.RunFor(2);
    EXPECT_EQ(ticks, 2);
    log_.clear();
    // The hooks run at once, parent before child. The child's own flag stays true; it is silenced
    // only by standing under an inactive parent.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(log_, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(childComponent.StartRoutine(loop()));  // inactive: nothing starts
    scene_.RunFor(3);
    EXPECT_EQ(ticks, 2);
    log_.clear();
    parent.SetActive(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
    EXPECT_TRUE(pr.node().activeInHierarchy());
}

TEST_F(SceneTest, UpdateRunsOnlyForActiveStartedComponentsInOrder) {
    Node& a = scene_.CreateNode("a");
    Node& b = scene_.CreateNode("b");
    a.AddComponent<Recorder>(&log_);
    b.AddComponent<Recorder>(&log_);
    b.SetActive(false);
    log_.clear();
    scene_.Tick(0.01f);
    EXPECT_EQ(log_, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    log_.clear();
    b.SetActive(true);
    scene_.Tick(0.01f);
    // Each phase goes through both nodes before the next begins, so both Updates come before
    // either LateUpdate. The Start of b was held back for as long as it was inactive.
    EXPECT_EQ(log_, (std::vector<std::string>{"b.OnEnable", "b.Start", "a.Update", "b.Update",
                                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, DestroyingNodeStopsItsRoutinesAndChildren) {
    Node& parent = scene_.CreateNode("p");
    Node& child = scene_.CreateNode("c", &parent);
    child.AddComponent<Recorder>(&log_);
    int ticks = 0;
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await Wait(0.5f);
            ++ticks;
        }
    };
    RoutineHandle h = child.GetComponent<Recorder>()->StartRoutine(loop());
    parent.Destroy();
    // One Tick after Destroy takes away the parent, its child and the child's routine, before the
    // first 0.5 s wait is over.
    scene_.Tick(0.01f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(scene_.scheduler().runningCount(), 0u);
    EXPECT_TRUE(scene_.roots().empty());
    scene_.RunFor(2);
    EXPECT_EQ(ticks, 0);
}

// A ref must hold more than an address: the same node at the same address counts as another object
// once it has been switched off and on again. Otherwise an old holder could act on whatever the
// pool handed out next.
TEST_F(SceneTest, NodeRefGoesStaleWhenPooledOrDestroyed) {
    Node& n = scene_.CreateNode("box");
    NodeRef ref(&n);
    EXPECT_EQ(ref.Get(), &n);
    n.SetActive(false);  // back to the pool
    EXPECT_EQ(ref.Get(), nullptr);
    n.SetActive(true);  // handed out again
    EXPECT_EQ(ref.Get(), nullptr);
    NodeRef fresh(&n);
    EXPECT_EQ(fresh.Get(), &n);
    // Copied now because n must not be used after the Tick below.
    uint64_t oldId = n.id();
    n.Destroy();
    EXPECT_EQ(fresh.Get(), nullptr);
    scene_.Tick(0.01f);
    Node& reused = scene_.CreateNode("other");  // may take the freed slot
    EXPECT_EQ(fresh.Get(), nullptr);
    EXPECT_NE(reused.id(), oldId);
}

TEST_F(SceneTest, HierarchyTransformsAndReparenting) {
    Node& parent = scene_.CreateNode("p");
    parent.transform.position = {10, 20, 1};
    parent.transform.rotation = 90;
    parent.transform.scale = {2, 2, 1};
    Node& child = scene_.CreateNode("c", &parent);
    child.transform.position = {1, 0, 0};
    // Scaled, turned, then moved: (1, 0) becomes (2, 0), then (0, 2) after 90 degrees
    // counterclockwise, then (10, 22).
    Vec3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 22, 1e-5);
    EXPECT_NEAR(w.z, 1, 1e-5);
    // The same path backwards: (12, 20) lies (2, 0) from the parent, which is (0, -2) once turned
    // back and (0, -1) once halved.
    child.SetWorldPosition({12, 20, 1});
    EXPECT_NEAR(child.transform.position.x, 0, 1e-5);
    EXPECT_NEAR(child.transform.position.y, -1, 1e-5);
    child.SetParent(nullptr);  // keeps its place in the world
    EXPECT_NEAR(child.transform.position.x, 12, 1e-5);
    EXPECT_NEAR(child.transform.rotation, 90, 1e-5);
    EXPECT_EQ(scene_.roots().size(), 2u);
    // False keeps the local numbers, so 12 is now measured from the parent and the child's place
    // in the world changes.
    child.SetParent(&parent, false);
    EXPECT_NEAR(child.transform.position.x, 12, 1e-5);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(SceneTest, FindByPathNameAndTag) {
    Node& root = scene_.CreateNode("Canvas");
    Node& panel = scene_.CreateNode("Panel", &root);
    Node& button = scene_.CreateNode("Button", &panel);
    button.tag = "Player";
    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Nope"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(scene_.FindByName("Button"), &button);
    EXPECT_EQ(scene_.FindWithTag("Player"), std::vector<Node*>{&button});
    // The button's own flag is untouched, but it now stands under an inactive node, which is
    // enough for the scene-wide searches to skip it.
    panel.SetActive(false);
    EXPECT_EQ(root.Find("Panel/Button"), &button);  // path lookup sees inactive nodes
    EXPECT_EQ(scene_.FindByName("Button"), nullptr);
    EXPECT_TRUE(scene_.FindWithTag("Player").empty());
}

TEST_F(SceneTest, TemplatesBuildNodesAndUnknownPathThrows) {
    // The builder fills in a node that Instantiate makes. The node's name comes from the last part
    // of the path.
    scene_.templates().Register("Prefabs/Box", [this](Node& n) {
        n.tag = "Box";
        n.transform.position = {99, 99, 0};  // overridden by Instantiate's position
        n.AddComponent<Recorder>(&log_);
        scene_.CreateNode("Label", &n);
    });
    Node& parent = scene_.CreateNode("field");
    Node& box = scene_.Instantiate("Prefabs/Box", &parent, {3, 4, 0});
    EXPECT_EQ(box.name, "Box");
    EXPECT_EQ(box.parent(), &parent);
    EXPECT_EQ(box.WorldPosition(), (Vec3{3, 4, 0}));
    EXPECT_NE(box.Find("Label"), nullptr);
    EXPECT_NE(box.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), box.GetComponent<Recorder>());
    // Caught by hand because the message is checked too: it must name the path that was asked for.
    try {
        scene_.Instantiate("Prefabs/Missing");
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/Missing"), std::string::npos);
    }
}

TEST_F(SceneTest, ThrowingHookIsReportedAndTheLoopGoesOn) {
    struct Thrower : Component {
        void Update(float) override { throw std::runtime_error("broken update"); }
    };
    std::vector<std::string> errors;
    scene_.SetErrorHandler([&](std::string_view m) { errors.emplace_back(m); });
    scene_.CreateNode("bad").AddComponent<Thrower>();
    scene_.CreateNode("good").AddComponent<Recorder>(&log_);
    // Each frame reports one error: the broken component stays in the loop, and the one made after
    // it still gets its update.
    scene_.Tick(0.01f);
    scene_.Tick(0.01f);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken update"), std::string::npos);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "good.Update"), 2);
}

TEST_F(SceneTest, InvokeCallsOnceAfterDelay) {
    auto& r = scene_.CreateNode("a").AddComponent<Recorder>(&log_);
    int calls = 0;
    r.Invoke([&] { ++calls; }, 0.8f);
    scene_.RunFor(0.79f);
    EXPECT_EQ(calls, 0);
    // 0.79 + 0.01 brings the clock to just 0.8 s, and a call due at that very moment runs.
    scene_.RunFor(0.01f);
    EXPECT_EQ(calls, 1);
    scene_.RunFor(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, MainThreadQueueDrainsAtFrameStart) {
    int ran = 0;
    // Post only stores the job, even when called from the thread that ticks the scene.
    scene_.queue().Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    scene_.Tick(0.01f);
    EXPECT_EQ(ran, 1);
}

TEST_F(SceneTest, ServicesAreTypedAndReplaceable) {
    struct Audio {
        int volume;
    };
    EXPECT_EQ(scene_.service<Audio>(), nullptr);
    scene_.setService(std::make_unique<Audio>(Audio{3}));
    ASSERT_NE(scene_.service<Audio>(), nullptr);
    EXPECT_EQ(scene_.service<Audio>()->volume, 3);
    scene_.setService(std::make_unique<Audio>(Audio{5}));
    EXPECT_EQ(scene_.service<Audio>()->volume, 5);
}

// One-second loop as the game core writes it, started at time 0.
class Ticker : public Component {
  public:
    int ticks = 0;
    // AddComponent calls Awake at once, so the first wait counts from time 0 and tick n falls on
    // second n.
    void Awake() override { StartRoutine(LoopOneSecondCor()); }
    Routine LoopOneSecondCor() {
        for (;;) {
            co_await Wait(1.0f);
            ++ticks;
        }
    }
};

class VirtualTimeTest : public ::testing::TestWithParam<float> {};

// The frame length must not change the result. A 5 s frame holds five ticks, and 0.7 s frames do
// not divide 3601 s evenly, yet ticks and clock come out exact.
TEST_P(VirtualTimeTest, OneSecondLoopLandsExactlyOnTickCounts) {
    Scene scene;
    auto& t = scene.CreateNode("gm").AddComponent<Ticker>();
    scene.RunFor(3601, GetParam());
    EXPECT_EQ(t.ticks, 3601);
    // LL keeps the product in 64 bits; 3601000000 does not fit a 32-bit int.
    EXPECT_EQ(scene.timeMicros(), 3601LL * 1000000);
    scene.RunFor(0.5f, GetParam());
    EXPECT_EQ(t.ticks, 3601);
    scene.RunFor(0.5f, GetParam());
    EXPECT_EQ(t.ticks, 3602);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, VirtualTimeTest,
                         ::testing::Values(1 / 60.f, 1 / 30.f, 0.1f, 0.7f, 5.0f));

// 1/60 s is no whole number of microseconds: frames rounded one by one would gain 0.33 us each
// (two seconds would read 2.00004).
TEST(RunForTest, AdvancesExactlyAndFramesDoNotDrift) {
    // The last frame is cut to fit: 2.5 s at 0.7 s is three full frames (2.1 s) and one of 0.4 s.
    // A span shorter than a frame still takes one, and a span of zero takes none.
    struct Case {
        double seconds;
        double frameDt;
        uint64_t frames;
    } cases[] = {
        {2, 1 / 60.0, 120},  {1, 1 / 60.0, 60}, {3600, 1 / 60.0, 216000},
        {0.01, 1 / 60.0, 1}, {2.5, 0.7, 4},     {0, 1 / 60.0, 0},
    };
    for (const auto& c : cases) {
        Scene scene;
        scene.RunFor(c.seconds, c.frameDt);
        EXPECT_EQ(scene.timeMicros(), SecondsToMicros(c.seconds)) << c.seconds;
        EXPECT_EQ(scene.frameCount(), c.frames) << c.seconds;
    }
    Scene scene;
    for (int i = 0; i < 100; ++i) scene.RunFor(0.1);
    EXPECT_EQ(scene.timeMicros(), 10000000);
}

// The running total is rounded, not each frame: one frame of 1/60 s reads 16667, two read 33333
// and not 33334. A negative step counts as zero.
TEST(RunForTest, TickCarriesTheFractionOfAMicrosecond) {
    struct Case {
        float dt;
        int frames;
        int64_t micros;
    } cases[] = {{1 / 60.f, 120, 2000000}, {1 / 60.f, 1, 16667}, {1 / 60.f, 2, 33333},
                 {0.1f, 3, 300000},        {0.0f, 5, 0},         {-1.0f, 5, 0}};
    for (const auto& c : cases) {
        Scene scene;
        for (int i = 0; i < c.frames; ++i) scene.Tick(c.dt);
        EXPECT_EQ(scene.timeMicros(), c.micros) << c.dt << " x " << c.frames;
    }
}

TEST(RunForTest, RunUntilStopsBeforeTheFrameAfterDoneAndAtQuit) {
    Scene scene;
    // The condition is checked before each frame, so no fourth one runs. True means it was met;
    // false means the time ran out or the scene has quit.
    EXPECT_TRUE(scene.RunUntil([&] { return scene.frameCount() == 3; }, 10));
    EXPECT_EQ(scene.frameCount(), 3u);
    EXPECT_FALSE(scene.RunUntil([] { return false; }, 1));
    EXPECT_EQ(scene.frameCount(), 63u);
    EXPECT_EQ(scene.timeMicros(), 1050000);  // three frames of 1/60 s are exactly 0.05 s
    scene.Quit();
    EXPECT_FALSE(scene.RunUntil([] { return false; }, 1));
    EXPECT_EQ(scene.frameCount(), 63u);
}

class Manager : public Component, public Singleton<Manager> {
  public:
    bool registered = false;
    // Registering here settles the outcome before AddComponent returns. A second copy gets false
    // and its node is marked for destruction.
    void Awake() override { registered = RegisterSingleton(); }
};

TEST(SingletonTest, SecondCopyRemovesItselfAndSceneEndClears) {
    {
        // The inner scope ends this scene before the check below it, because the static instance
        // outlives the scene and must be cleared by its end.
        Scene scene;
        Node& first = scene.CreateNode("first");
        auto& m1 = first.AddComponent<Manager>();
        EXPECT_TRUE(m1.registered);
        EXPECT_EQ(Manager::instance, &m1);
        Node& second = scene.CreateNode("second");
        auto& m2 = second.AddComponent<Manager>();
        EXPECT_FALSE(m2.registered);
        EXPECT_TRUE(second.destroyed());
        EXPECT_EQ(Manager::instance, &m1);
        // Removes the second node, so m2 may be read only before this.
        scene.Tick(0.01f);
        EXPECT_EQ(scene.roots().size(), 1u);
        EXPECT_EQ(Manager::instance, &m1);
    }
    EXPECT_EQ(Manager::instance, nullptr);
    Scene next;
    auto& m3 = next.CreateNode("again").AddComponent<Manager>();
    EXPECT_TRUE(m3.registered);
    EXPECT_EQ(Manager::instance, &m3);
}

}  // namespace
}  // namespace engine
