/*
 * Checks the physics of a Scene: point and grid probes, trigger callbacks, and bodies stopped by
 * walls. The fixture's helpers place nodes in one scene, and TriggerLog components write each
 * enter or exit to a shared list, so tests compare both the calls and their order. Changes made to
 * a transform by code reach the colliders at a Tick or SyncTransforms, which is why tests step the
 * scene between a change and its probe. Expected positions follow from speed times time, or from a
 * wall's face less the player's radius of 0.3.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Logs trigger calls as "<own name> enter <other tag>".
class TriggerLog : public Component {
  public:
    explicit TriggerLog(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(Node& other) override { Add("enter", other); }
    void OnTriggerExit(Node& other) override { Add("exit", other); }

  private:
    void Add(const char* what, Node& other) {
        // Reads the other node's tag during the call, so even on an exit caused by Destroy that
        // node must still exist.
        log_->push_back(node().name + " " + what + " " + other.tag);
    }
    std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    Node& Wall(Vec3 at, Vec2 size = {1, 1}) {
        Node& n = scene_.CreateNode("wall");
        n.transform.position = at;
        n.AddComponent<BoxCollider>().size = size;
        return n;
    }

    Node& Beacon(Vec3 at) {
        Node& n = scene_.CreateNode("beacon");
        n.tag = "Beacon";
        n.transform.position = at;
        auto& box = n.AddComponent<BoxCollider>();
        // Reaches 1 to each side, so the player, radius 0.3, touches it once its centre is within
        // 1.3 along an axis.
        box.size = {2, 2};
        box.isTrigger = true;
        n.AddComponent<TriggerLog>(&log_);
        return n;
    }

    Node& Player(Vec3 at) {
        Node& n = scene_.CreateNode("player");
        n.tag = "Player";
        n.transform.position = at;
        n.AddComponent<CircleCollider>().radius = 0.3f;
        n.AddComponent<Rigidbody>();
        n.AddComponent<TriggerLog>(&log_);
        return n;
    }

    // Declared before scene_ and so destroyed after it, because the components in the scene hold a
    // pointer to this list.
    std::vector<std::string> log_;
    Scene scene_;
};

TEST_F(PhysicsTest, ProbeFindsCollidersCoveringThePoint) {
    Node& wall = Wall({0, 0, 0}, {2, 1});
    Node& circle = scene_.CreateNode("round");
    circle.transform.position = {10, 0, 0};
    circle.transform.scale = {2, 2, 1};
    circle.AddComponent<CircleCollider>().radius = 0.5f;  // radius 1 in the world
    // The wall reaches 1 sideways and 0.5 up, so (0.9, 0.4) hits and (0, 0.6) misses. For the
    // circle, (10.8, 0.8) lies about 1.13 from the centre, inside its bounding square but outside
    // radius 1.
    struct Case {
        float x, y;
        Node* expected;
    } cases[] = {
        {0, 0, &wall},       {0.9f, 0.4f, &wall},    {1.1f, 0, nullptr}, {0, 0.6f, nullptr},
        {10.9f, 0, &circle}, {10.8f, 0.8f, nullptr}, {5, 5, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scene_.physics().Probe(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(PhysicsTest, ProbeFiltersTriggersAndLayers) {
    Node& beacon = Beacon({0, 0, 0});
    Node& wall = Wall({5, 0, 0});
    wall.layer = 3;
    Physics& physics = scene_.physics();
    EXPECT_EQ(physics.Probe(0, 0), &beacon);
    EXPECT_EQ(physics.Probe(0, 0, Physics::kAllLayers, false), nullptr);
    // The mask has one bit per layer: layer 3 answers to 1 << 3 and not to 1 << 0.
    EXPECT_EQ(physics.Probe(5, 0, 1u << 3), &wall);
    EXPECT_EQ(physics.Probe(5, 0, 1u << 0), nullptr);
}

TEST_F(PhysicsTest, ProbeFollowsActivationMovesAndDestruction) {
    Node& wall = Wall({0, 0, 0});
    Physics& physics = scene_.physics();
    // Switching off and on shows in probes at once; a position changed later needs SyncTransforms
    // or a step first.
    wall.SetActive(false);
    EXPECT_EQ(physics.Probe(0, 0), nullptr);
    wall.transform.position = {3, 0, 0};  // moved while out of the world
    wall.SetActive(true);
    EXPECT_EQ(physics.Probe(3, 0), &wall);
    wall.transform.position = {6, 0, 0};  // moved by code while in the world
    physics.SyncTransforms();
    EXPECT_EQ(physics.Probe(3, 0), nullptr);
    EXPECT_EQ(physics.Probe(6, 0), &wall);
    wall.transform.scale = {4, 1, 1};  // scale reshapes the collider
    scene_.Tick(0.02f);
    EXPECT_EQ(physics.Probe(7.9f, 0), &wall);
    wall.Destroy();
    scene_.Tick(0.02f);
    EXPECT_EQ(physics.Probe(6, 0), nullptr);
}

// A grid probe answers what one probe per cell centre would: walls of every size and angle, on
// cell edges and between cells, circles, a trigger and another layer, some partly off the grid.
TEST_F(PhysicsTest, AGridProbeAgreesWithOneProbePerCell) {
    struct Shape {
        Vec3 at;
        Vec2 size;
        float rotation;
    } walls[] = {
        {{0, 0, 0}, {1, 1}, 0},
        {{3.5f, 2, 0}, {2, 1}, 0},
        {{-4, -3, 0}, {1, 7}, 0},
        {{6, -6, 0}, {3, 3}, 45},
        {{-7.5f, 7.5f, 0}, {4, 1}, 30},
        {{9, 9, 0}, {5, 5}, 0},
        {{2.25f, -4.75f, 0}, {0.5f, 0.5f}, 0},
        {{-9.5f, 0, 0}, {1, 20}, 0},
        {{0, 5, 0}, {2, 2}, 0},
    };
    for (const Shape& w : walls) Wall(w.at, w.size).transform.rotation = w.rotation;
    Node& round = scene_.CreateNode("round");
    round.transform.position = {-2, 5, 0};
    round.AddComponent<CircleCollider>().radius = 1.5f;
    Node& edged = scene_.CreateNode("edged");  // cell centres exactly on its rim
    edged.transform.position = {3, -2, 0};
    edged.AddComponent<CircleCollider>().radius = 1;
    Beacon({5, 5, 0});
    Wall({-5, 2, 0}, {3, 1}).layer = 4;

    Physics& physics = scene_.physics();
    // The second round leaves out the beacon, a trigger, and the wall on layer 4, so both filters
    // are compared too.
    for (auto [mask, triggers] :
         {std::pair{Physics::kAllLayers, true}, std::pair{1u << 0, false}}) {
        const float left = -8, top = 8;
        const int32_t columns = 17, rows = 16;
        // Cells run row by row from the top left: column j, row i has its centre at (left + j, top
        // - i), here x from -8 to 8 and y from 8 down to -7.
        std::vector<uint8_t> grid = physics.ProbeGrid(left, top, columns, rows, mask, triggers);
        ASSERT_EQ(grid.size(), static_cast<size_t>(columns * rows));
        int32_t covered = 0;
        for (int32_t i = 0; i < rows; ++i) {
            for (int32_t j = 0; j < columns; ++j) {
                const float x = left + static_cast<float>(j), y = top - static_cast<float>(i);
                const bool one = physics.Probe(x, y, mask, triggers) != nullptr;
                EXPECT_EQ(grid[static_cast<size_t>(i * columns + j)] != 0, one) << x << "," << y;
                covered += one ? 1 : 0;
            }
        }
        // Two empty grids would agree as well; this makes sure that enough cells are covered for
        // the comparison to mean something.
        EXPECT_GT(covered, 30);
    }
    EXPECT_TRUE(physics.ProbeGrid(0, 0, 0, 5).empty());
}

TEST_F(PhysicsTest, OverlapsOfOneNodeWithTwoBoxesPickTheEarlierNode) {
    Node& first = Wall({0, 0, 0});
    Wall({0.5f, 0, 0});
    // The walls cover -0.5 to 0.5 and 0 to 1, so both hold x = 0.25; the one created first is
    // expected.
    EXPECT_EQ(scene_.physics().Probe(0.25f, 0), &first);
}

TEST_F(PhysicsTest, WalkingThroughATriggerReportsEnterAndExitOnBothSides) {
    Beacon({0, 0, 0});
    Node& player = Player({-3, 0, 0});
    player.GetComponent<Rigidbody>()->SetVelocity({5, 0});
    scene_.RunFor(0.4f);  // reaches x = -1: the edge, not yet inside
    // Ends with the centre at x = 0. One line per side shows that enter is told once, not at each
    // step, and the beacon's line comes first.
    scene_.RunFor(0.2f);
    EXPECT_EQ(log_, (std::vector<std::string>{"beacon enter Player", "player enter Beacon"}));
    log_.clear();
    scene_.RunFor(1.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"beacon exit Player", "player exit Beacon"}));
    EXPECT_NEAR(player.transform.position.x, 5, 0.05);
}

TEST_F(PhysicsTest, SwitchingOffInsideATriggerEndsTheContact) {
    Beacon({0, 0, 0});
    Node& player = Player({0, 0, 0});
    scene_.Tick(0.02f);
    EXPECT_EQ(log_.size(), 2u);
    log_.clear();
    player.SetActive(false);  // the beacon hears the exit; the switched-off player does not
    scene_.Tick(0.02f);
    EXPECT_EQ(log_, (std::vector<std::string>{"beacon exit Player"}));
    log_.clear();
    // Switching off ended the contact, so coming back on the same spot counts as a new enter.
    player.SetActive(true);
    scene_.Tick(0.02f);
    EXPECT_EQ(log_, (std::vector<std::string>{"beacon enter Player", "player enter Beacon"}));
}

TEST_F(PhysicsTest, DestroyingInsideATriggerTellsTheOtherSide) {
    Node& beacon = Beacon({0, 0, 0});
    Player({0, 0, 0});
    scene_.Tick(0.02f);
    log_.clear();
    beacon.Destroy();
    scene_.Tick(0.02f);
    // The beacon has a TriggerLog too, but being destroyed it logs no exit.
    EXPECT_EQ(log_, (std::vector<std::string>{"player exit Beacon"}));
}

TEST_F(PhysicsTest, CallbackThatDestroysItsOwnNodeIsSafe) {
    struct Pickup : Component {
        int taken = 0;
        void OnTriggerEnter(Node& other) override {
            if (other.tag == "Player") {
                ++taken;
                node().SetActive(false);  // back to the pool, as loot does
            }
        }
    };
    Node& loot = scene_.CreateNode("loot");
    auto& box = loot.AddComponent<BoxCollider>();
    box.isTrigger = true;
    auto& pickup = loot.AddComponent<Pickup>();
    Node& player = Player({0, 0, 0});
    scene_.RunFor(0.1f);
    EXPECT_EQ(pickup.taken, 1);
    EXPECT_FALSE(loot.activeSelf());
    // The loot has no tag, hence the lines ending in a space. The player still gets both calls
    // although the loot's own callback switched it off, and that callback ran once in the whole
    // run.
    EXPECT_EQ(log_, (std::vector<std::string>{"player enter ", "player exit "}));
    player.Destroy();
    scene_.RunFor(0.1f);
}

TEST_F(PhysicsTest, MovingATriggerOntoTheCharacterByCode) {
    Node& beacon = Beacon({10, 0, 0});
    Player({0, 0, 0});
    scene_.Tick(0.02f);
    EXPECT_TRUE(log_.empty());
    // Now covers x from -0.5 to 1.5. The player is not moved; the trigger's move alone has to
    // start the contact.
    beacon.transform.position = {0.5f, 0, 0};
    scene_.Tick(0.02f);
    EXPECT_EQ(log_, (std::vector<std::string>{"beacon enter Player", "player enter Beacon"}));
}

TEST_F(PhysicsTest, CharacterIsStoppedByAWallAndSlidesAlongIt) {
    // The joystick sets the velocity every step, as the controller does.
    struct Stick : Component {
        void FixedUpdate() override { node().GetComponent<Rigidbody>()->SetVelocity({4, 2}); }
    };
    // Eleven unit boxes form one face; moving up by 2 takes the player past the seams at y = 0.5
    // and 1.5, where it must not catch.
    for (int y = -5; y <= 5; ++y) Wall({2, static_cast<float>(y), 0});
    Node& player = Player({0, 0, 0});
    player.AddComponent<Stick>();
    scene_.RunFor(1.0f);
    // Wall face at x = 1.5, radius 0.3: never through, and still moving up.
    EXPECT_LE(player.transform.position.x, 1.21f);
    EXPECT_GT(player.transform.position.x, 1.1f);
    EXPECT_NEAR(player.transform.position.y, 2.0f, 0.1f);
}

TEST_F(PhysicsTest, KinematicMovePositionLandsExactly) {
    Node& mover = scene_.CreateNode("mover");
    mover.AddComponent<BoxCollider>().isTrigger = true;
    auto& body = mover.AddComponent<Rigidbody>();
    body.type = Rigidbody::Type::Kinematic;
    body.MovePosition({3, -2});
    scene_.Tick(0.02f);
    EXPECT_EQ(mover.WorldPosition(), (Vec3{3, -2, 0}));
    body.SetVelocity({1, 0});
    scene_.RunFor(1.0f);
    // Starting from 3, one second at speed 1 ends at 4. The earlier MovePosition target is used up
    // and does not pull the body back.
    EXPECT_NEAR(mover.transform.position.x, 4, 0.03f);
}

TEST_F(PhysicsTest, ChildColliderFollowsItsParent) {
    Node& parent = scene_.CreateNode("holder");
    Node& child = scene_.CreateNode("part", &parent);
    child.transform.position = {1, 0, 0};
    child.AddComponent<BoxCollider>();
    EXPECT_EQ(scene_.physics().Probe(1, 0), &child);
    // Only the parent moves, and it has no collider; the child's local (1, 0) becomes (1, 5) in
    // the world.
    parent.transform.position = {0, 5, 0};
    scene_.Tick(0.02f);
    EXPECT_EQ(scene_.physics().Probe(1, 5), &child);
    EXPECT_EQ(scene_.physics().Probe(1, 0), nullptr);
}

// Whatever code changes of a collider or of its node and parents while it is in the world is
// built again at the next step.
TEST(PhysicsChangeTest, EveryChangeByCodeReachesTheWorldAtTheNextStep) {
    using Change = std::function<void(Node & wall, BoxCollider & box, Node & holder, Node & top)>;
    const Change none = [](Node&, BoxCollider&, Node&, Node&) {};
    const Change underHolder = [](Node& w, BoxCollider&, Node& h, Node&) {
        // false keeps the local position, so a wall at local (0, 0) jumps to the holder's place at
        // x = 10.
        w.SetParent(&h, false);
    };
    struct Case {
        const char* what;
        Change before;  // while the wall joins the world
        Change change;  // a step later
        float x, y;     // where the wall is found afterwards
        uint32_t mask = Physics::kAllLayers;
        bool triggers = true;
        // What a probe without triggers at (0, 0) should say: a wall that moved must leave nothing
        // behind. It is false for the wall made a trigger as well, though that one has not moved.
        bool stillAtOrigin = false;  // as a solid collider
    } cases[] = {
        {"moved", none, [](Node& w, BoxCollider&, Node&, Node&) { w.transform.position.x = 5; }, 5,
         0},
        {"turned", none,
         [](Node& w, BoxCollider& b, Node&, Node&) {
             // Long and thin, so the turn shows: (1.2, 1.2) is 1.7 along the diagonal, within the
             // half length 2, but far above the unturned box.
             b.size = {4, 0.2f};
             w.transform.rotation = 45;
         },
         1.2f, 1.2f, Physics::kAllLayers, true, true},
        {"scaled", none, [](Node& w, BoxCollider&, Node&, Node&) { w.transform.scale.x = 4; }, 1.8f,
         0, Physics::kAllLayers, true, true},
        {"offset", none,
         [](Node&, BoxCollider& b, Node&, Node&) {
             b.offset = {3, 0};
         },
         3, 0},
        {"resized", none,
         [](Node&, BoxCollider& b, Node&, Node&) {
             b.size = {5, 1};
         },
         2.2f, 0, Physics::kAllLayers, true, true},
        {"made a trigger", none, [](Node&, BoxCollider& b, Node&, Node&) { b.isTrigger = true; }, 0,
         0},
        {"another layer", none, [](Node& w, BoxCollider&, Node&, Node&) { w.layer = 3; }, 0, 0,
         1u << 3, true, true},
        {"given a parent", none, underHolder, 10, 0},
        {"its parent moved", underHolder,
         [](Node&, BoxCollider&, Node& h, Node&) { h.transform.position.y = 10; }, 10, 10},
        {"its parent's parent turned", underHolder,
         [](Node&, BoxCollider&, Node&, Node& top) { top.transform.rotation = 90; }, 0, 10},
        {"a parent taken away", underHolder,
         [](Node& w, BoxCollider&, Node&, Node&) { w.SetParent(nullptr, false); }, 0, 0,
         Physics::kAllLayers, true, true},
        {"deeper than the snapshot",
         [](Node& w, BoxCollider&, Node& h, Node& top) {
             // Puts three nodes above the wall: deep, holder and top. Moving the topmost from 1 to
             // -20 takes the wall from 11 to -20 + 10 = -10.
             Node& deep = w.scene().CreateNode("deep", &h);
             w.SetParent(&deep, false);
             top.transform.position.x = 1;
         },
         [](Node&, BoxCollider&, Node&, Node& top) { top.transform.position.x = -20; }, -10, 0},
    };
    for (const Case& c : cases) {
        Scene scene;
        Node& top = scene.CreateNode("top");
        Node& holder = scene.CreateNode("holder", &top);
        holder.transform.position = {10, 0, 0};
        Node& wall = scene.CreateNode("wall");
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        c.before(wall, box, holder, top);
        // Lets the world take in the first state, so that the change comes to a collider already
        // in it.
        scene.Tick(0.02f);
        c.change(wall, box, holder, top);
        scene.Tick(0.02f);
        Physics& physics = scene.physics();
        EXPECT_EQ(physics.Probe(c.x, c.y, c.mask, c.triggers), &wall) << c.what;
        EXPECT_EQ(physics.Probe(0, 0, Physics::kAllLayers, false) == &wall, c.stillAtOrigin)
            << c.what;
    }
}

// A static collider is built where it was placed while switched off, and keeps that shape while
// it stays in the world.
TEST_F(PhysicsTest, AStaticColliderStaysAsPlaced) {
    Node& block = scene_.CreateNode("block");
    // Set up while off, so that position and isStatic are in place before the collider joins the
    // world.
    block.SetActive(false);
    block.transform.position = {4, 0, 0};
    BoxCollider& box = block.AddComponent<BoxCollider>();
    box.isStatic = true;
    block.SetActive(true);
    Physics& physics = scene_.physics();
    EXPECT_EQ(physics.Probe(4, 0), &block);
    // To move a static collider, switch it off, move it and switch it on: joining again builds it
    // at x = 6.
    block.SetActive(false);
    block.transform.position = {6, 0, 0};
    block.SetActive(true);
    scene_.Tick(0.02f);
    EXPECT_EQ(physics.Probe(6, 0), &block);
    EXPECT_EQ(physics.Probe(4, 0), nullptr);
    // It still stops the character.
    Node& player = Player({4, 0, 0});
    player.AddComponent<Rigidbody>();
    struct Stick : Component {
        void FixedUpdate() override { node().GetComponent<Rigidbody>()->SetVelocity({4, 0}); }
    };
    player.AddComponent<Stick>();
    scene_.RunFor(1.0f);
    // Unstopped, one second at speed 4 would end at 8; the face at 5.5 less 0.3 gives 5.2.
    EXPECT_LE(player.transform.position.x, 5.21f);
}

// A field of still colliders far from anything moving stays out of Box2D until the character
// comes near, and meets it exactly as if it had been built at once: probes find it from the
// start, a fast run is stopped by its far wall, its trigger tells of the crossing, and what is
// removed before the character arrives is never met.
TEST_F(PhysicsTest, StillCollidersFarAwayAreMetAsIfBuiltAtOnce) {
    auto still = [&](const char* name, Vec3 at, bool trigger) -> Node& {
        Node& n = scene_.CreateNode(name);
        n.tag = name;
        n.transform.position = at;
        auto& box = n.AddComponent<BoxCollider>();
        box.isStatic = true;
        box.isTrigger = trigger;
        if (trigger) n.AddComponent<TriggerLog>(&log_);
        return n;
    };
    Node& gate = still("gate", {10, 0, 0}, true);
    Node& gone = still("gone", {15, 0, 0}, false);
    Node& wall = still("wall", {20, 0, 0}, false);
    Physics& physics = scene_.physics();
    EXPECT_EQ(physics.Probe(10, 0), &gate);
    EXPECT_EQ(physics.Probe(20.4f, 0.4f, Physics::kAllLayers, false), &wall);
    EXPECT_EQ(physics.Probe(10, 0, Physics::kAllLayers, false), nullptr);
    // Thirteen cells with centres at x = 9 to 21, so gate, gone and wall fall on indexes 1, 6 and
    // 11.
    std::vector<uint8_t> row = physics.ProbeGrid(9, 0, 13, 1);
    EXPECT_EQ(row, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));

    Node& player = Player({0, 0, 0});
    struct Run : Component {
        // Two seconds at 30 would cover 60 units, so only the wall at 20 can end the run.
        void FixedUpdate() override { node().GetComponent<Rigidbody>()->SetVelocity({30, 0}); }
    };
    player.AddComponent<Run>();
    scene_.Tick(0.02f);
    // Switched off while the player is still near the start. Left in, it would stop the player at
    // about 14.2, well short of the wall.
    gone.SetActive(false);
    scene_.RunFor(2.0f);
    EXPECT_NEAR(player.transform.position.x, 19.2f, 0.05f);
    EXPECT_EQ(log_, (std::vector<std::string>{"gate enter Player", "player enter gate",
                                              "gate exit Player", "player exit gate"}));
    EXPECT_EQ(physics.Probe(15, 0), nullptr);
}

}  // namespace
}  // namespace engine
