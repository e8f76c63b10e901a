// The game program: the window, or --headless with the virtual clock and the script console.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "game/console/Console.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<std::string> profile;
    uint32_t seed = 0;
    std::optional<std::string> deviceId;
    std::string script = "-";
};

// Until the sign-in chain runs at the first frame, a record stored on this device starts the
// game at once; otherwise the console's `newgame` makes one.
void Boot(game::GameManager& gm) {
    if (gm.LoadPrefs()) gm.StartGame();
}

int Run(const Options& options) {
    game::Profile profile = game::Profile::Open(options.profile);
    // Opened before the scene so that it outlives the scene's graphics.
    std::unique_ptr<engine::Window> window;
    if (!options.headless) window = std::make_unique<engine::Window>();
    engine::Scene scene({options.seed, profile.prefsPath()});
    scene.setService(std::make_unique<engine::Device>(options.deviceId ? *options.deviceId : profile.DeviceId()));
    game::GameManager& gm = game::CreateGame(scene);
    game::Console console(scene);
    game::RegisterGameConsole(console);
    scene.Tick(0);
    Boot(gm);
    if (window) return engine::MainLoop(scene, *window).Run();
    if (options.script == "-") {
        console.Run(std::cin, std::cout);
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "changgo: cannot read %s\n", options.script.c_str());
            return 1;
        }
        console.Run(in, std::cout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Changgo: clear the warehouses, train, and come back stronger."};
    Options options;
    app.add_flag("--headless", options.headless, "run without a window, on the virtual clock, driven by the console");
    app.add_option("--profile", options.profile, "profile folder (default $XDG_DATA_HOME/changgo)");
    app.add_option("--seed", options.seed, "seed of the scene's random source");
    app.add_option("--device-id", options.deviceId, "device identifier to use instead of the profile's");
    app.add_option("--script", options.script, "console commands to run, one a line ('-' reads standard input)");
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "changgo: %s\n", e.what());
        return 1;
    }
}
