/*
 * Copies the store's notice to the label on enabling and whenever its version differs from the one
 * last shown; an empty notice hides the panel.
 */
#include "ui/save_notice_label.h"

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/ui/text.h"

void SaveNoticeLabel::OnEnable() { Refresh(); }

void SaveNoticeLabel::Update() {
    if (PlayerPrefs::SaveNoticeVersion() != _shownVersion) Refresh();
}

void SaveNoticeLabel::Refresh() {
    _shownVersion = PlayerPrefs::SaveNoticeVersion();
    const std::string& notice = PlayerPrefs::SaveNotice();
    if (_text) _text->text = notice;
    if (_panel) _panel->SetActive(!notice.empty());
}
