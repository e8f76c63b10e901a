/*
 * Opens the manager's area, stage, room and record, the scene's random seed and the stored
 * preferences to the console. While no game is running the state sections fall back to null or 0,
 * whereas calls go through Manager and throw. Reading a preference needs only the scene's store;
 * setting one also needs the manager, which supplies the record sizes and afterwards reloads the
 * record, so that the running game takes up the stored value.
 */
#include "game/console/CoreConsole.h"

#include <stdexcept>
#include <string>
#include <variant>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "game/console/Console.h"
#include "game/console/StoredValueWriter.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT_.h"
#include "game/core/records/RecordSizes.h"

namespace game {

namespace {

const char* AreaName(EnumArea area) {
    switch (area) {
        case EnumArea::LOBBY:
            return "LOBBY";
        case EnumArea::STAGE:
            return "STAGE";
        case EnumArea::DUNGEON_A:
            return "DUNGEON_A";
        case EnumArea::TRAININGROOM:
            return "TRAININGROOM";
        case EnumArea::DUNGEON_B:
            return "DUNGEON_B";
        case EnumArea::SANDBAG:
            return "SANDBAG";
    }
    // Reached only by a value outside the listed areas; with no default label, compiler warnings
    // can still point out an area missing above.
    return "?";
}

GameManager& Manager() {
    if (!GameManager::instance) throw std::runtime_error("the game is not running");
    return *GameManager::instance;
}

nlohmann::json PrefsValue(engine::Scene& scene, const std::string& key) {
    auto value = scene.prefs().Get(key);
    nlohmann::json out = {{"key", key}, {"value", nullptr}};
    // The stored value is a variant, and assigning the alternative it holds keeps its own type in
    // the JSON. An absent key leaves the null set above.
    if (value) std::visit([&](const auto& v) { out["value"] = v; }, *value);
    return out;
}

// The text after "set KEY", quotes kept, so that a string is told from a number.
std::string RawValue(const ConsoleLine& line) {
    const std::string& rest = line.rest;
    // For `prefs set name "A B"` the rest is `set name "A B"`: the search finds `set` at 0, the
    // key starts at 4 and ends at 8, and the value starts at 9, giving `"A B"` with its quotes. If
    // the text ends early, npos is carried through the steps and the result is empty.
    size_t at = rest.find("set");
    at = rest.find_first_not_of(" \t", at + 3);
    at = at == std::string::npos ? at : rest.find_first_of(" \t", at);
    at = at == std::string::npos ? at : rest.find_first_not_of(" \t", at);
    return at == std::string::npos ? "" : rest.substr(at);
}

nlohmann::json SetPrefsValue(engine::Scene& scene, const ConsoleLine& line) {
    // The word `set` is itself the first argument, hence three. More are allowed because the value
    // is taken from the raw text, where it may hold spaces.
    if (line.args.size() < 3) throw CallError("usage: prefs set KEY VALUE");
    const std::string& key = line.args[1];
    // Manager() is evaluated before Write is entered, so without a running game this throws and
    // nothing is stored.
    nlohmann::json value =
        StoredValueWriter::Write(scene.prefs(), key, RawValue(line), Manager().GetRecordSizes());
    // Has to follow the write, since a reload before it would still see the old value. The answer
    // passes on what ReloadRecord returned.
    const bool reloaded = GameManager::instance && GameManager::instance->ReloadRecord();
    return {{"key", key}, {"value", value}, {"reloaded", reloaded}};
}

void AddStateSections(Console& console) {
    console.AddStateSection("area", [] {
        // The explicit json gives both branches a common type, so that null can stand for no game.
        return GameManager::instance ? nlohmann::json(AreaName(GameManager::instance->curArea))
                                     : nullptr;
    });
    // The seed belongs to the scene, so it is shown even without a manager.
    console.AddStateSection("seed", [&console] { return console.scene().random().Seed(); });
    console.AddStateSection(
        "stage", [] { return GameManager::instance ? GameManager::instance->curStage : 0; });
    console.AddStateSection(
        "room", [] { return GameManager::instance ? GameManager::instance->curRoom : 0; });
    console.AddStateSection("record", [] {
        return GameManager::instance
                   ? nlohmann::json(PlayerDT_(GameManager::instance->record()).ToJson())
                   : nullptr;
    });
}

void AddCommands(Console& console) {
    engine::Scene& scene = console.scene();
    console.AddCommand(
        "prefs",
        "prefs KEY: a stored value in its own type, null when absent; prefs set KEY VALUE: "
        "writes VALUE (a JSON number, \"string\" or boolean, in the key's own type), then reloads "
        "the record and rebuilds the character as a restart would",
        [&scene](const ConsoleLine& line) {
            // Tested before the argument count, so `prefs set` with too few words gets the usage
            // text of the setting form.
            if (!line.args.empty() && line.args[0] == "set") return SetPrefsValue(scene, line);
            if (line.args.size() != 1)
                throw std::runtime_error("usage: prefs KEY | prefs set KEY VALUE");
            return PrefsValue(scene, line.args[0]);
        });
}

void AddCalls(CallRegistry& calls) {
    // Calls written with `return` pass the manager's value on as the JSON result; the others
    // answer null.
    calls.Bind("LoadPrefs", [] { return Manager().LoadPrefs(); });
    calls.Bind("SavePrefs", [] { Manager().SavePrefs(); });
    calls.Bind("StartGame", [] { Manager().StartGame(); });
    calls.Bind("CheckInternet", [] { return Manager().CheckInternet(); });
    calls.Bind("CheckServerOnoff", [] { return Manager().CheckServerOnoff(); });
    calls.Bind("QuitGame", [] { Manager().QuitGame(); });
    calls.Bind("SendDelay", [] { Manager().SendDelay(); });
}

}  // namespace

void RegisterCoreConsole(Console& console) {
    AddStateSections(console);
    AddCommands(console);
    AddCalls(console.calls());
}

}  // namespace game
