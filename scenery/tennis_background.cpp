#include "scenery/tennis_background.h"

#include "platform/random.h"

void TennisBackground::SelectRandom() { _index = Random::Range(0, Count); }
