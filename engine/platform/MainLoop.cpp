/*
 * Drives the scene from the window, one frame at a time. Run measures the real time between frames
 * and hands it, capped, to Frame, which reads events, ticks the scene, matches text input to the
 * focused field, renders and presents. closed_ carries a quit event from PumpEvents to Frame,
 * while textInput_ remembers whether text input is on, so it is switched only when focus appears
 * or disappears. Without vsync the loop sleeps off the rest of the frame.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/SdlKeys.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/GraphicsImpl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiSystem.h"

namespace engine {

MainLoop::MainLoop(Scene& scene, Window& window) : scene_(scene), window_(window) {
    // CreateGraphics also replaces the window's vsync wish with what the renderer reports, so it
    // has to come before Run asks window_.vsync().
    Renderer::Of(scene_).SetGraphics(window_.CreateGraphics());
    // Sound comes out of the speakers only with a window; headless runs keep the recording one.
    Audio::OpenDevice(scene_, AssetLibrary::DefaultRoot());
    // SDL starts with text input on; the keyboard (and an on-screen one) should only come up
    // while a field is being edited.
    SDL_StopTextInput();
}

int MainLoop::Run() {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>((now - last) / frequency);
        last = now;
        // With the default cap of 0.1, a 2 second stall advances the game by 0.1 seconds; the rest
        // is dropped, since last already holds now.
        if (!Frame(std::min(dt, maxFrameSeconds))) break;
        if (!window_.vsync()) WaitForNextFrame(now);
    }
    return 0;
}

bool MainLoop::Frame(float dt) {
    PumpEvents();
    // A closed window ends the run before another tick; closed_ is not reset, so later calls
    // return false too.
    if (closed_) return false;
    if (betweenFrames && !betweenFrames()) return false;
    scene_.Tick(dt);
    FollowTextFocus();
    Renderer& renderer = Renderer::Of(scene_);
    renderer.Render();
    if (Graphics* g = renderer.graphics()) g->Present();
    ++frames_;
    // A quit requested during the tick still lets this frame be drawn and counted.
    return !scene_.quitRequested();
}

void MainLoop::PumpEvents() {
    ui::PointerInput& pointer = ui::PointerInput::Of(scene_);
    ui::UiSystem& ui = ui::UiSystem::Of(scene_);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer.Down({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer.Up({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                pointer.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                pointer.Wheel(e.wheel.preciseY);
                break;
            case SDL_TEXTINPUT:
                ui.TextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                ui.Composition(e.edit.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // A field takes the presses; releases always reach Input, so no key stays held
                // that went down before the field took the keyboard.
                if (down && ui.focused()) {
                    if (e.key.keysym.sym == SDLK_BACKSPACE) ui.Backspace();
                    if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                        ui.Submit();
                    break;
                }
                // SDL repeats key-down events while a key is held; only the first press counts as
                // a change.
                if (e.key.repeat == 0)
                    Input::Of(scene_).SetKey(SdlKeys::FromKeycode(e.key.keysym.sym), down);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    pointer.Cancel();  // no release will come for what is held now
                    Input::Of(scene_).ReleaseAll();
                }
                break;
            default:
                break;
        }
    }
}

void MainLoop::FollowTextFocus() {
    ui::InputField* field = ui::UiSystem::Of(scene_).focused();
    // Nothing to do while the presence of a focused field matches what SDL was last told.
    if ((field != nullptr) == textInput_) return;
    textInput_ = field != nullptr;
    if (!textInput_) {
        SDL_StopTextInput();
        return;
    }
    // The input method shows its candidates next to the field, in window points.
    if (Graphics* g = Renderer::Of(scene_).graphics()) {
        RectF r = field->ScreenRect();
        int x0, y0, x1, y1;
        // Both corners are converted, because the logical size scales and offsets the picture
        // within the window.
        SDL_RenderLogicalToWindow(g->impl().renderer, r.x, r.y, &x0, &y0);
        SDL_RenderLogicalToWindow(g->impl().renderer, r.x + r.w, r.y + r.h, &x1, &y1);
        SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

void MainLoop::WaitForNextFrame(uint64_t frameStart) {
    const Device* device = scene_.service<Device>();
    // Without a Device, or with a rate of zero or less, 60 frames per second applies.
    int rate = device && device->targetFrameRate > 0 ? device->targetFrameRate : 60;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = (SDL_GetPerformanceCounter() - frameStart) / frequency;
    double left = 1.0 / rate - elapsed;
    // At 60 per second, 5 ms of work leaves about 11.7 ms, cut to an 11 ms delay; a remainder of 1
    // ms or less is not slept.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace engine
