#pragma once
// A running game for the interface's tests: the real templates, a device whose network can
// be cut, the server switched on, and the effect sounds heard since the last mark.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/templates/Game.h"

namespace game {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        auto device = std::make_unique<engine::Device>("device-1");
        device->SetReachabilityProbe([this] { return online_; });
        scene_.setService(std::move(device));
        gm_ = &CreateGame(scene_);
        gm_->server.onoff = true;
        scene_.Tick(0);
        MarkSounds();
    }

    engine::NullAudioBackend& audio() {
        return static_cast<engine::NullAudioBackend&>(engine::Audio::Of(scene_).backend());
    }
    void MarkSounds() { heardBefore_ = audio().recent().size(); }
    // The effect indices played since the last mark, in order.
    std::vector<int32_t> Effects() {
        std::vector<int32_t> out;
        const auto& recent = audio().recent();
        for (size_t i = heardBefore_; i < recent.size(); ++i)
            if (recent[i].kind == engine::NullAudioBackend::Kind::Effect)
                out.push_back(recent[i].index);
        return out;
    }

    engine::Scene scene_{engine::SceneOptions{7, ""}};
    GameManager* gm_ = nullptr;
    bool online_ = true;
    size_t heardBefore_ = 0;
};

}  // namespace game
