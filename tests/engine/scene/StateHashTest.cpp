#include "engine/scene/StateHash.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

TEST(StateHashTest, AdditionsAreFramed) {
    EXPECT_NE(StateHash().AddBytes("ab").AddBytes("c").value(),
              StateHash().AddBytes("a").AddBytes("bc").value());
    EXPECT_NE(StateHash().AddBytes("").value(), StateHash().value());
    EXPECT_NE(StateHash().AddFloat(0.0f).value(), StateHash().AddFloat(-0.0f).value());
    EXPECT_EQ(StateHash().AddInt(5).Hex().size(), 16u);
}

// Every part of the scene's state moves the digest.
TEST(StateHashTest, SceneDigestSeesEachPartOfTheState) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"nothing", [](Scene&) {}},
        {"time", [](Scene& s) { s.Tick(0.002f); }},
        {"the same time in two frames",
         [](Scene& s) {
             s.Tick(0.001f);
             s.Tick(0.001f);
         }},
        {"a random draw", [](Scene& s) { s.random().NextUInt(); }},
        {"one ulp of x",
         [](Scene& s) { s.roots()[0]->transform.position.x = std::nextafter(1.0f, 2.0f); }},
        {"scale", [](Scene& s) { s.roots()[0]->transform.scale.y = 2; }},
        {"rotation", [](Scene& s) { s.roots()[0]->transform.rotation = 90; }},
        {"a name", [](Scene& s) { s.roots()[0]->name = "b"; }},
        {"a tag", [](Scene& s) { s.roots()[0]->tag = "Player"; }},
        {"a layer", [](Scene& s) { s.roots()[0]->layer = 3; }},
        {"switched off", [](Scene& s) { s.roots()[0]->SetActive(false); }},
        {"a child", [](Scene& s) { s.CreateNode("kid", s.roots()[0]); }},
        {"a component", [](Scene& s) { Tweener::Of(*s.roots()[0]); }},
        {"a stored value", [](Scene& s) { s.prefs().SetLong("gold", 11); }},
        {"a stored type", [](Scene& s) { s.prefs().SetInt("gold", 10); }},
        {"a new key", [](Scene& s) { s.prefs().SetString("nickname", ""); }},
    };
    std::map<uint64_t, std::string> seen;
    for (const auto& c : cases) {
        Scene scene({3, ""});
        scene.CreateNode("a").transform.position.x = 1;
        scene.prefs().SetLong("gold", 10);
        c.change(scene);
        uint64_t digest = StateHash().AddScene(scene).value();
        auto [it, fresh] = seen.emplace(digest, c.what);
        EXPECT_TRUE(fresh) << c.what << " gives the digest of " << it->second;
    }
}

// A frame of no time is where a wait for the network polls; how many of them ran depends on how
// fast the answers came, never on the game.
TEST(StateHashTest, FramesOfNoTimeAreNotCounted) {
    auto digest = [](int zeroFrames) {
        Scene scene({3, ""});
        scene.CreateNode("a");
        scene.Tick(0.5f);
        for (int i = 0; i < zeroFrames; ++i) scene.Tick(0);
        scene.Tick(0.5f);
        return StateHash().AddScene(scene).value();
    };
    EXPECT_EQ(digest(0), digest(7));
}

// A small game: boxes scattered by the scene's random source, a body pushed into a wall, a loop
// that spends and saves gold, tweens and shakes.
class Walker : public Component {
  public:
    void Start() override { StartRoutine(LoopCor()); }
    Routine LoopCor() {
        for (int64_t gold = 0;; ++gold) {
            co_await Wait(0.5f);
            Random& r = scene().random();
            node().GetComponent<Rigidbody>()->SetVelocity(
                {r.Range(-3.0f, 3.0f), r.Range(-3.0f, 3.0f)});
            scene().prefs().SetLong("gold", gold * r.Range(1, 1000));
            if (r.Value() < 0.3f) Tweener::Of(node()).PunchScale({0.3f, 0.3f, 0}, 0.4f);
        }
    }
};

std::string GoldenRun(uint32_t seed) {
    Scene scene({seed, ""});
    for (int i = 0; i < 30; ++i) {
        Node& box = scene.CreateNode("box" + std::to_string(i));
        box.transform.position = {scene.random().Range(-6.0f, 6.0f),
                                  scene.random().Range(-6.0f, 6.0f), 0};
        box.AddComponent<BoxCollider>().size = {0.9f, 0.9f};
        Tweener::Of(box).ShakePosition(2, 0.4f);
    }
    Node& walker = scene.CreateNode("walker");
    walker.tag = "Player";
    walker.AddComponent<CircleCollider>().radius = 0.3f;
    walker.AddComponent<Rigidbody>();
    walker.AddComponent<Walker>();
    Tweener::Of(walker).MoveTo({2, 2, 0}, 1.5f);
    scene.RunFor(60);
    return StateHash().AddScene(scene).Hex();
}

TEST(StateHashTest, GoldenRunGivesTheSameDigestEveryTimeAndInEveryBuild) {
    std::string first = GoldenRun(7);
    EXPECT_EQ(GoldenRun(7), first);
    EXPECT_NE(GoldenRun(8), first);
    // The same in Debug and Release (dev and ci presets) and on every run. A deliberate change
    // to the scene's rules changes it: then run this in both presets and write the new value.
    EXPECT_EQ(first, "9f97bcdbcba80ee2");
}

}  // namespace
}  // namespace engine
