/*
 * Selects the language if that is still to be done, then fills the widget, if there is one.
 */
#include "services/localized_text.h"

#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "services/localization_registry.h"

void LocalizedText::Start() {
    LocalizationRegistry::Init();
    if (!_textMesh) _textMesh = GetComponent<Text>();
    if (_textMesh) _textMesh->text = LocalizationRegistry::GetText(_langText);
}
