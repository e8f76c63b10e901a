/*
 * Sets up the online services in a scene and steps that scene until they are done or a real-time
 * limit passes. CreateOnline comes first; SettleOnline and FlushOnline then share one loop that
 * differs in its end condition and in whether game time may advance.
 */
#include "game/online/OnlineBoot.h"

#include <chrono>
#include <functional>
#include <thread>

#include "engine/http/Http.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

constexpr float kFrame = 1 / 60.f;
constexpr auto kNetworkPoll = std::chrono::milliseconds(1);

// Steps the scene until `done`; false when the real deadline came first.
bool RunUntil(engine::Scene& scene, double realSeconds, bool useGameTime,
              const std::function<bool(const FirebaseManager&)>& done) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (true) {
        const FirebaseManager* online = FirebaseManager::instance;
        // Tested before the deadline, so a condition that already holds succeeds even with a limit
        // of zero. A missing manager counts as done.
        if (!online || done(*online)) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (useGameTime && !online->IsWaitingOnNetwork()) {
            scene.Tick(kFrame);
        } else {
            std::this_thread::sleep_for(kNetworkPoll);
            // A tick of zero lets the scene process answers without moving the game's clock; the
            // sleep keeps the wait from spinning.
            scene.Tick(0);
        }
    }
}

}  // namespace

FirebaseManager& CreateOnline(engine::Scene& scene, OnlineSettings settings) {
    if (!scene.service<engine::Http>())
        scene.setService(
            std::make_unique<engine::Http>(scene.queue(), engine::Http::CurlBackend()));
    // The network counts as there when the cloud's host takes a connection.
    engine::Http* http = scene.service<engine::Http>();
    http->SetReachabilityProbe(settings.databaseUrl);
    // The lambda keeps a plain pointer, so the Http service must live as long as the device can
    // call the probe.
    if (auto* device = scene.service<engine::Device>())
        device->SetReachabilityProbe([http] { return http->IsReachable(); });
    FirebaseManager& online = scene.CreateNode("FirebaseManager").AddComponent<FirebaseManager>();
    online.Configure(std::move(settings));
    return online;
}

bool SettleOnline(engine::Scene& scene, double realSeconds, const std::function<bool()>& alsoIdle) {
    return RunUntil(scene, realSeconds, true, [&](const FirebaseManager& online) {
        // A quit request ends the wait as well, so true does not prove that everything is idle.
        return (!online.IsBusy() && (!alsoIdle || alsoIdle())) || scene.quitRequested();
    });
}

bool FlushOnline(engine::Scene& scene, double realSeconds) {
    // Passing false keeps game time still throughout, and quitting is not looked at.
    return RunUntil(scene, realSeconds, false,
                    [](const FirebaseManager& online) { return !online.HasPendingWrites(); });
}

}  // namespace game
