#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Scene;
class Window;

// Runs a scene in a window: each frame reads the window's events (the pointer to the interface
// and then Input, keys to the focused field or else Input), ticks the scene by the real time that
// passed (capped, so a stall never fast-forwards the game) and presents the picture, at the
// display's rate with vsync or at the device's target frame rate without.
class MainLoop {
  public:
    // Sets the window's graphics as the scene's picture. The window must outlive the scene.
    MainLoop(Scene& scene, Window& window);

    // Until the window is closed or the scene asks to quit; returns the exit code.
    int Run();
    // One frame advancing game time by dt; false once the run should end.
    bool Frame(float dt);

    float maxFrameSeconds = 0.1f;
    // Runs each frame after the events are read and before the game time advances (a console
    // driving the live window); returning false ends the run.
    std::function<bool()> betweenFrames;
    uint64_t frames() const { return frames_; }

  private:
    void PumpEvents();
    void FollowTextFocus();
    void WaitForNextFrame(uint64_t frameStart);

    Scene& scene_;
    Window& window_;
    bool closed_ = false;
    bool textInput_ = false;
    uint64_t frames_ = 0;
};

}  // namespace engine
