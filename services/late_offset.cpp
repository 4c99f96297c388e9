/*
 * Writes the position in LateUpdate, so moves made in Update are overwritten.
 */
#include "services/late_offset.h"

#include "platform/transform.h"

void LateOffset::LateUpdate() { transform()->SetLocalPosition(_latePos); }
