// Light settings: the camera, the ambient light, the sun and the fog, as one component sets them.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "scenery/ambient_light_settings.h"
#include "tests/test_support.h"

namespace {
// Each test builds its own scene through Load and then compares the camera, the sun and the static
// RenderSettings with the numbers Configure wrote.
class LightSettings : public EngineTest {
protected:
    // The background, ambient, sun and fog colours all differ, so a value written to the wrong
    // target fails its comparison. The same pointer comes back, so the call can wrap AddComponent.
    static AmbientLightSettings* Configure(AmbientLightSettings* s) {
        s->ambientIntensity = 0.7f;
        s->ambientLight = Color(0.2f, 0.3f, 0.4f);
        s->backgroundColor = Color(0.9f, 0.5f, 0.1f);
        s->lightDirectionalColor = Color(1.0f, 0.6f, 0.4f);
        s->lightDirectionalIntensity = 0.4f;
        s->useFog = true;
        s->fogColor = Color(0.6f, 0.6f, 0.7f);
        s->fogStart = 12.0f;
        s->fogEnd = 90.0f;
        s->_fogMode = FogMode::ExponentialSquared;
        s->_fogDensity = 0.02f;
        return s;
    }
    // Makes the camera and, if asked for, the sun ahead of the settings object. Without a sun the
    // `sun` pointer stays null, so such a test must not read it.
    void Load(bool withSun, bool skybox) {
        LoadScene("Lights", [=, this] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            camera = cam->AddComponent<Camera>();
            if (withSun) sun = GameObject::Create("Directional Light")->AddComponent<Light>();
            auto* s = Configure(GameObject::Create("Look")->AddComponent<AmbientLightSettings>());
            // Called after Configure, so the fog colour set there (0.6, 0.6, 0.7) is already in
            // place and a test can see the horizon colour win over it.
            if (skybox) s->UseSkyGradient(Color(0.9f, 0.9f, 0.8f), Color(0.2f, 0.3f, 0.7f));
            settings = s;
        });
        // One frame lets the component act before the test looks.
        Step(1);
    }
    Camera* camera = nullptr;
    Light* sun = nullptr;
    AmbientLightSettings* settings = nullptr;
};

TEST_F(LightSettings, SetsCameraAmbientSunAndFogAndLogsTheFogMode) {
    Load(true, false);
    EXPECT_EQ(camera->backgroundColor, Color(0.9f, 0.5f, 0.1f));
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.7f);
    EXPECT_EQ(RenderSettings::ambientLight, Color(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(sun->color, Color(1.0f, 0.6f, 0.4f));
    EXPECT_FLOAT_EQ(sun->intensity, 0.4f);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::ExponentialSquared);
    EXPECT_EQ(RenderSettings::fogColor, Color(0.6f, 0.6f, 0.7f));
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 12.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 90.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.02f);
    EXPECT_EQ(Log::Count("Fog mode: ExponentialSquared"), 1);
}

TEST_F(LightSettings, ASkyGradientBecomesTheSkyAndTheFogTakesItsHorizon) {
    Load(true, true);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
    // Compares the material pointers, and stops the test on a mismatch because the next line reads
    // through the skybox.
    ASSERT_EQ(RenderSettings::skybox, settings->_skyboxMaterial);
    EXPECT_EQ(RenderSettings::skybox->GetColor("_HorizonColor"), Color(0.9f, 0.9f, 0.8f));
    // The gradient's first colour, not the fogColor given in Configure.
    EXPECT_EQ(RenderSettings::fogColor, Color(0.9f, 0.9f, 0.8f));
}

TEST_F(LightSettings, WithoutASunTheRestIsStillAppliedAndTheGapLogged) {
    Load(false, false);
    EXPECT_EQ(Log::Count("no \"Directional Light\""), 1);
    // Fog and background stand for the rest of the settings: a missing sun must not cut the work
    // short.
    EXPECT_EQ(RenderSettings::fogMode, FogMode::ExponentialSquared);
    EXPECT_EQ(camera->backgroundColor, Color(0.9f, 0.5f, 0.1f));
}
}  // namespace
