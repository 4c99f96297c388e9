/*
 * Sets the label from the match's gold total on enabling: 25 gives "+25 GOLD", zero or less clears
 * it.
 */
#include "ui/gold_earned_label.h"

#include <string>

#include "core/gold_awards.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"

void GoldEarnedLabel::OnEnable() {
    REQUIRE_WIRED(_text, "_text on the gold label");
    const int earned = GoldAwards::EarnedThisMatch();
    _text->text = earned > 0 ? "+" + std::to_string(earned) + " GOLD" : "";
}
