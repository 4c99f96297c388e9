/*
 * Browses one item kind, and sells, dresses and colours from it. Browsing moves only
 * _selectedItemIndex, while the worn index lives in the registry; RefreshButtonVisuals compares
 * the two to decide which button shows. The handlers change the index or the registry first and
 * refresh the widgets last, so the refresh reads the new state. The price and item count come from
 * the registry's catalogue, so a button shows nothing useful until that is built.
 */
#include "customization/character_customization_button.h"

#include <cmath>
#include <string>

#include "core/game_enums.h"
#include "core/game_model.h"
#include "platform/player_prefs.h"
#include "customization/character_customization_controller.h"
#include "customization/character_customization_registry.h"
#include "customization/color_picker.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_integration.h"
#include "services/localization_registry.h"
#include "ui/notification_window.h"

using Registry = CharacterCustomizationRegistry;

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

std::string PriceText(float price) {
    // Whole prices without decimals: the catalogue's are all whole.
    const float whole = std::round(price);
    if (std::fabs(price - whole) < 1e-4f) return std::to_string(static_cast<long long>(whole));
    // std::to_string writes six decimals: 12.5 becomes "12.500000", and dropping the zeros at the
    // end leaves "12.5".
    std::string s = std::to_string(price);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void Redress() {
    if (auto* c = CharacterCustomizationController::Instance) c->RedressFigure();
}
}  // namespace

void CharacterCustomizationButton::Init() {
    _itemsCount = Registry::GetItemCount(_type);
    SetIndex(Registry::GetActiveItemIndex(_type));
    RefreshButtonVisuals();
}

void CharacterCustomizationButton::SetIndex(int index) {
    // Asks again while the count is still zero, so a button used before Init works once the
    // catalogue has items.
    if (_itemsCount <= 0) _itemsCount = Registry::GetItemCount(_type);
    if (_itemsCount <= 0) return;
    // % keeps the sign of its left side, so the count is added before a second %. With 6 items, -1
    // gives -1, then 5, and 6 gives 0: browsing wraps at both ends.
    _selectedItemIndex = ((index % _itemsCount) + _itemsCount) % _itemsCount;
}

void CharacterCustomizationButton::RefreshButtonVisuals() {
    // Hidden before the empty-catalogue return, and shown again below only for a worn item other
    // than item 0.
    if (_colorPicker) _colorPicker->gameObject()->SetActive(false);
    if (_itemsCount <= 0) return;
    _itemInfo = Registry::GetItemInfo(_type, _selectedItemIndex);
    if (_price) _price->text = PriceText(_itemInfo.Price) + " " + LocalizationRegistry::GetText("KG");
    // The level follows from the index, not from the item's Percent: index 3 shows 60.
    if (_percent)
        _percent->text = LocalizationRegistry::GetText("LVL") + "  " + std::to_string(_selectedItemIndex * 20);
    Show(_buttonBuy, false);
    Show(_buttonActivate, false);
    Show(_buttonActivated, false);
    // With fewer sprites than items, the picture shown before stays.
    if (_previewImage && _selectedItemIndex < static_cast<int>(_sprites.size()))
        _previewImage->sprite = _sprites[_selectedItemIndex];

    // Worn is tested before owned, so a worn item shows the marker whatever its purchase record
    // says.
    const bool worn = Registry::GetActiveItemIndex(_type) == _selectedItemIndex;
    if (worn)
        Show(_buttonActivated, true);
    else if (Registry::GetIsItemPurchased(_type, _selectedItemIndex))
        Show(_buttonActivate, true);
    else
        Show(_buttonBuy, true);

    if (worn && _selectedItemIndex > 0 && _colorPicker) {
        _colorPicker->gameObject()->SetActive(true);
        if (!Registry::GetIsColorSet(_type)) {
            _colorPicker->SetValue(1.0f);
            // Already at the right end, the slider does not call back: save it ourselves.
            if (!Registry::GetIsColorSet(_type)) _colorPicker->UpdateValues();
            Registry::OnChangeItemColorInvoke(_type);
        }
    }
}

void CharacterCustomizationButton::Browse(int step) {
    SetIndex(_selectedItemIndex + step);
    Redress();
    RefreshButtonVisuals();
    if (auto* c = CharacterCustomizationController::Instance) c->PlayButtonSound();
}

void CharacterCustomizationButton::OnButtonNext() { Browse(1); }

void CharacterCustomizationButton::OnButtonPrevious() { Browse(-1); }

void CharacterCustomizationButton::OnButtonBuy() {
    if (_itemsCount <= 0) return;
    const float price = Registry::GetItemInfo(_type, _selectedItemIndex).Price;
    {
        // The gold and the item change together: a crash between them must not leave the gold
        // spent and the item not owned. Inside the transaction the gold read is the file's own.
        PlayerPrefs::Batch purchase;
        // This return comes before any write of the purchase, so the transaction closes with
        // nothing changed.
        if (GameModel::Gold() < price) {
            if (NotificationWindow::Instance) NotificationWindow::Instance->ShowNotification("Not enough gold :(");
            return;
        }
        GameModel::AddGold(-price);
        Registry::PurchaseItem(_type, _selectedItemIndex);
        Registry::SetActiveItemIndex(_type, _selectedItemIndex);
    }
    // Logged after the transaction's block has closed. The level is the text the last refresh
    // wrote, or empty without a label.
    AnalyticsIntegration::LogEvent(std::string("Purchased ") + ToString(_type) + " " + (_percent ? _percent->text : ""));
    if (auto* c = CharacterCustomizationController::Instance) {
        c->RefreshGold();
        c->ShowUpgradeLight();
    }
    // The item is already saved as worn; this call is needed to redress the figure.
    OnButtonActivate();
    RefreshButtonVisuals();
}

void CharacterCustomizationButton::OnButtonActivate() {
    Registry::SetActiveItemIndex(_type, _selectedItemIndex);
    Redress();
    RefreshButtonVisuals();
}
