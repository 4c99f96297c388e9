/*
 * Starts matches and checks that the figures on court are dressed from the right source: the
 * player from the registry, the opponent from its own record. Stored choices or the record are set
 * before StartMatch, and the tests then look at the objects attached to the bones and the colour
 * each piece is painted. Later changes arrive in two ways, through the colour event, which
 * repaints existing pieces, and through Refresh, which dresses the figure again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/figures/stick_figure.h"
#include "customization/character_customization_item_color.h"
#include "customization/character_customization_registry.h"
#include "customization/character_customization_visuals.h"
#include "core/enemy_tennis_player_info.h"
#include "core/utils.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"
#include "players/player_figure.h"
#include "players/tennis_opponent_ai.h"
#include "tests/match_support.h"

using Types = CharacterCustomizationTypes;
using Registry = CharacterCustomizationRegistry;

namespace {
// The colour a piece shows: its own material's picture, the material stepping aside to white.
Color Painted(CharacterCustomizationItemColor* piece) {
    // Reads the material the renderer already uses, so the check sees what is really drawn.
    const Material* m = piece->_renderer->sharedMaterial().get();
    // No real colour has negative channels, so an unpainted piece can never match an expected one
    // by accident.
    if (!m || !m->mainTexture) return Color(-1, -1, -1, -1);
    return m->mainTexture->GetPixel(0, 0);
}
bool Near(const Color& a, const Color& b) {
    // Texture channels hold 8 bits, so a colour may come back up to one step of 1/255 off. For
    // example 0.9 is 229.5 steps and has to be stored as 229 or 230. Alpha is not compared.
    const float tol = 1.0f / 255.0f + 1e-4f;
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}
std::vector<CharacterCustomizationItemColor*> Pieces(Component* figure) {
    std::vector<CharacterCustomizationItemColor*> out;
    // Searches the whole hierarchy, so it finds the body's clothes as well as pieces of items
    // attached to the bones.
    figure->gameObject()->GetComponentsInChildren(out);
    return out;
}
}  // namespace

class CustomizationVisuals : public MatchTest {};

TEST_F(CustomizationVisuals, PlayerWearsTheSavedItemsAndColours) {
    // Four clearly different colours, so a piece painted with another part's colour fails.
    const Color shirt(0.9f, 0.2f, 0.1f), shorts(0.1f, 0.3f, 0.8f), shoes(0.2f, 0.9f, 0.4f), hat(1.0f, 0.8f, 0.0f);
    Registry::SetColor(Types::Shirt, shirt, 0.3f);
    Registry::SetColor(Types::Shorts, shorts, 0.6f);
    Registry::SetColor(Types::Shoes, shoes, 0.5f);
    Registry::SetColor(Types::Hat, hat, 0.2f);
    // None of these items is bought here: the figure wears the active index without asking about
    // ownership.
    Registry::SetActiveItemIndex(Types::Hat, 2);
    Registry::SetActiveItemIndex(Types::Arms, 2);
    Registry::SetActiveItemIndex(Types::Racket, 5);
    Registry::SetActiveItemIndex(Types::Legs, 1);
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    CharacterCustomizationVisuals* v = GameModel::Player->Visuals;
    ASSERT_NE(v, nullptr);

    // One stored index dresses several bones: Arms 2 gives both forearm and shoulder pads, and
    // Legs 1 gives knee pads, feet and upper legs. The number at the end of an item's name is that
    // index.
    const struct {
        GameObject* item;
        std::string name;
        Transform* point;
    } worn[] = {
        {v->_helmet, "Helmet2", v->_headTransform},
        {v->_rightArmPad, "ArmPadR2", v->_rightForeArmTransform},
        {v->_leftArmPad, "ArmPadL2", v->_leftForeArmTransform},
        {v->_rightShoulderPad, "ShoulderPadR2", v->_rightArmTransform},
        {v->_leftShoulderPad, "ShoulderPadL2", v->_lefttArmTransform},
        {v->_kneePadR, "KneePadR1", v->_rightLegTransform},
        {v->_racket, "Sword5", v->_racketTransform},
        // FootR is worn on the left foot.
        {v->_footL, "FootR1", v->_leftFootTransform},
        {v->_footR, "FootL1", v->_rightFootTransform},
        {v->_upperLegL, "UpperFootL1", v->_leftUpperLegTransform},
    };
    for (const auto& w : worn) {
        ASSERT_NE(w.item, nullptr) << w.name;
        EXPECT_EQ(w.item->name, w.name);
        EXPECT_EQ(w.item->transform()->parent(), w.point) << w.name;
        // An item sits exactly at the origin of its attachment point; an offset left over from its
        // creation would show it beside the limb.
        EXPECT_LT(glm::length(w.item->transform()->localPosition()), 1e-5f) << w.name;
    }
    EXPECT_EQ(v->_racketTransform->name(), "WeaponPivotRight");
    EXPECT_EQ(v->_rightFootTransform->name(), "b_RightFoot");

    std::set<Types> seen;
    for (auto* piece : Pieces(GameModel::Player)) {
        // A type that is none of the three clothes falls through to the hat colour; the set
        // compared after the loop makes sure no other type slipped in.
        const Color want = piece->_type == Types::Shirt    ? shirt
                           : piece->_type == Types::Shorts ? shorts
                           : piece->_type == Types::Shoes  ? shoes
                                                           : hat;
        EXPECT_TRUE(Near(Painted(piece), want)) << piece->gameObject()->name;
        seen.insert(piece->_type);
    }
    // The loop passes for a part that has no pieces, so this demands at least one piece of each of
    // the four kinds.
    EXPECT_EQ(seen, (std::set<Types>{Types::Hat, Types::Shirt, Types::Shorts, Types::Shoes}));
}

TEST_F(CustomizationVisuals, UncolouredPlayerPiecesAreBlackAndAShirtChangeRepaintsAtOnce) {
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    auto pieces = Pieces(GameModel::Player);
    // With no pieces the colour checks would pass without testing anything.
    ASSERT_FALSE(pieces.empty());
    for (auto* piece : pieces) EXPECT_TRUE(Near(Painted(piece), Color(0, 0, 0))) << piece->gameObject()->name;

    const Color shirt(0.2f, 0.6f, 1.0f);
    Registry::SetColor(Types::Shirt, shirt, 0.4f);
    // The pieces gathered earlier are checked again with neither a frame nor a Refresh in between,
    // so they must repaint themselves in response to the event.
    Registry::OnChangeItemColorInvoke(Types::Shirt);
    for (auto* piece : pieces)
        EXPECT_TRUE(Near(Painted(piece), piece->_type == Types::Shirt ? shirt : Color(0, 0, 0)))
            << piece->gameObject()->name;
}

TEST_F(CustomizationVisuals, OpponentWearsTheColoursAndItemsOfItsRecord) {
    auto info = std::make_shared<EnemyTennisPlayerInfo>("Marcus");
    // Indexes that differ from the player's defaults, so a figure dressed from the wrong source is
    // noticed.
    info->HatIndex = 1;
    info->RacketIndex = 3;
    GameModel::OpponentInfo = info;
    Registry::SetColor(Types::Shirt, Color(1, 1, 1), 1.0f);  // the player's choice is not the opponent's
    // If the opponent read the registry its arm pads would end in 3; the record leaves that index
    // alone, so ArmPadR0 is expected below.
    Registry::SetActiveItemIndex(Types::Arms, 3);
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    // Makes sure that starting the match kept this record and did not put another in its place, as
    // the later checks compare against it.
    ASSERT_EQ(GameModel::OpponentInfo, info);
    TennisOpponentAI* ai = TennisOpponentAI::Instance;
    ASSERT_NE(ai, nullptr);
    CharacterCustomizationVisuals* v = ai->Visuals;

    EXPECT_EQ(v->_helmet->name, "Helmet1");
    EXPECT_EQ(v->_racket->name, "Sword3");
    EXPECT_EQ(v->_rightArmPad->name, "ArmPadR0");
    EXPECT_EQ(v->_kneePadL->name, "KneePadL0");

    std::set<Types> seen;
    for (auto* piece : Pieces(ai)) {
        EXPECT_FALSE(piece->_isPlayer) << piece->gameObject()->name;
        EXPECT_TRUE(Near(Painted(piece), info->Colors.Colors.at(piece->_type))) << piece->gameObject()->name;
        seen.insert(piece->_type);
    }
    EXPECT_EQ(seen, (std::set<Types>{Types::Hat, Types::Shirt, Types::Shorts, Types::Shoes}));
    // The hat's colour comes from the fourth character of the name.
    auto* hat = v->_helmet->transform()->GetChild(0)->gameObject()->GetComponent<CharacterCustomizationItemColor>();
    ASSERT_NE(hat, nullptr);
    // Counting from one, the fourth letter of "Marcus" is 'c', and the hat must have the colour
    // that letter maps to.
    EXPECT_TRUE(Near(Painted(hat), Utils::GetColorFromChar('c')));
}

TEST_F(CustomizationVisuals, RefreshTwiceLeavesOneOutfitAndTheBareRacketHidden) {
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    CharacterCustomizationVisuals* v = GameModel::Player->Visuals;
    // Starting the match may already have dressed the figure, so the two calls are counted from
    // here and not from zero.
    const int before = v->refreshCount;
    v->Refresh();
    v->Refresh();
    EXPECT_EQ(v->refreshCount, before + 2);
    // The children are counted after a whole frame, so a removal that takes effect only at the end
    // of a frame is included.
    Step(1);
    int swords = 0, helmets = 0;
    for (int i = 0; i < v->_racketTransform->childCount(); ++i) {
        GameObject* child = v->_racketTransform->GetChild(i)->gameObject();
        // rfind with position 0 matches at the very start of the name or not at all, so this is a
        // prefix test that accepts any sword number.
        if (child->name.rfind("Sword", 0) == 0) ++swords;
        if (child->name == "Racket") {
            // The plain racket stays attached under the sword but is switched off, so the two are
            // not drawn together.
            EXPECT_FALSE(child->activeSelf());
        }
    }
    for (int i = 0; i < v->_headTransform->childCount(); ++i)
        helmets += v->_headTransform->GetChild(i)->gameObject()->name.rfind("Helmet", 0) == 0 ? 1 : 0;
    // An outfit that was added without removing the one before would leave several swords and
    // helmets after the repeated calls.
    EXPECT_EQ(swords, 1);
    EXPECT_EQ(helmets, 1);
}
