/*
 * Saves a numbered screenshot on K and pauses on Z, X or C after a random delay, both in the
 * editor. At a time scale other than 1 those three keys restore normal speed instead, in a build
 * as well.
 */
#include "services/screen_shot_maker.h"

#include <string>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "platform/render/screen_capture.h"
#include "platform/time.h"

void ScreenShotMaker::Update() {
    if (Application::isEditor() && Input::GetKeyDown(KeyCode::K)) {
        const std::string folder = Application::dataPath.empty() ? std::string(".") : Application::dataPath;
        ScreenCapture::CaptureScreenshot(folder + "/Screens" + std::to_string(counter) + ".png", SuperSize);
        ++counter;
    }
    if (Input::GetKeyDown(KeyCode::Z) || Input::GetKeyDown(KeyCode::X) || Input::GetKeyDown(KeyCode::C)) {
        if (Time::timeScale != 1.0f)
            Time::timeScale = 1.0f;
        else if (Application::isEditor())
            Invoke(&ScreenShotMaker::TogglePause, Random::Range(0.0f, MaxPauseDelay));
    }
}

// The scale is read when the delay ends, so two presses made before it pause and then resume.
void ScreenShotMaker::TogglePause() { Time::timeScale = Time::timeScale == 0.0f ? 1.0f : 0.0f; }
