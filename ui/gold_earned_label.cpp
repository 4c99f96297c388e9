/*
 * Reads the earnings only on being enabled, so gold awarded while the label is showing appears at
 * the next enabling.
 */
#include "ui/gold_earned_label.h"

#include <string>

#include "core/gold_awards.h"
#include "platform/ui/text.h"

void GoldEarnedLabel::OnEnable() {
    if (!_text) return;
    const int earned = GoldAwards::EarnedThisMatch();
    _text->text = earned > 0 ? "+" + std::to_string(earned) + " GOLD" : "";
}
