/*
 * Destroys the whole effect object, not only the timer component.
 */
#include "players/effect_timer.h"

#include "platform/game_object.h"

void EffectTimer::DestroySelf() { GameObject::Destroy(gameObject()); }
