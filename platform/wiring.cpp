/*
 * Counts misses process-wide and logs a site's first one per launch, which the guard macro detects
 * by comparing launch numbers.
 */
#include "platform/wiring.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace {
int g_errors = 0;
// Sites start at -1, so 0 already differs from them.
int g_launch = 0;
}  // namespace

int Wiring::ErrorCount() { return g_errors; }
int Wiring::Launch() { return g_launch; }
// Makes every site's stored number stale at once, without a list of sites.
void Wiring::ResetProcessState() { ++g_launch; }

void Wiring::Report(bool first, const char* file, int line, const char* function, std::string_view what) {
    ++g_errors;
    if (!first) return;
    std::string_view path(file);
    // The path from the source root is enough to find the site: cut at the leftmost top folder.
    size_t cut = std::string_view::npos;
    for (std::string_view root : {"/platform/", "/core/", "/uikit/", "/services/", "/scenery/", "/ui/",
                                  "/customization/", "/players/", "/match/", "/frontend/", "/content/", "/app/",
                                  "/tests/", "/bench/"})
        cut = std::min(cut, path.find(root));
    // Drops the slash too: "/src/core/a.cpp" cuts at 4, leaving "core/a.cpp"; with no match the
    // path stays whole.
    if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
    Log::Error("Wiring: " + std::string(path) + ":" + std::to_string(line) + " " + function + ": no " +
               std::string(what));
}
