// The game program: the window, or --headless with the virtual clock and the script console.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "cloud/Service.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "game/console/Console.h"
#include "game/console/LiveConsole.h"
#include "game/core/Profile.h"
#include "game/core/StoreRecovery.h"
#include "game/online/AccountFile.h"
#include "game/online/OnlineBoot.h"
#include "game/templates/Game.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<std::string> profile;
    std::optional<uint32_t> seed;  // drawn from the system's entropy when absent
    std::optional<std::string> deviceId;
    std::optional<std::string> script;  // headless runs read standard input without one
    std::optional<std::string> cloud;
    std::optional<std::string> cloudAuth;
    std::string apiKey;
    std::optional<int64_t> cloudTime;
};

// Writes still on their way when the program ends get this long to arrive.
constexpr double kFlushSeconds = 5;
// A script starts once the sign-in has settled (or after this long in real time).
constexpr double kSignInSeconds = 20;

// The cloud named on the command line, or the embedded one, serving from the profile folder.
game::OnlineSettings CloudSettings(const Options& options, const game::Profile& profile,
                                   std::unique_ptr<cloud::Service>& embedded) {
    game::OnlineSettings settings;
    settings.accountFile = (profile.dir() / "account.json").string();
    settings.apiKey = options.apiKey;
    if (options.cloud) {
        settings.databaseUrl = *options.cloud;
        settings.authUrl = options.cloudAuth.value_or("");
        return settings;
    }
    cloud::ServiceOptions serviceOptions;
    serviceOptions.dataDir = (profile.dir() / "cloud").string();
    serviceOptions.threads = 2;
    serviceOptions.fixedTimeSeconds = options.cloudTime;
    embedded = std::make_unique<cloud::Service>(serviceOptions);
    embedded->Start();
    settings.databaseUrl = embedded->BaseUrl();
    return settings;
}

int RunConsole(game::Console& console, const std::string& script) {
    if (script == "-") {
        console.Run(std::cin, std::cout);
        return 0;
    }
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "changgo: cannot read %s\n", script.c_str());
        return 1;
    }
    console.Run(in, std::cout);
    return 0;
}

// The window until it is closed; with a script, its commands run between the frames.
int RunWindow(engine::Scene& scene, engine::Window& window, game::Console& console,
              const std::optional<std::string>& script) {
    engine::MainLoop loop(scene, window);
    std::unique_ptr<game::LiveConsole> live;
    if (script) {
        live = game::LiveConsole::Open(console, *script, std::cout);
        if (!live) return 1;
        loop.betweenFrames = [&live] { return live->RunPending(); };
    }
    return loop.Run();
}

int Run(const Options& options) {
    game::Profile profile = game::Profile::Open(options.profile);
    const game::StoreRecovery recovery = game::RecoverStore(profile);
    // Opened before the scene so that it outlives the scene's graphics.
    std::unique_ptr<engine::Window> window;
    if (!options.headless) window = std::make_unique<engine::Window>();
    std::unique_ptr<cloud::Service> embedded;  // outlives the scene, whose requests it answers
    game::OnlineSettings settings = CloudSettings(options, profile, embedded);
    settings.storeLost = recovery.outcome == game::StoreRecovery::Outcome::Lost;
    const std::string deviceId = options.deviceId
                                     ? *options.deviceId
                                     : profile.DeviceId(game::KeptDeviceId(settings.accountFile));
    if (!options.deviceId) settings.deviceId = deviceId;
    // Every run draws its own game unless a seed is given; the seed is logged so that any run can
    // be replayed with --seed.
    const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    std::fprintf(stderr, "changgo: seed %u\n", seed);
    engine::Scene scene({seed, profile.prefsPath()});
    scene.setService(std::make_unique<engine::Device>(deviceId));
    game::CreateGame(scene);
    game::CreateOnline(scene, std::move(settings));
    game::TellStoreRecovery(recovery);
    game::Console console(scene);
    game::RegisterGameConsole(console);
    scene.Tick(0);  // the first frame starts the sign-in
    if (!window || options.script) game::SettleOnline(scene, kSignInSeconds);
    const int code = window ? RunWindow(scene, *window, console, options.script)
                            : RunConsole(console, options.script.value_or("-"));
    game::FlushOnline(scene, kFlushSeconds);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Changgo: clear the warehouses, train, and come back stronger."};
    Options options;
    app.add_flag("--headless", options.headless,
                 "run without a window, on the virtual clock, driven by the console");
    app.add_option("--profile", options.profile, "profile folder (default $XDG_DATA_HOME/changgo)");
    app.add_option(
        "--seed", options.seed,
        "seed of the game's random source (default: a new one each run, shown by the console's "
        "state and on standard error)");
    app.add_option("--device-id", options.deviceId,
                   "device identifier to use instead of the profile's");
    app.add_option(
        "--script", options.script,
        "console commands to run, one a line ('-' reads standard input); with the window, run live "
        "between frames");
    auto* cloud = app.add_option(
        "--cloud", options.cloud,
        "address of a hosted cloud database (default: the embedded cloud, kept in the "
        "profile folder)");
    app.add_option("--cloud-auth", options.cloudAuth,
                   "address of the hosted account service (default: --cloud)");
    app.add_option("--api-key", options.apiKey, "the account service's key")
        ->envname("CHANGGO_API_KEY");
    app.add_option("--cloud-time", options.cloudTime,
                   "stops the embedded cloud's clock at this Unix time, so that a replayed run "
                   "sees the same dates")
        ->excludes(cloud);
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "changgo: %s\n", e.what());
        return 1;
    }
}
