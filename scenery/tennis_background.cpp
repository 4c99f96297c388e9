/*
 * Turns the chosen index into a template path and creates that template at the origin. The
 * selection has to be made before Start, or the last index chosen, initially 0, is used.
 */
#include "scenery/tennis_background.h"

#include "platform/game_factory.h"
#include "platform/log.h"
#include "platform/random.h"

void TennisBackground::SelectRandom() { _index = Random::Range(0, Count); }

std::string TennisBackground::TemplatePath(int index) { return PathPrefix + std::to_string(index); }

void TennisBackground::Start() {
    const std::string path = TemplatePath(_index);
    Log::Info("Background: " + path);
    GameFactory::Create(path, Vector3(0, 0, 0));
}
