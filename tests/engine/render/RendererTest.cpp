#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A scene drawn into a software picture through a camera at the origin (60 pixels a unit),
// with one white file sprite so that a sprite's colour is what lands on screen.
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes whole.
        root_ = fs::path(::testing::TempDir()) / ("changgo-render-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Sprite");
        // Sprites name this file as "Sprite/White", relative to the library's root and without the
        // extension.
        ASSERT_TRUE(Picture(8, 8, colors::kWhite).SavePng((root_ / "Sprite/White.png").string()));
        scene_.setService(std::make_unique<AssetLibrary>(root_.string()));
        renderer_ = &Renderer::Of(scene_);
        renderer_->UseSoftwareSurface();
        renderer_->background = colors::kBlack;
        camera_ = &scene_.CreateNode("Main Camera").AddComponent<Camera>();
    }
    void TearDown() override { fs::remove_all(root_); }

    SpriteRenderer& Sprite(const std::string& name, Vec3 at, Color color, int32_t order,
                           Node* parent = nullptr) {
        Node& n = scene_.CreateNode(name, parent);
        n.transform.position = at;
        auto& s = n.AddComponent<SpriteRenderer>("Sprite/White", Vec2{2, 2});
        s.color = color;
        s.sortingOrder = order;
        return s;
    }
    Picture Draw() {
        renderer_->Render();
        return renderer_->graphics()->ReadPixels();
    }

    fs::path root_;
    Scene scene_;
    Renderer* renderer_ = nullptr;
    Camera* camera_ = nullptr;
};

// Both sprites cover the middle pixel. The red one is made first, so drawing in order of creation
// would leave green on top.
TEST_F(RendererTest, HigherSortingOrderDrawsOnTopWhateverTheOrderOfMaking) {
    Sprite("top", {}, {1, 0, 0, 1}, 5);
    Sprite("bottom", {}, {0, 1, 0, 1}, -5);
    EXPECT_EQ(Draw().At(270, 480), kRed);
    EXPECT_EQ(renderer_->stats().drawn, 2);
}

TEST_F(RendererTest, ASortingGroupSortsItsMembersAsOne) {
    // The rig's parts sort inside the character, and the character as a whole against a box.
    Node& character = scene_.CreateNode("Character");
    character.AddComponent<SortingGroup>().sortingOrder = 10;
    Sprite("body", {}, {1, 0, 0, 1}, -100, &character);
    // Centred at x 270 + 1.5 * 60 = 360, the hand covers 300 to 420. Pixel 320 therefore lies
    // under both hand and body, while 250 lies under the body and the box only.
    Sprite("hand", {1.5f, 0, 0}, {0, 0, 1, 1}, -99, &character);
    Sprite("box", {}, {0, 1, 0, 1}, 0);
    Picture p = Draw();
    EXPECT_EQ(p.At(250, 480), kRed);   // the body above the box despite its own order
    EXPECT_EQ(p.At(320, 480), kBlue);  // the hand above the body
    // At -1 the whole group falls below the box's 0, so the box now hides the body at x 250.
    character.GetComponent<SortingGroup>()->sortingOrder = -1;
    EXPECT_EQ(Draw().At(250, 480), kGreen);
}

TEST_F(RendererTest, TheCameraMapsWorldUnitsToPixelsAndFollowsItsNode) {
    Sprite("s", {2, 1, 0}, {1, 0, 0, 1}, 0);
    Picture p = Draw();
    EXPECT_EQ(p.At(390, 420), kRed);  // (270 + 2 * 60, 480 - 1 * 60)
    EXPECT_EQ(p.At(270, 480), (Pixel{0, 0, 0, 255}));
    // Moving the camera onto the sprite brings the sprite to the middle of the picture. Pixel
    // (330, 420) is then one unit right of and one above the camera, which gives world (3, 2).
    camera_->node().transform.position = {2, 1, 0};
    EXPECT_EQ(Draw().At(270, 480), kRed);
    EXPECT_EQ(camera_->WorldToScreen({2, 1, 0}).x, 270);
    Vec3 back = camera_->ScreenToWorld({330, 420});
    EXPECT_FLOAT_EQ(back.x, 3);
    EXPECT_FLOAT_EQ(back.y, 2);
}

TEST_F(RendererTest, ASpriteFarLargerThanTheScreenShowsTheRightPartOfItsPicture) {
    // Four stripes, each 10 units wide once the 40-unit sprite is drawn.
    Picture stripes(4, 1);
    const Pixel colours[] = {kRed, kGreen, kBlue, Pixel{255, 255, 0, 255}};
    for (int x = 0; x < 4; ++x) stripes.Set(x, 0, colours[x]);
    // The library already exists when this file is written, so it has to find images added after
    // it was made.
    ASSERT_TRUE(stripes.SavePng((root_ / "Sprite/Stripes.png").string()));
    Node& n = scene_.CreateNode("floor");
    // The floor spans world x -20 to 20: red up to -10, green up to 0, blue up to 10, then yellow.
    // It is 2400 pixels high against a picture of 960.
    auto& floor = n.AddComponent<SpriteRenderer>("Sprite/Stripes", Vec2{40, 40});
    struct Look {
        float cameraX;
        bool flip;
        Pixel left, right;  // at x 100 and 400 of the picture
    };
    // The camera over x = -10 shows world x -14.5 ... -5.5: the end of one stripe, the start of the
    // next.
    for (const Look& look : {Look{-10, false, kRed, kGreen}, Look{10, false, kBlue, colours[3]},
                             Look{-10, true, colours[3], kBlue}, Look{1, false, kGreen, kBlue}}) {
        SCOPED_TRACE(look.cameraX);
        floor.flipX = look.flip;
        camera_->node().transform.position = {look.cameraX, 0, 0};
        Picture p = Draw();
        EXPECT_EQ(p.At(100, 480), look.left);
        EXPECT_EQ(p.At(400, 480), look.right);
        EXPECT_EQ(p.At(100, 5), look.left) << "the sprite covers the screen from top to bottom";
        EXPECT_EQ(p.At(400, 955), look.right);
    }
}

// White times the tint gives red at half opacity, and half of 255 is left of the blue below. The
// tolerance of 2 leaves room for rounding in the blend.
TEST_F(RendererTest, ColourTintsAndFadesTheSprite) {
    Sprite("under", {}, {0, 0, 1, 1}, 0);
    Sprite("over", {}, {1, 0, 0, 0.5f}, 1);
    Pixel p = Draw().At(270, 480);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 127, 2);
}

TEST_F(RendererTest, HiddenDisabledAndOffScreenSpritesAreNotDrawn) {
    // 100 units is 6000 pixels to the right, far outside the view. This sprite alone counts as
    // culled; the disabled and the hidden one appear in neither figure.
    Sprite("off", {100, 0, 0}, {1, 0, 0, 1}, 0);
    Sprite("disabled", {}, {1, 0, 0, 1}, 0).enabled = false;
    SpriteRenderer& hidden = Sprite("hidden", {}, {0, 1, 0, 1}, 0);
    hidden.node().SetActive(false);
    EXPECT_EQ(Draw().At(270, 480), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(renderer_->stats().drawn, 0);
    EXPECT_EQ(renderer_->stats().culled, 1);
    hidden.node().SetActive(true);
    EXPECT_EQ(Draw().At(270, 480), kGreen);
    hidden.node().Destroy();
    // Destroy only marks the node. The tick carries it out, and a tick of no time is enough.
    scene_.Tick(0);
    EXPECT_EQ(Draw().At(270, 480), (Pixel{0, 0, 0, 255}));  // gone from the renderer with its node
}

TEST_F(RendererTest, AShakeMovesThePictureButNeverTheCamera) {
    Sprite("s", {}, {1, 0, 0, 1}, 0);
    camera_->Shake(0.5f, 0.5f);
    bool moved = false;
    // Ten ticks make 0.2 s, which is still within the shake. The result is gathered over all of
    // them because a single offset could happen to be zero.
    for (int i = 0; i < 10; ++i) {
        scene_.Tick(0.02f);
        moved = moved || camera_->shakeOffset().x != 0 || camera_->shakeOffset().y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(camera_->node().transform.position, (Vec3{}));
    // One more second takes the shake past its end, where the offset must be exactly zero again
    // and not merely small.
    scene_.Tick(1);
    EXPECT_EQ(camera_->shakeOffset(), (Vec2{}));
}

TEST_F(RendererTest, TheInterfaceDrawsAboveTheWorldAndFillsCutImages) {
    Sprite("s", {}, {1, 0, 0, 1}, 1000);
    Node& canvas = scene_.CreateNode("Hud");
    canvas.AddComponent<ui::Canvas>();
    auto& bar =
        ui::Make<ui::Image>(canvas, "bar", {240, 470, 60, 20}, "Sprite/White", Color{0, 1, 0, 1});
    bar.fillAmount = 0.5f;
    Picture p = Draw();
    EXPECT_EQ(p.At(250, 480), kGreen);  // the filled half
    EXPECT_EQ(p.At(290, 480), kRed);    // the cut half shows the world
}

TEST_F(RendererTest, WorldTextDrawsCentredOnItsNode) {
    Node& n = scene_.CreateNode("damage");
    auto& text = n.AddComponent<TextSprite>();
    text.text = "<color=#00FF00>12345</color>";
    text.height = 1;
    Picture p = Draw();
    int green = 0;
    // Counts clearly green pixels in a box of 240 by 80 centred on (270, 480). White text would
    // fail the test on red, so the colour tag has to take effect; the low limit of 100 avoids
    // depending on the exact shape of the glyphs.
    for (int y = 440; y < 520; ++y)
        for (int x = 150; x < 390; ++x) green += p.At(x, y).g > 200 && p.At(x, y).r < 60;
    EXPECT_GT(green, 100);
}

// A label at the screen's left edge: cut off as it stands, whole when it keeps in view.
TEST_F(RendererTest, ALabelThatKeepsInViewSlidesInsideTheScreen) {
    Node& n = scene_.CreateNode("label");
    n.transform.position = {-camera_->VisibleWorld().w / 2, 0, 0};  // centred on the left edge
    auto& text = n.AddComponent<TextSprite>();
    text.text = "<color=#00FF00>MMMMMM</color>";
    text.height = 1;
    auto inkColumns = [](const Picture& p) {
        int first = -1, last = -1;
        for (int x = 0; x < p.width(); ++x)
            for (int y = 440; y < 520; ++y)
                if (p.At(x, y).g > 200 && p.At(x, y).r < 60) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return std::pair{first, last};
    };
    const auto [cutFirst, cutLast] = inkColumns(Draw());
    ASSERT_GE(cutFirst, 0);
    text.keepInView = true;
    const auto [first, last] = inkColumns(Draw());
    EXPECT_GE(first, static_cast<int>(TextSprite::kViewMargin));
    EXPECT_GT(last - first, 1.6 * (cutLast - cutFirst));  // the whole word, not half of it

    // Its node far off screen, the label is not pulled in over what stands at the edge.
    n.transform.position.x -= 1.5f;
    EXPECT_LT(inkColumns(Draw()).second, cutLast);
}

}  // namespace
}  // namespace engine
