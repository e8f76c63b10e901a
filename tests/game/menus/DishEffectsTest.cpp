// Every dish of the cooking table, owned or not, in two games that are otherwise the same: what
// the console's `state` (and the console calls a probe makes) shows differently is exactly what
// the dish's row promises. The dishes that work by chance in a fight are checked beside the fight:
// 6 in BoxTest, 24, 31 and 34 in FightDishesTest, 25 in DungeonsTest, 35 in GameManagerAreasTest.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "game/console/Console.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/templates/Game.h"

namespace game {
namespace {

using Json = nlohmann::json;

struct Row {
    int dish;
    std::vector<std::string> probe;
    std::set<std::string> changed;  // JSON pointers under the probe lines
    // The dish is bought in the lobby, rather than held when the game starts.
    bool boughtInLobby = false;
    // How much some of the changed numbers move.
    std::map<std::string, double> delta = {};
    // Dishes held in both games: the one this dish works together with.
    std::vector<int> alsoOwned = {};
};

// The console's answers to the row's probe in a new game that owns its dish or not.
Json Play(const Row& row, bool owned) {
    engine::Scene scene(engine::SceneOptions{7, ""});
    GameManager& gm = CreateGame(scene);
    gm.server.onoff = true;
    gm.record() = PlayerDT("창고지기");
    for (int dish : row.alsoOwned) gm.SaveCookingList(dish, true);
    auto own = [&] {
        if (owned) gm.SaveCookingList(row.dish, true);
    };
    if (!row.boughtInLobby) own();
    gm.StartGame();
    scene.RunFor(2);
    if (row.boughtInLobby) own();
    Console console(scene);
    RegisterGameConsole(console);
    Json answers = Json::object();
    for (const std::string& line : row.probe) answers[line] = console.Execute(line);
    return answers;
}

// The shortest part of `key` that `other` lacks: a list entry that only one game has is one
// change, however many leaves it holds.
std::string Missing(const std::string& key, const Json& other) {
    for (size_t cut = key.find('/', 1); cut != std::string::npos; cut = key.find('/', cut + 1))
        if (!other.contains(Json::json_pointer(key.substr(0, cut)))) return key.substr(0, cut);
    return key;
}

// The leaves that differ, as JSON pointers, a list that was empty as a whole; the dish's own flag
// is left out.
std::set<std::string> Changed(const Json& without, const Json& with) {
    std::set<std::string> out;
    const Json a = without.flatten(), b = with.flatten();
    auto skip = [](const std::string& key) {
        return key.find("/record/cookingList/") != std::string::npos;
    };
    for (const auto& [key, value] : a.items()) {
        if (skip(key)) continue;
        if (!b.contains(key))
            out.insert(Missing(key, with));
        else if (b[key] != value)
            out.insert(key);
    }
    for (const auto& [key, value] : b.items())
        if (!skip(key) && !a.contains(key)) out.insert(Missing(key, without));
    std::erase_if(out, [&](const std::string& key) {
        const size_t cut = key.rfind('/');
        return cut != std::string::npos && out.contains(key.substr(0, cut));
    });
    return out;
}

const std::vector<std::string> kState = {"state"};
// The skill menu's wear slots and, on its store tab, the store's positions.
const std::vector<std::string> kSkillBook = {"prefs set tutorial 11", "widget SKILL", "state"};
const std::vector<std::string> kSkillStore = {"prefs set tutorial 11", "widget SKILL",
                                              "press Skill/skillWindow/skillStoreBtn", "state"};
// Strength trained up to `level`, then one more level bought in the top menu.
std::vector<std::string> StrengthUpFrom(const std::string& level) {
    return {"train 0 " + level, "call AddGold 1000000000", "press TopMenu/Btn_StatUpBox",
            "press TopMenu/statUpBox/rowA[0]/upBtn[0]", "state"};
}
const std::vector<std::string> kStrengthUp = StrengthUpFrom("10000000");  // the plain cap
const std::vector<std::string> kStrengthUpWithOrange = StrengthUpFrom("15000000");

std::set<std::string> InState(std::initializer_list<const char*> paths) {
    std::set<std::string> out;
    for (const char* p : paths) out.insert("/state/" + std::string(p));
    return out;
}

// One more level of strength bought past a cap.
// The panel's click and box C's job menu (open at this strength) sound before the training.
const std::set<std::string> kStrengthTrained =
    InState({"record/stat/0", "record/gold", "stats/strength", "stats/damage", "player/damage",
             "sound/effectTotal", "sound/effects/3"});

TEST(DishEffectsTest, OwningADishChangesExactlyWhatItsRowSays) {
    const std::vector<Row> rows = {
        {0, kState, InState({"stats/moveSpeed"}), false, {{"/state/stats/moveSpeed", 2.5}}},
        {2, kState, InState({"stats/vision"}), false, {{"/state/stats/vision", 1.5}}},
        {4, kState, InState({"stats/magnet"}), false, {{"/state/stats/magnet", 0.3}}},
        {7, kState, InState({"effects/portalDir"})},
        {8, kState, InState({"effects/treasureDir"})},
        {9, kState, InState({"effects/caveTorches"}), false, {{"/state/effects/caveTorches", -1}}},
        {12, kState, InState({"stats/skillCount"}), false, {{"/state/stats/skillCount", 1}}},
        {13,
         kState,
         InState({"stats/moveSpeed", "cooking/buffs"}),
         false,
         {{"/state/stats/moveSpeed", 2}}},
        {5,
         {"call AddGold 100000", "floor 1", "call PlayerDie", "advance 5", "state"},
         InState({"record/gold"})},
        {11,
         {"floor 1", "call MoveStage", "call MoveStage", "advance 1.6", "state"},
         InState({"field/gold", "player/loot"}),
         true},
        {17,
         {"floor 1", "state"},
         InState({"stats/maxHealth", "stats/curHealth", "player/maxHealth", "player/curHealth",
                  "player/hearts"}),
         true},
        {23,
         {"call MoveDungeonB 1", "advance 2", "state"},
         InState({"topMenu/timer", "topMenu/caption"}),
         true},
        {33, {"floor 4", "state"}, InState({"field/bombs"})},
        {18,
         {"call GetStat1Price 10 20"},
         {"/call GetStat1Price 10 20/result"},
         false,
         {{"/call GetStat1Price 10 20/result", -10}}},
        {19,
         {"call GetStat1Price 10 20"},
         {"/call GetStat1Price 10 20/result"},
         false,
         {{"/call GetStat1Price 10 20/result", -30}}},
        {20, {"call GetBoxHealth 2 5"}, {"/call GetBoxHealth 2 5/result"}},
        {21, {"call GetBoxHealth 2 5"}, {"/call GetBoxHealth 2 5/result"}},
        {22, kState, InState({"cooking/roadBlock"})},
        {26, kState, InState({"effects/slowResist", "effects/slowSpeed"})},
        {27,
         kState,
         InState({"stats/magnet", "stats/bringP", "effects/powerMagnet"}),
         false,
         {{"/state/stats/magnet", 3}}},
        {28, kState, InState({"stats/vision"}), false, {{"/state/stats/vision", 2}}},
        {29, kState, InState({"effects/shinyTunnel"})},
        {30, kState, InState({"stats/magnet"}), false, {{"/state/stats/magnet", 2}}},
        // Strength trained to the plain cap: the orange lets it go on; the lemon only with it, up
        // to its own cap.
        {37, kStrengthUp, kStrengthTrained, false, {{"/state/record/stat/0", 1}}},
        {38, kStrengthUp, {}},
        {38, kStrengthUpWithOrange, kStrengthTrained, false, {{"/state/record/stat/0", 1}}, {37}},
        {36, kState, InState({"effects/maxInven"}), false, {{"/state/effects/maxInven", 6}}},
        {39, kState, InState({"effects/maxInven"}), false, {{"/state/effects/maxInven", 6}}},
        // The second and third wear slots open; the store shows 3 + 2 + 2 + 3 positions.
        {1, kSkillBook, InState({"skill/wear/1/locked"})},
        {10, kSkillBook, InState({"skill/wear/2/locked"})},
        {14, kSkillStore, InState({"skill/store/3", "skill/store/4"})},
        {15, kSkillStore, InState({"skill/store/3", "skill/store/4"})},
        {16, kSkillStore, InState({"skill/store/3", "skill/store/4", "skill/store/5"})},
        // The sandwich is sold at its tutorial task and does nothing more.
        {3, kState, {}},
    };
    for (const Row& row : rows) {
        const Json without = Play(row, false), with = Play(row, true);
        EXPECT_EQ(Changed(without, with), row.changed) << "dish " << row.dish;
        for (const auto& [pointer, delta] : row.delta) {
            const Json::json_pointer at(pointer);
            EXPECT_NEAR(with[at].get<double>() - without[at].get<double>(), delta, 1e-4)
                << "dish " << row.dish << " " << pointer;
        }
    }
}

}  // namespace
}  // namespace game
