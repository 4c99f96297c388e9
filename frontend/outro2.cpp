/*
 * Has the wired character visuals refresh once, when the scene starts.
 */
#include "frontend/outro2.h"

#include "customization/character_customization_visuals.h"

void Outro2::Start() {
    if (_visuals) _visuals->Refresh();
}
