#include "content/content.h"

#include "content/scenes/scenes.h"

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
}
