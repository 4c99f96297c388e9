#include "customization/character_customization_item_color.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/game_model.h"
#include "customization/character_customization_registry.h"
#include "core/enemy_tennis_player_info.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace {
// Pieces of one colour share their 1x1 picture, so the renderer can still draw a figure's two
// shoes or two shorts legs in one batch. Kept weakly: a picture lives as long as a piece wears it.
std::shared_ptr<Texture2D> PictureOf(const Color& color) {
    static std::vector<std::pair<uint32_t, std::weak_ptr<Texture2D>>> pictures;
    auto byte = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    const uint32_t key = (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
    std::erase_if(pictures, [](const auto& p) { return p.second.expired(); });
    for (const auto& p : pictures)
        if (p.first == key) return p.second.lock();
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24, false);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    pictures.emplace_back(key, texture);
    return texture;
}
}  // namespace

void CharacterCustomizationItemColor::OnEnable() {
    CharacterCustomizationRegistry::OnChangeColor.Subscribe(this, &CharacterCustomizationItemColor::OnColorUpdated);
}

void CharacterCustomizationItemColor::OnDisable() { CharacterCustomizationRegistry::OnChangeColor.Unsubscribe(this); }

void CharacterCustomizationItemColor::OnDestroy() { CharacterCustomizationRegistry::OnChangeColor.Unsubscribe(this); }

void CharacterCustomizationItemColor::OnColorUpdated(CharacterCustomizationTypes type) {
    if (type == _type) UpdateColor();
}

void CharacterCustomizationItemColor::UpdateColor() {
    if (!_renderer) {
        Log::Write("CharacterCustomizationItemColor: no renderer to paint; skipped");
        return;
    }
    Color color(0, 0, 0, 1);
    if (_isPlayer) {
        if (CharacterCustomizationRegistry::GetIsColorSet(_type)) color = CharacterCustomizationRegistry::GetItemColor(_type);
    } else {
        if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
        const auto& colors = GameModel::OpponentInfo->Colors.Colors;
        auto it = colors.find(_type);
        if (it != colors.end()) color = it->second;
    }
    // The picture carries the colour; the material's own colour (black on a bare figure) would
    // darken it, so it steps aside to white.
    Material* material = _renderer->material();
    material->mainTexture = PictureOf(color);
    material->color = Color::White();
}
