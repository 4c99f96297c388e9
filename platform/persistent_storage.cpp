#include "platform/persistent_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The page's loader (app/web/storage.js) mounts the folder and provides the writer.
void PersistentStorage::Flush() {
    EM_ASM({
        if (Module.courtsideSaveStorage) Module.courtsideSaveStorage();
    });
}
#else
void PersistentStorage::Flush() {}
#endif
