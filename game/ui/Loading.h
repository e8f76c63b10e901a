#pragma once
// Two layers above every screen: the loading overlay (dims the screen, or at opacity 0 only
// blocks touches) and the travel screen shown while the character changes areas.

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine::ui {
class Image;
}

namespace game {

class Loading : public engine::Component, public engine::Singleton<Loading> {
  public:
    void Awake() override;  // both layers hidden

    void LoadingSetting(float colorA);
    // The overlay, hidden again after `duration` seconds.
    void LoadingTimerSetting(float duration, float colorA);
    void DisableLoading();
    void TravelTimerSetting(float duration);
    void TravelSetting();
    void DisableTravel();

    bool isLoadingShown() const;
    bool isTravelShown() const;

    engine::ui::Image* loading = nullptr;
    engine::Node* travel = nullptr;
    engine::Color color{0, 0, 0, 1};

  private:
    void MakeLayout();
    engine::Routine HideLaterCor(engine::Node* layer, float duration);

    // A newer call owns the layer: its timer replaces an older one, so an old timer never hides
    // an overlay that was shown again without one.
    engine::RoutineHandle loadingTimer_;
    engine::RoutineHandle travelTimer_;
};

}  // namespace game
