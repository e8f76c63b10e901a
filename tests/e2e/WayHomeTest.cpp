// Every area the character can be sent to has a way back to the lobby that a player can use: the
// top menu's leave button, or in the training room the beacon of the lobby-return dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

struct Area {
    const char* name;                  // as `state` reports it
    const char* enter;                 // console lines that take the character there
    const char* leave;                 // what a player does to go home
    const char* homeDialog = nullptr;  // the dialog that greets the character home, if any
};

const char* const kLeaveButton = "press TopMenu/stageBox/Btn_LeaveStage\n";
// From the training room's arrival point, up and to the right onto the beacon, then the dialog.
const char* const kWalkToLobbyBeacon =
    "joystick 1 1\nadvance 3\njoystick release\nadvance 0.5\nstate\npress Message/btn\n";

const std::vector<Area> kAreas = {
    {"STAGE", "floor 1\n", kLeaveButton},
    {"DUNGEON_A", "call MoveDungeonA\n", kLeaveButton},
    {"DUNGEON_B", "call MoveDungeonB 1\n", kLeaveButton},
    // An attempt without a hit settles against the day's best of 0.
    {"SANDBAG", "call MoveSandbag\n", kLeaveButton,
     "<color=#ffff00>최고기록 : 0</color>\n현재기록 : 0"},
    {"TRAININGROOM", "call MoveTrainingRoom\n", kWalkToLobbyBeacon},
};

TEST(WayHomeTest, EveryAreaHasAWayBackToTheLobby) {
    std::string script = "newgame 창고왕\nadvance 2\n";
    for (const Area& area : kAreas) {
        script +=
            std::string(area.enter) + "advance 2\nstate\n" + area.leave + "advance 2\nstate\n";
    }
    HeadlessRun run = RunHeadless(FreshProfile(), script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));
    const std::vector<nlohmann::json> states = AnswersWith(run, "area");
    // The walk to the training room's beacon shows its dialog before the button is pressed.
    ASSERT_EQ(states.size(), 2 * kAreas.size() + 1);
    size_t next = 0;
    for (const Area& area : kAreas) {
        SCOPED_TRACE(area.name);
        EXPECT_EQ(states[next++]["area"], area.name);
        if (area.leave == kWalkToLobbyBeacon) {
            EXPECT_EQ(states[next]["dialog"]["text"], "아지트로 돌아가시겠습니까?");
            EXPECT_EQ(states[next++]["dialog"]["button"], "나가기");
        }
        EXPECT_EQ(states[next]["area"], "LOBBY");
        if (area.homeDialog) {
            EXPECT_EQ(states[next++]["dialog"]["text"], area.homeDialog);
        } else {
            EXPECT_TRUE(states[next++]["dialog"].is_null());
        }
    }
}

}  // namespace
}  // namespace e2e
