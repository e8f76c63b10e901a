/*
 * Lets a console script watch and drive the account side of the game: the start screen, the
 * sign-in state, renaming and moving device. Two state sections report the cover and the online
 * manager, giving null when they are absent. The commands start a request as the screens would,
 * and newgame and rename then run the scene through SettleOnline so that the cloud's answer can
 * arrive before they reply. A wait can end without an answer, so replies must allow for an
 * unfinished request.
 */
#include "game/console/OnlineConsole.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "game/console/Console.h"
#include "game/console/WaitSeconds.h"
#include "game/core/records/UserInfo_.h"
#include "game/online/FirebaseManager.h"
#include "game/online/OnlineBoot.h"
#include "game/ui/Cover.h"

namespace game {

namespace {

// Gives commands a clear error when the manager is missing; the online state section tests the
// pointer itself, since it answers null instead.
FirebaseManager& Online() {
    if (!FirebaseManager::instance) throw std::runtime_error("the online services are not running");
    return *FirebaseManager::instance;
}

const char* RenameName(FirebaseManager::EnumRename outcome) {
    switch (outcome) {
        case FirebaseManager::EnumRename::CLOSE:
            return "close";
        case FirebaseManager::EnumRename::TAKEN:
            return "taken";
        case FirebaseManager::EnumRename::DONE:
            return "done";
    }
    // Reached just for a value outside the enum. Having no default case lets compilers warn when
    // an outcome is added without a name.
    return "?";
}

nlohmann::json CoverState() {
    const Cover* cover = Cover::instance;
    if (!cover || !cover->node().activeInHierarchy()) return nullptr;
    // The prompt is reported while the name box is up and is empty otherwise, so nameBox tells a
    // hidden box from a blank prompt.
    const bool shown = cover->isCreateCharacterBoxShown();
    return {{"prompt", shown ? cover->prompt() : ""}, {"nameBox", shown}};
}

nlohmann::json OnlineState() {
    const FirebaseManager* online = FirebaseManager::instance;
    if (!online) return nullptr;
    return {{"signedIn", !online->uid().empty()},
            {"time", FirebaseManager::ConvertTime(online->time)},
            {"isDaily", online->isDaily},
            {"busy", online->IsBusy()}};
}

void AddCommands(Console& console) {
    // The commands keep a reference to the scene, so it must outlive their registration in the
    // console.
    engine::Scene& scene = console.scene();
    console.AddCommand(
        "wait-online",
        "wait-online [SECONDS]: runs the game until the cloud has answered everything asked "
        "(no game time passes while it answers); at most SECONDS real seconds, 10 by default",
        [&scene](const ConsoleLine& line) {
            const bool settled =
                SettleOnline(scene, WaitSeconds(line, 0, "usage: wait-online [SECONDS]"));
            return nlohmann::json{{"settled", settled}};
        });
    console.AddCommand(
        "newgame",
        "newgame NICKNAME: names a new character in the start screen's name box and waits for the "
        "cloud's answer",
        [&scene](const ConsoleLine& line) {
            if (line.args.size() != 1) throw std::runtime_error("usage: newgame NICKNAME");
            Cover* cover = Cover::instance;
            // Checked left to right: a null cover must stop the test before its methods are
            // called.
            if (!cover || !cover->node().activeInHierarchy() || !cover->isCreateCharacterBoxShown())
                throw std::runtime_error("the name box is not shown");
            // The name goes into the box before the button is pressed, the order a player would
            // follow.
            cover->SetInput(line.args[0]);
            cover->btn();
            SettleOnline(scene, kDefaultWaitSeconds);
            // CoverState is read after the wait, so it shows the prompt left by the answer, or
            // null if the cover has gone.
            return nlohmann::json{{"nickname", line.args[0]}, {"cover", CoverState()}};
        });
    console.AddCommand("rename",
                       "rename NICKNAME: the options screen's rename (200 gold bars), waiting for "
                       "the cloud's answer",
                       [&scene](const ConsoleLine& line) {
                           if (line.args.size() != 1)
                               throw std::runtime_error("usage: rename NICKNAME");
                           // Kept alive by the callback: the answer may come after the wait gave
                           // up.
                           auto outcome = std::make_shared<nlohmann::json>(nullptr);
                           const bool asked = Online().TryRename(
                               line.args[0], [outcome](FirebaseManager::EnumRename r) {
                                   *outcome = RenameName(r);
                               });
                           // A refused request has no answer to wait for. The outcome stays null
                           // then, and also when the wait ends first, so asked is what separates
                           // the two cases.
                           if (asked) SettleOnline(scene, kDefaultWaitSeconds);
                           return nlohmann::json{{"asked", asked}, {"outcome", *outcome}};
                       });
    console.AddCommand("movedevice",
                       "movedevice: the options screen's device move, confirmed; then wait-online",
                       [](const ConsoleLine&) {
                           // Returns without waiting, so a script follows it with wait-online
                           // before relying on the result.
                           Online().MoveDevice();
                           return nullptr;
                       });
    console.AddCommand(
        "userinfo", "userinfo: the account record as the cloud last gave it",
        [](const ConsoleLine&) { return nlohmann::json(UserInfo_(Online().userInfo).ToJson()); });
}

}  // namespace

void RegisterOnlineConsole(Console& console) {
    console.AddStateSection("cover", [] { return CoverState(); });
    console.AddStateSection("online", [] { return OnlineState(); });
    AddCommands(console);
    // These two run for their effect and return nothing; they do not wait for the cloud either.
    console.calls().Bind("SavePlayerDT", [] { Online().SavePlayerDT(); });
    console.calls().Bind("SetGoldRank", [] { Online().SetGoldRank(); });
}

}  // namespace game
