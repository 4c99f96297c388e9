/*
 * Registers the light with the render world while enabled; its direction follows the object's
 * transform.
 */
#include "platform/render/light.h"

#include "platform/game_object.h"
#include "platform/render/render_world.h"

void Light::OnEnable() { RenderWorld::Get().Add(this); }
void Light::OnDisable() { RenderWorld::Get().Remove(this); }
Vector3 Light::DirectionToLight() const { return -transform()->forward(); }
