/*
 * Multiplies the velocity by the frame time, so the drift does not depend on the frame rate.
 */
#include "scenery/move_transform.h"

#include "platform/time.h"
#include "platform/transform.h"

void MoveTransform::Update() { transform()->Translate(_direction * Time::deltaTime); }
