/*
 * Sets the kit's language to EN once, guarded by _inited, before GetText does its first lookup.
 */
#include "services/localization_registry.h"

#include "platform/localization_kit.h"

void LocalizationRegistry::Init() {
    if (_inited) return;
    langCode = "EN";
    LocalizationKit::SetCurrentLanguage(langCode);
    _inited = true;
}

std::string LocalizationRegistry::GetText(std::string_view key) {
    Init();
    return LocalizationKit::GetText(key);
}
