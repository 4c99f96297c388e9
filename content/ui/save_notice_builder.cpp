/*
 * Assembles a one-line notice strip under a given parent and hands back the component that runs
 * it. The component sits on the root while the visible panel and text hang below, so hiding the
 * panel leaves the component's own object active.
 */
#include "content/ui/save_notice_builder.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/save_notice_label.h"
#include "uikit/hud_palette.h"
#include "uikit/ui_kit.h"

namespace SaveNoticeBuilder {
SaveNoticeLabel* Build(Transform* parent, Vector2 anchor, Vector2 position) {
    constexpr Vector2 kSize{1180, 50};
    RectTransform* root = UiKit::Node("SaveNotice", parent, anchor, position, kSize);
    auto* notice = root->gameObject()->AddComponent<SaveNoticeLabel>();
    RectTransform* panel = UiKit::Fill("Panel", root->transform());
    UiKit::Panel(panel, HudPalette::ModalFace, kSize.y / 2)->raycastTarget = false;
    notice->_panel = panel->gameObject();
    // The text box is 1180 - 40 = 1140 units wide, leaving 20 at each end.
    notice->_text = UiKit::Label("Text", panel->transform(), {0.5f, 0.5f}, {0, 0}, {kSize.x - 40, kSize.y}, "", 26, true,
                                 HudPalette::Accent);
    notice->_text->wrap = false;
    panel->gameObject()->SetActive(false);
    return notice;
}
}  // namespace SaveNoticeBuilder
