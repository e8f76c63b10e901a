/*
 * Runs tweens on a scene's clock and checks the values they write, when their completion callback
 * fires, and that they end exactly on target. The fixture ties one node to its Tweener and counts
 * completions; a test starts tweens, advances the scene, then reads the node or field. Stopping a
 * tween, switching its node off or destroying the node ends it without the callback, while
 * Complete jumps to the end and fires it. Punch and shake are sampled frame by frame, since both
 * end where they began.
 */
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;  // whole frames, so progress lands on round numbers

class TweenerTest : public ::testing::Test {
  protected:
    // Declaration order matters: the node comes from the scene and the Tweener from the node.
    Scene scene_;
    Node& node_ = scene_.CreateNode("box");
    Tweener& tweens_ = Tweener::Of(node_);
    int completions_ = 0;
    std::function<void()> count_ = [this] { ++completions_; };
};

TEST(EasingTest, EndsAreExactAndShapesDiffer) {
    struct Case {
        Ease ease;
        float half;
    } cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                 {Ease::InOutQuad, 0.5f}, {Ease::OutCubic, 0.875f}, {Ease::OutBack, 1.0876975f}};
    // At half way OutCubic gives 1 - 0.125 = 0.875, and OutBack is past 1 because it overshoots
    // before settling. Inputs of -3 and 7 must be held to the ends.
    for (const auto& c : cases) {
        EXPECT_EQ(Easing::Apply(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_EQ(Easing::Apply(c.ease, 1), 1) << static_cast<int>(c.ease);
        EXPECT_EQ(Easing::Apply(c.ease, -3), 0) << static_cast<int>(c.ease);
        EXPECT_EQ(Easing::Apply(c.ease, 7), 1) << static_cast<int>(c.ease);
        EXPECT_NEAR(Easing::Apply(c.ease, 0.5f), c.half, 1e-6f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenerTest, MoveFollowsTheSceneClockAndLandsExactly) {
    EXPECT_EQ(&Tweener::Of(node_), &tweens_);
    node_.transform.position = {1, 2, 0};
    TweenHandle h = tweens_.MoveTo({3.3f, -0.7f, 0}, 0.6f, Ease::Linear).OnComplete(count_);
    EXPECT_TRUE(h.IsPlaying());
    scene_.RunFor(0.3, kFrame);
    // Half way in time: 1 + 2.3 / 2 = 2.15 for x, and 2 - 2.7 / 2 = 0.65 for y.
    EXPECT_NEAR(node_.transform.position.x, 2.15f, 1e-5f);
    EXPECT_NEAR(node_.transform.position.y, 0.65f, 1e-5f);
    EXPECT_EQ(completions_, 0);
    scene_.RunFor(0.3, kFrame);
    // Compared without tolerance: the end must be the target itself, not a sum with rounding in
    // it.
    EXPECT_EQ(node_.transform.position, (Vec3{3.3f, -0.7f, 0}));
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(h.IsPlaying());
    scene_.RunFor(1, kFrame);
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweenerTest, StopLeavesTheValueAndCompleteJumpsToTheEnd) {
    TweenHandle stopped = tweens_.ScaleTo({3, 3, 1}, 1, Ease::Linear).OnComplete(count_);
    scene_.RunFor(0.5, kFrame);
    stopped.Stop();
    scene_.RunFor(1, kFrame);
    EXPECT_NEAR(node_.transform.scale.x, 2, 1e-6f);
    EXPECT_EQ(completions_, 0);
    EXPECT_FALSE(stopped.IsPlaying());
    stopped.Complete();  // too late: it is over
    EXPECT_EQ(completions_, 0);

    TweenHandle completed = tweens_.ScaleTo({5, 5, 1}, 1).OnComplete(count_);
    scene_.RunFor(0.2, kFrame);
    completed.Complete();
    EXPECT_EQ(node_.transform.scale, (Vec3{5, 5, 1}));
    EXPECT_EQ(completions_, 1);
    scene_.RunFor(1, kFrame);
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweenerTest, SwitchingTheNodeOffOrDestroyingItStopsItsTweens) {
    TweenHandle h = tweens_.MoveTo({10, 0, 0}, 1, Ease::Linear).OnComplete(count_);
    scene_.RunFor(0.5, kFrame);
    node_.SetActive(false);
    EXPECT_FALSE(h.IsPlaying());
    node_.SetActive(true);  // back from the pool: nothing resumes
    scene_.RunFor(1, kFrame);
    EXPECT_NEAR(node_.transform.position.x, 5, 1e-5f);
    EXPECT_EQ(completions_, 0);

    node_.SetActive(false);
    TweenHandle none = tweens_.MoveTo({0, 0, 0}, 1);  // an inactive node starts nothing
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_NEAR(node_.transform.position.x, 5, 1e-5f);
    node_.SetActive(true);

    TweenHandle dying = tweens_.MoveTo({0, 0, 0}, 1).OnComplete(count_);
    node_.Destroy();
    scene_.RunFor(0.1, kFrame);
    EXPECT_FALSE(dying.IsPlaying());
    dying.Complete();  // its node is gone: a no-op, not a write into freed memory
    dying.Stop();
    EXPECT_EQ(completions_, 0);
}

TEST_F(TweenerTest, ZeroDurationLandsAtOnceAndCompletesNextFrame) {
    // The callback is attached after MoveTo returns, so completion has to wait for the next tick;
    // fired inside the call, it would be missed.
    tweens_.MoveTo({4, 4, 0}, 0).OnComplete(count_);
    EXPECT_EQ(node_.transform.position, (Vec3{4, 4, 0}));
    EXPECT_EQ(completions_, 0);
    scene_.Tick(1 / 60.f);
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweenerTest, ColourFadeOfASprite) {
    auto& sprite = node_.AddComponent<SpriteRenderer>("Sprite/Box/BOX1");
    tweens_.ColorTo(sprite.color, Color{1, 0, 0, 1}, 1.8f, Ease::Linear);
    scene_.RunFor(0.9, kFrame);
    // Green falls from 1 to 0 and is at 0.5 half way, while red is 1 at both ends and must not
    // move.
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(sprite.color.r, 1, 1e-6f);
    scene_.RunFor(0.9, kFrame);
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 1}));
}

TEST_F(TweenerTest, ValueTweenOfAnyField) {
    float height = 0;
    // The setter writes to a local by reference, so the tween must be over before the test
    // returns.
    tweens_.Value<float>(
        0, 300, 1.2f, [&height](const float& h) { height = h; }, Ease::Linear);
    scene_.RunFor(0.6, kFrame);
    EXPECT_NEAR(height, 150, 1e-3f);
    scene_.RunFor(0.6, kFrame);
    EXPECT_EQ(height, 300);
}

// Sampled every frame of 1/60 s over the whole tween.
std::vector<Vec3> Samples(Scene& scene, Vec3& value, double seconds) {
    std::vector<Vec3> out;
    // The condition serves as a hook: it records the value at each check and returns false, so the
    // run lasts the full time. The push after the run adds the final value.
    scene.RunUntil(
        [&] {
            out.push_back(value);
            return false;
        },
        seconds);
    out.push_back(value);
    return out;
}

TEST_F(TweenerTest, PunchSwingsOutAndSettlesWhereItBegan) {
    struct Case {
        float elasticity;
        float lowest;  // how far below the start the swings back may go, as a share of the punch
    } cases[] = {{1, -1}, {0.5f, -0.5f}, {0, 0}};
    for (const auto& c : cases) {
        node_.transform.scale = {1, 1, 1};
        tweens_.PunchScale({0.5f, 0.5f, 0}, 0.4f, 6, c.elasticity).OnComplete(count_);
        std::vector<Vec3> s = Samples(scene_, node_.transform.scale, 0.4);
        float high = 0, low = 0;
        for (Vec3 v : s) {
            // Offsets are divided by the punch of 0.5, so 1 means a full swing out and -0.5 half a
            // swing below the start.
            high = std::max(high, (v.x - 1) / 0.5f);
            low = std::min(low, (v.x - 1) / 0.5f);
            EXPECT_EQ(v.z, 1);
        }
        EXPECT_GT(high, 0.6f) << c.elasticity;
        EXPECT_GE(low, c.lowest - 1e-6f) << c.elasticity;
        // With elasticity 0 the swing must not go below the start at all; with more than 0 it
        // must.
        EXPECT_EQ(low<0, c.elasticity> 0) << c.elasticity;
        EXPECT_EQ(node_.transform.scale, (Vec3{1, 1, 1})) << c.elasticity;
    }
    EXPECT_EQ(completions_, 3);
}

TEST_F(TweenerTest, ShakeStaysWithinItsStrengthEndsAtTheStartAndLeavesTheGameRandomAlone) {
    node_.transform.position = {2, 3, 5};
    // A second generator with the scene's seed foretells the scene's next draw; had the shake
    // drawn from the scene's own, the comparison after it would fail.
    uint32_t nextDraw = Random(scene_.random().Seed()).NextUInt();
    tweens_.ShakePosition(0.3f, 0.8f);
    std::vector<Vec3> s = Samples(scene_, node_.transform.position, 0.3);
    float widest = 0;
    for (Vec3 v : s) {
        float dx = v.x - 2, dy = v.y - 3;
        // The limit is on the distance from the start, not on x and y apart: 0.8 on both axes
        // would be about 1.13 away.
        widest = std::max(widest, std::sqrt(dx * dx + dy * dy));
        EXPECT_EQ(v.z, 5);
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_LE(widest, 0.8f + 1e-5f);
    EXPECT_EQ(node_.transform.position, (Vec3{2, 3, 5}));
    EXPECT_EQ(scene_.random().NextUInt(), nextDraw);

    // Same scene history, same shake.
    Scene again;
    Node& twin = again.CreateNode("box");
    twin.transform.position = {2, 3, 5};
    Tweener::Of(twin).ShakePosition(0.3f, 0.8f);
    std::vector<Vec3> t = Samples(again, twin.transform.position, 0.3);
    ASSERT_EQ(s.size(), t.size());
    for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i], t[i]) << i;
}

}  // namespace
}  // namespace engine
