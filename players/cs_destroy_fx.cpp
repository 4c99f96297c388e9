/*
 * Destroys the whole game object it sits on, not just itself.
 */
#include "players/cs_destroy_fx.h"

#include "platform/game_object.h"

void csDestroyFX::DestroySelf() { GameObject::Destroy(gameObject()); }
