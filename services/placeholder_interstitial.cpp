/*
 * Builds a full-screen page on its own canvas and removes it again. Show adds the component that
 * counts real time; both the page's button and the elapsed time end in Close, which destroys the
 * canvas object.
 */
#include "services/placeholder_interstitial.h"

#include "uikit/hud_palette.h"
#include "uikit/ui_kit.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

GameObject* PlaceholderInterstitial::Show() {
    using namespace UiKit;
    GameObject* canvas = UiKit::Canvas("PlaceholderInterstitial", 200);
    auto* self = canvas->AddComponent<PlaceholderInterstitial>();
    RectTransform* page = Fill("Page", canvas->transform());
    AddImage(page, {0.05f, 0.05f, 0.07f, 0.96f});  // catches every pointer while it shows
    AddText(Node("Label", page->transform(), {0.5f, 0.5f}, {0, 40}, {1200, 120}), "ADVERTISEMENT", 80);
    AddText(Node("Hint", page->transform(), {0.5f, 0.5f}, {0, -70}, {1200, 60}), "tap to close", 34, false,
            HudPalette::TextDim);
    auto* close = page->gameObject()->AddComponent<Button>();
    close->onClick.Subscribe(self, [self] { self->Close(); });
    return canvas;
}

void PlaceholderInterstitial::Update() {
    _shownFor += Time::unscaledDeltaTime;
    if (_shownFor >= ShowSeconds) Close();
}

void PlaceholderInterstitial::Close() {
    // A click and the time limit can both get here; the flag lets just the first destroy the
    // object.
    if (_closed) return;
    _closed = true;
    GameObject::Destroy(gameObject());
}
