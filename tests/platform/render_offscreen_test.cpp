// Real pixels from the real renderer, drawn offscreen (EGL pbuffer through SDL's offscreen
// driver): the court's colour where the court is, the sky's colour at the top.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "content/content.h"
#include "content/court_builder.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/window/window.h"
#include "tests/gl_context_required.h"
#include "tests/test_support.h"

namespace {
void ExpectColorNear(const Color& got, const Color& want, float tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}
}  // namespace

class OffscreenRenderTest : public EngineTest {
protected:
    // One window and context for the whole test program, never closed: Mesa's driver keeps
    // state for the life of the process, and unloading it at shutdown would leave that state
    // unreachable, which the leak checker reports as ours. Another suite's SDL_Quit ends it all
    // the same (a second run of the program in one process meets that): then a new one is made,
    // the old one's dead handles left untouched.
    static Window& SharedWindow() {
        static Window* w = new Window();
        if (w->isOpen() && !SDL_WasInit(SDL_INIT_VIDEO)) w = new Window();
        return *w;
    }
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        Screen::Reset(1280, 720);
        if (!SharedWindow().isOpen()) {
            std::string error;
            bool noDisplay = false;
            WindowOptions o;
            o.vsync = false;
            if (!SharedWindow().Open(o, error, noDisplay)) return NoGlContext("no GL context can be made here: " + error);
        }
        renderer = std::make_unique<GlRenderer>(&SharedWindow(), 4);
        if (!renderer->Init()) return NoGlContext("the GLES 3.0 shaders do not build on this driver");
        Engine::Get().AddSystem(renderer.get());
        RegisterContent();
        Random::InitState(3);
    }
    void TearDown() override {
        if (renderer) Engine::Get().RemoveSystem(renderer.get());
        Engine::Get().Reset();
        renderer.reset();
        RenderSettings::Reset();
        Screen::Reset(1280, 720);
        EngineTest::TearDown();
    }
    Color Pixel(const Vector3& world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world, Screen::width(), Screen::height());
        Color c;
        EXPECT_TRUE(renderer->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y), c));
        return c;
    }
    std::unique_ptr<GlRenderer> renderer;
};

TEST_F(OffscreenRenderTest, TheMatchShowsTheCourtsColourAndTheSkyAtTheTop) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    // Past the camera's opening move without drawing every frame, then one real frame.
    Engine::Get().RemoveSystem(renderer.get());
    StepSeconds(3.0f);
    Engine::Get().AddSystem(renderer.get());
    Step(1);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    Light* sun = RenderWorld::Get().MainLight();
    ASSERT_NE(sun, nullptr);

    // The middle of the player's right service box: plain inner court, no line, no figure.
    const Vector3 box(CourtDimensions::kSinglesWidth * 0.25f, 0, -CourtDimensions::kServiceLine * 0.5f);
    const float dist = -(cam->ViewMatrix() * Vector4(box, 1)).z;
    // Each match draws its court surfaces; the pixels show the drawn ones.
    auto surface = [](const char* name) {
        return GameObject::Find(name)->GetComponent<MeshRenderer>()->sharedMaterial()->EffectiveColor();
    };
    Color want = RenderSettings::ShadeLit(surface("InnerCourt"), {0, 1, 0}, sun->DirectionToLight(), sun->color,
                                          sun->intensity, Color::Clear(), dist);
    ExpectColorNear(Pixel(box), want, 0.03f, "inner court");
    // The run-off beside the court is the outer colour.
    const Vector3 runOff(CourtDimensions::kDoublesWidth * 0.5f + 1.5f, 0, -4.0f);
    const float runOffDist = -(cam->ViewMatrix() * Vector4(runOff, 1)).z;
    Color outer = RenderSettings::ShadeLit(surface("OuterCourt"), {0, 1, 0}, sun->DirectionToLight(), sun->color,
                                           sun->intensity, Color::Clear(), runOffDist);
    ExpectColorNear(Pixel(runOff), outer, 0.03f, "outer court");

    // The top row, in the middle: the sky gradient along that pixel's view ray.
    const int w = Screen::width(), h = Screen::height();
    Color top;
    ASSERT_TRUE(renderer->ReadPixel(w / 2, h - 1, top));
    Vector3 through = cam->ScreenToWorldPoint({w / 2 + 0.5f, h - 0.5f, 1.0f}, w, h);
    Color sky = RenderSettings::SkyColor(*RenderSettings::skybox, through - cam->transform()->position());
    ExpectColorNear(top, sky, 0.03f, "sky");

    // Batched: a match frame stays well under a hundred calls.
    EXPECT_GT(renderer->lastFrame().drawCalls, 4);
    EXPECT_LT(renderer->lastFrame().drawCalls, 60) << renderer->lastFrame().drawCalls;

    auto path = dir / "court.png";
    EXPECT_TRUE(renderer->SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST_F(OffscreenRenderTest, ARebuiltMeshOfTheSameSizeKeepsItsGpuBuffers) {
    std::shared_ptr<Mesh> mesh;
    LoadScene("Dynamic", [&] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -5});
        cam->AddComponent<Camera>();
        GameObject* go = GameObject::Create("Strip");
        mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateBounds();
        go->AddComponent<MeshFilter>()->mesh = mesh;
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Unlit, Color(1, 0, 0)));
    });
    Step(1);
    const int allocated = mesh->gpuReallocations;
    EXPECT_EQ(allocated, 2);  // vertices and indices, once each
    for (int i = 0; i < 5; ++i) {
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1.0f - i * 0.1f, -1, 0}});
        Step(1);
    }
    EXPECT_EQ(mesh->gpuReallocations, allocated);
    Color centre;
    ASSERT_TRUE(renderer->ReadPixel(Screen::width() / 2, Screen::height() / 2, centre));
    ExpectColorNear(centre, Color(1, 0, 0), 0.01f, "the rebuilt quad");
}

TEST_F(OffscreenRenderTest, ASmallerRenderResolutionDrawsTheSameViewInFewerPixels) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("CourtPreview"));
    Step(1);
    const Vector3 box(CourtDimensions::kSinglesWidth * 0.25f, 0, -CourtDimensions::kServiceLine * 0.5f);
    Color full = Pixel(box);
    Screen::SetResolution(320, 180, false);
    Step(1);
    Color px;
    EXPECT_TRUE(renderer->ReadPixel(319, 179, px));
    EXPECT_FALSE(renderer->ReadPixel(320, 100, px));  // the frame is that small now
    ExpectColorNear(Pixel(box), full, 0.03f, "the same court at a quarter of the size");
    Screen::Reset(1280, 720);
}

TEST_F(OffscreenRenderTest, MeshesThatOutliveARendererUploadAfreshToTheNextOne) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    LoadScene("Kept", [&] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -5});
        cam->AddComponent<Camera>();
        GameObject* go = GameObject::Create("Quad");
        go->AddComponent<MeshFilter>()->mesh = mesh;
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Unlit, Color(0, 1, 0)));
    });
    Step(1);
    EXPECT_EQ(mesh->gpuReallocations, 2);
    // A new renderer stands for a new context (a reopened window, a phone resuming).
    Engine::Get().RemoveSystem(renderer.get());
    renderer = std::make_unique<GlRenderer>(&SharedWindow(), 0);
    ASSERT_TRUE(renderer->Init());
    Engine::Get().AddSystem(renderer.get());
    Step(1);
    EXPECT_EQ(mesh->gpuReallocations, 4);  // uploaded again, not drawn from the old names
    Color centre;
    ASSERT_TRUE(renderer->ReadPixel(Screen::width() / 2, Screen::height() / 2, centre));
    ExpectColorNear(centre, Color(0, 1, 0), 0.01f, "the kept quad");
}

// A surface of two triangles reaching 150 m away, its fog worked out per pixel: every pixel
// along it shows the fog of its own distance in each fog mode, as the shader's reference says,
// though its corners lie before the fog begins and past where it is whole. Linear fog that
// begins beyond its far edge leaves it unfogged, and one that begins short of that edge still
// fogs what lies past it.
TEST_F(OffscreenRenderTest, APlaneOfTwoTrianglesShowsTheFogOfEachPixelsDistance) {
    const Color albedo(0.2f, 0.6f, 0.3f), fogColor(0.9f, 0.85f, 0.8f);
    struct Case {
        FogMode mode;
        float start, end, density;
    };
    const Case cases[] = {{FogMode::Linear, 15, 60, 0},      {FogMode::Exponential, 0, 0, 0.03f},
                          {FogMode::ExponentialSquared, 0, 0, 0.025f}, {FogMode::Linear, 160, 200, 0},
                          {FogMode::Linear, 40, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        LoadScene("Fogged plane", [&] {
            RenderSettings::fog = true;
            RenderSettings::fogMode = c.mode;
            RenderSettings::fogColor = fogColor;
            RenderSettings::fogStartDistance = c.start;
            RenderSettings::fogEndDistance = c.end;
            RenderSettings::fogDensity = c.density;
            RenderSettings::ambientLight = Color(1, 1, 1);
            RenderSettings::ambientIntensity = 1.0f;
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 3, -2});
            cam->transform()->SetRotation(Quat::Euler(12, 0, 0));
            Camera* camera = cam->AddComponent<Camera>();
            camera->backgroundColor = Color(0, 0, 0);
            camera->farClipPlane = 400;
            GameObject* go = GameObject::Create("Plane");
            auto mesh = std::make_shared<Mesh>();
            const float far = c.start == 40 ? 62.0f : 150.0f;
            mesh->SetVertices({{-40, 0, 0}, {-40, 0, far}, {40, 0, far}, {40, 0, 0}});
            mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
            mesh->SetTriangles({0, 1, 2, 0, 2, 3});
            mesh->RecalculateBounds();
            go->AddComponent<MeshFilter>()->mesh = mesh;
            auto material = std::make_shared<Material>(ShaderKind::Unlit, albedo);
            material->pixelFog = true;
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        });
        Step(1);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        for (float z : {4.0f, 12.0f, 25.0f, 40.0f, 50.0f, 55.0f, 70.0f, 100.0f}) {
            if (c.start == 40 && z > 55.0f) continue;  // short of its far edge
            SCOPED_TRACE(z);
            const Vector3 at(1.0f, 0, z);
            const float dist = -(cam->ViewMatrix() * Vector4(at, 1)).z;
            const float f = RenderSettings::FogFactor(c.mode, dist, c.start, c.end, c.density);
            const Color want = Color::Lerp(fogColor, albedo, f);
            ExpectColorNear(Pixel(at), want, 0.02f, "fogged plane");
        }
    }
}

// Far away the court's lines are thinner than a pixel. Without multisampling they must still
// read as whole lines: every stretch of the far service line and the far baseline is brighter
// than the court just before it, with no gaps where a thin line would fall between pixels.
TEST_F(OffscreenRenderTest, TheFarLinesStayWholeWithoutMultisampling) {
    Engine::Get().RemoveSystem(renderer.get());
    renderer = std::make_unique<GlRenderer>(&SharedWindow(), 0);
    ASSERT_TRUE(renderer->Init());
    Engine::Get().AddSystem(renderer.get());
    ASSERT_TRUE(Engine::Get().LoadSceneNow("CourtPreview"));
    Step(1);
    auto luminance = [](const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    // The brightest pixel a few rows around where a point of the ground shows.
    auto brightestNear = [&](const Vector3& world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world, Screen::width(), Screen::height());
        float best = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            Color c;
            if (renderer->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y) + dy, c)) best = std::max(best, luminance(c));
        }
        return best;
    };
    using D = CourtDimensions;
    const float hs = D::kSinglesWidth * 0.5f;
    const struct {
        const char* name;
        float z;
    } lines[] = {{"far service line", D::kServiceLine - D::kLineWidth * 0.5f},
                 {"far baseline", D::HalfLength() - D::kBaselineWidth * 0.5f}};
    // The far stand-in hides a stretch of the baseline behind its legs.
    const float standInX = GameObject::Find("Opponent")->transform()->position().x;
    for (const auto& line : lines) {
        for (int i = 0; i <= 40; ++i) {
            const float x = -hs + 0.4f + (2.0f * hs - 0.8f) * i / 40.0f;
            if (std::fabs(x - standInX) < 0.6f) continue;
            // The court a metre nearer, beside the centre line where that meets the service line.
            const float court = luminance(Pixel({std::fabs(x) < 0.3f ? x + 0.6f : x, 0, line.z - 1.0f}));
            EXPECT_GT(brightestNear({x, 0, line.z}), court + 0.06f) << line.name << " at x " << x;
        }
    }
}

// The match's small pieces (the figures' parts, the ball, the court's planes) drawn merged show
// the same picture as each drawn on its own: every pixel over the player's figure within a step
// of rounding, in far fewer draws.
TEST_F(OffscreenRenderTest, MergedPiecesDrawTheSamePictureAsTheirOwnDraws) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    Engine::Get().RemoveSystem(renderer.get());
    StepSeconds(3.0f);
    const Vector3 feet = GameObject::Find("Player")->transform()->position();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const int w = Screen::width(), h = Screen::height();
    Vector3 lo(1e9f), hi(-1e9f);
    for (float x : {-0.9f, 0.9f})
        for (float y : {0.0f, 1.9f}) {
            const Vector3 s = cam->WorldToScreenPoint(feet + Vector3(x, y, 0), w, h);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
    const int x0 = std::max(0, static_cast<int>(lo.x)), x1 = std::min(w - 1, static_cast<int>(hi.x));
    const int y0 = std::max(0, static_cast<int>(lo.y)), y1 = std::min(h - 1, static_cast<int>(hi.y));
    ASSERT_GT(x1 - x0, 20);
    ASSERT_GT(y1 - y0, 60);
    auto frame = [&](bool merging) {
        renderer->SetMergingPieces(merging);
        renderer->OnRender();
        std::vector<Color> px;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) EXPECT_TRUE(renderer->ReadPixel(x, y, px.emplace_back()));
        return std::make_pair(px, renderer->lastFrame().drawCalls);
    };
    const auto [own, ownDraws] = frame(false);
    const auto [merged, mergedDraws] = frame(true);
    EXPECT_LT(mergedDraws + 20, ownDraws);
    int figure = 0, off = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        const Color& a = own[i];
        const Color& b = merged[i];
        if (a.r + a.g + a.b < 0.15f) ++figure;  // the black limbs and head
        const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
        EXPECT_LE(d, 1.5f / 255.0f) << "pixel " << i % (x1 - x0 + 1) + x0 << ", " << i / (x1 - x0 + 1) + y0;
        if (d > 0) ++off;
    }
    EXPECT_GT(figure, 100) << "the box holds the figure";
    EXPECT_LT(off, static_cast<int>(own.size() / 50)) << "a rounding step in a few pixels at most";
}
