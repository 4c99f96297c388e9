/*
 * Deactivates its own game object when the draw falls below _value, so a higher value drops it
 * more often.
 */
#include "scenery/turn_off_random.h"

#include "platform/game_object.h"
#include "platform/random.h"

void TurnOffRandom::Start() {
    if (Random::value() < _value) gameObject()->SetActive(false);
}
