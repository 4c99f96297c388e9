/*
 * Registers one language, `English`, with LocalizationKit under the code "EN".
 */
#include "content/localization/localization_tables.h"

#include "platform/localization_kit.h"

void LocalizationTables::Register() { LocalizationKit::AddLanguage("EN", English); }
