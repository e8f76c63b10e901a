#pragma once
// A real cloud on loopback and the phones that sign in to it, one running at a time (the game's
// managers are one per process while a scene lives).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cloud/Service.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/http/Http.h"
#include "engine/http/NullHttpBackend.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/online/FirebaseManager.h"
#include "game/online/OnlineBoot.h"
#include "game/templates/Game.h"
#include "game/ui/Cover.h"
#include "game/ui/Message.h"
#include "tests/support/TestCloud.h"

namespace test {

// Real time the tests give the cloud to answer one step of play.
constexpr double kAnswerSeconds = 20;

// libcurl with a fault: the requests `fails` matches end as if the network had dropped, or,
// with a status, get that answer as a refusal from the cloud.
class FaultyBackend : public engine::HttpBackend {
  public:
    using Match = std::function<bool(const engine::HttpRequest&)>;
    explicit FaultyBackend(Match fails, int32_t status = 0)
        : real_(engine::Http::CurlBackend()), fails_(std::move(fails)), status_(status) {}

    void Start(Id id, engine::HttpRequest request, OnDone onDone) override {
        if (fails_ && fails_(request)) return onDone(Failure());
        real_->Start(id, std::move(request), std::move(onDone));
    }
    void StartStream(Id id, engine::HttpRequest request, OnEvent onEvent, OnDone onDone) override {
        if (fails_ && fails_(request)) return onDone(engine::NullHttpBackend::ConnectionFailure());
        real_->StartStream(id, std::move(request), std::move(onEvent), std::move(onDone));
    }
    void Cancel(Id id) override { real_->Cancel(id); }
    bool CanConnect(const std::string& url) override { return real_->CanConnect(url); }

  private:
    engine::HttpResponse Failure() const {
        if (status_ == 0) return engine::NullHttpBackend::ConnectionFailure();
        engine::HttpResponse refused;
        refused.status = status_;
        refused.body = R"({"error":"refused by the test"})";
        return refused;
    }

    std::unique_ptr<engine::HttpBackend> real_;
    Match fails_;
    int32_t status_;
};

// A GET whose address contains `part`.
inline FaultyBackend::Match FailGet(std::string part) {
    return [part](const engine::HttpRequest& r) {
        return r.method == "GET" && r.url.find(part) != std::string::npos;
    };
}

// A request of any method whose address contains `part`.
inline FaultyBackend::Match FailAny(std::string part) {
    return [part](const engine::HttpRequest& r) { return r.url.find(part) != std::string::npos; };
}

// One phone: its own profile folder (stored settings and platform account) and device id.
class Phone {
  public:
    Phone(std::filesystem::path dir, std::string deviceId)
        : dir_(std::move(dir)), deviceId_(std::move(deviceId)) {
        std::filesystem::create_directories(dir_);
    }
    ~Phone() { Shut(); }

    // Starts the game against the cloud and runs it until the sign-in has settled.
    bool Boot(const std::string& cloudUrl, FaultyBackend::Match fails = {},
              int32_t failStatus = 0) {
        scene_ = std::make_unique<engine::Scene>(
            engine::SceneOptions{1, (dir_ / "prefs.sqlite").string()});
        scene_->setService(std::make_unique<engine::Device>(deviceId_));
        scene_->setService(std::make_unique<engine::Http>(
            scene_->queue(), std::make_unique<FaultyBackend>(std::move(fails), failStatus)));
        game::CreateGame(*scene_);
        game::OnlineSettings settings;
        settings.databaseUrl = cloudUrl;
        settings.accountFile = accountFile().string();
        game::CreateOnline(*scene_, settings);
        scene_->Tick(0);
        return Settle();
    }
    bool Settle() { return game::SettleOnline(*scene_, kAnswerSeconds); }
    // Lets every write arrive, then ends the run.
    void Shut() {
        if (!scene_) return;
        game::FlushOnline(*scene_, kAnswerSeconds);
        scene_.reset();
    }

    // The stored settings are gone, as after a reinstall; the platform account stays.
    void Reinstall() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(dir_ / (std::string("prefs.sqlite") + suffix));
    }
    // Signs in with the same platform account as `other`, as a player does on a new phone.
    void TakeAccountOf(const Phone& other) {
        std::filesystem::copy_file(other.accountFile(), accountFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    engine::Scene& scene() { return *scene_; }
    game::GameManager& gm() { return *game::GameManager::instance; }
    game::FirebaseManager& online() { return *game::FirebaseManager::instance; }
    game::Cover& cover() { return *game::Cover::instance; }
    game::Message& dialog() { return *game::Message::instance; }
    bool started() { return !cover().node().activeSelf(); }
    const std::string& deviceId() const { return deviceId_; }
    std::filesystem::path accountFile() const { return dir_ / "account.json"; }
    std::string UserPath() { return "user/" + online().uid(); }
    // How often effect `index` was heard since the boot.
    int64_t EffectCount(int32_t index) {
        return static_cast<engine::NullAudioBackend&>(engine::Audio::Of(*scene_).backend())
            .EffectCount(index);
    }

    // Types a name into the start screen's box, confirms it and waits for the answer.
    void SubmitName(const std::string& name) {
        cover().SetInput(name);
        cover().btn();
        Settle();
    }

  private:
    std::filesystem::path dir_;
    std::string deviceId_;
    std::unique_ptr<engine::Scene> scene_;
};

// A fresh folder with a cloud in it, and phones beside it.
class OnlineTest : public testing::Test {
  protected:
    OnlineTest() : root_(MakeRoot()), noon_(ToNoon()), cloud(ClockAtNoon()) {}
    ~OnlineTest() override {
        phones_.clear();
        cloud.Stop();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // The cloud's clock starts at noon, Korean time, so that no test crosses midnight by accident;
    // `laterSeconds` moves it on from there (for Restart).
    cloud::ServiceOptions ClockAtNoon(int64_t laterSeconds = 0) const {
        cloud::ServiceOptions options;
        options.dataDir = (root_ / "cloud").string();
        options.clockOffsetSeconds = noon_ + laterSeconds;
        return options;
    }

    Phone& NewPhone(const std::string& deviceId) {
        phones_.push_back(std::make_unique<Phone>(root_ / deviceId, deviceId));
        return *phones_.back();
    }
    // Boots the phone, names a new character and leaves the game running.
    void CreateAccount(Phone& phone, const std::string& nickname) {
        ASSERT_TRUE(phone.Boot(cloud.base()));
        ASSERT_TRUE(phone.cover().isCreateCharacterBoxShown());
        phone.SubmitName(nickname);
        ASSERT_TRUE(phone.started());
    }

  private:
    static int64_t ToNoon() {
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        const int64_t intoKoreanDay = (now + 9 * 3600) % (24 * 3600);
        return 12 * 3600 - intoKoreanDay;
    }
    static std::filesystem::path MakeRoot() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "changgo-online-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    std::filesystem::path root_;
    int64_t noon_;
    std::vector<std::unique_ptr<Phone>> phones_;

  protected:
    cloudtest::TestCloud cloud;
};

}  // namespace test
