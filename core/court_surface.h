#pragma once
// What the court's drawn surface tells the markings drawn on it: the court appearance sets it at
// each random draw of the surfaces, the reticle reads it (as TargetReticle::IsDark).
struct CourtSurface {
    // The inner court has its darkest surface, so markings on it take the dark-blue scheme.
    static inline bool IsDark = false;
};
