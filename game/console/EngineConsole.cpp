#include "game/console/EngineConsole.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/render/ServiceOf.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StateHash.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/TextCover.h"
#include "engine/ui/UiSystem.h"
#include "game/console/CallRegistry.h"
#include "game/console/Console.h"

namespace game {

namespace {

constexpr size_t kSoundsShown = 20;

nlohmann::json JoystickJson(engine::Input& input) {
    engine::JoystickState j = input.joystick();
    return {{"held", j.held}, {"x", j.direction.x}, {"y", j.direction.y}};
}

// `joystick DX DY` holds it in a direction (world axes, y up); `joystick release` lets go.
nlohmann::json Joystick(engine::Scene& scene, const ConsoleLine& line) {
    engine::Input& input = engine::Input::Of(scene);
    if (line.args.size() == 1 && line.args[0] == "release") {
        input.ReleaseJoystick();
    } else if (line.args.size() == 2) {
        // Both numbers are parsed and checked before the joystick is touched, so a bad one leaves
        // the old hold in place. The check comes after the narrowing to float, so a value too
        // large for a float, such as 1e300, is refused too.
        float x = static_cast<float>(call_detail::ParseReal(line.args[0]));
        float y = static_cast<float>(call_detail::ParseReal(line.args[1]));
        if (!std::isfinite(x) || !std::isfinite(y)) throw CallError("DX and DY must be numbers");
        input.HoldJoystick({x, y});
    } else {
        throw CallError("usage: joystick DX DY | joystick release");
    }
    // The answer is read back from the input instead of repeating the arguments, so it shows what
    // the input really holds.
    return {{"joystick", JoystickJson(input)}};
}

// `key NAME`: a tap of a key as the window would send it (down, then up), then one frame, in
// which the game reads it. "back" is the platform's back key, Escape on a desktop.
nlohmann::json Key(Console& console, const ConsoleLine& line) {
    static const std::map<std::string, engine::Key> kKeys = {
        {"left", engine::Key::Left},     {"right", engine::Key::Right},
        {"up", engine::Key::Up},         {"down", engine::Key::Down},
        {"a", engine::Key::A},           {"d", engine::Key::D},
        {"w", engine::Key::W},           {"s", engine::Key::S},
        {"escape", engine::Key::Escape}, {"back", engine::Key::Escape},
        {"enter", engine::Key::Enter},   {"space", engine::Key::Space}};
    const auto key = line.args.size() == 1 ? kKeys.find(line.args[0]) : kKeys.end();
    if (key == kKeys.end())
        throw CallError("usage: key back|escape|enter|space|left|right|up|down|a|d|w|s");
    engine::Input& input = engine::Input::Of(console.scene());
    input.SetKey(key->second, true);
    input.SetKey(key->second, false);
    console.Advance(1.0 / 60);
    return {{"key", line.args[0]}};
}

// The music and switches; in a headless run also the last effects played, oldest first.
nlohmann::json SoundState(engine::Scene& scene) {
    engine::Audio& audio = engine::Audio::Of(scene);
    nlohmann::json out = {
        {"music", audio.music()}, {"musicOn", audio.musicOn()}, {"effectsOn", audio.effectsOn()}};
    if (auto* played = dynamic_cast<engine::NullAudioBackend*>(&audio.backend())) {
        nlohmann::json effects = nlohmann::json::array();
        const auto& recent = played->recent();
        for (auto it = recent.rbegin(); it != recent.rend() && effects.size() < kSoundsShown; ++it)
            if (it->kind == engine::NullAudioBackend::Kind::Effect)
                effects.insert(effects.begin(), it->index);
        out["effects"] = effects;
        out["effectTotal"] = played->effectTotal();
    }
    return out;
}

}  // namespace

void RegisterEngineConsole(Console& console) {
    engine::Scene& scene = console.scene();
    console.AddCommand(
        "joystick",
        "joystick DX DY | joystick release: holds the joystick in a direction (y up) or lets go",
        [&scene](const ConsoleLine& line) { return Joystick(scene, line); });
    console.AddCommand("key",
                       "key NAME: taps a key and runs one frame (\"key back\": the back key, "
                       "which closes the topmost window or dialog, or opens the options)",
                       [&console](const ConsoleLine& line) { return Key(console, line); });
    console.AddCommand(
        "hash", "hash: a digest of the clock, random source, node tree and stored settings",
        [&scene](const ConsoleLine&) {
            return nlohmann::json{{"hash", engine::StateHash().AddScene(scene).Hex()}};
        });
    console.AddStateSection("joystick",
                            [&scene] { return JoystickJson(engine::Input::Of(scene)); });
    console.AddStateSection("sound", [&scene] { return SoundState(scene); });
    // Where the pictures come from, and every path drawn as a placeholder so far.
    console.AddStateSection("assets", [&scene] {
        const engine::AssetLibrary& assets = engine::ServiceOf<engine::AssetLibrary>(scene);
        return nlohmann::json{{"root", assets.root()}, {"placeholders", assets.placeholders()}};
    });
    // Shown text that a picture drawn over it hides in part: none on a sound layout.
    console.AddStateSection("coveredText", [&scene] {
        nlohmann::json covered = nlohmann::json::array();
        for (const engine::ui::CoveredText& c : engine::ui::FindCoveredText(
                 engine::ui::UiSystem::Of(scene), engine::ServiceOf<engine::TextRenderer>(scene)))
            covered.push_back({{"text", c.text}, {"picture", c.picture}});
        return covered;
    });
}

}  // namespace game
