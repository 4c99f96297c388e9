/*
 * Chooses the inner and outer court surfaces at start as indices into _materials and sets them on
 * the renderers. Outside a tournament it draws a pair each time; in a tournament it takes the pair
 * from TournamentRegistry if one is set there, and otherwise draws one and stores it.
 */
#include "scenery/set_tennis_field_material.h"

#include "core/court_surface.h"
#include "core/game_model.h"
#include "core/tournament_registry.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/renderer.h"

void SetTennisFieldMaterial::Start() {
    // Returning here leaves both renderers and the registry as they were.
    if (_materials.size() < 2) {
        Log::Write("SetTennisFieldMaterial: the court needs at least two surface materials");
        return;
    }
    if (GameModel::TennisGameMode != TennisGameMode::Tournament) {
        SetRandomColors();
        return;
    }
    if (TournamentRegistry::TournamentFieldColorsSet()) {
        _indexInner = TournamentRegistry::CourtInnerColorIndex();
        _indexOuter = TournamentRegistry::CourtOuterColorIndex();
        SetColors();
        return;
    }
    SetRandomColors();
    TournamentRegistry::SetCourtInnerColorIndex(_indexInner);
    TournamentRegistry::SetCourtOuterColorIndex(_indexOuter);
    // Set once both indices are stored, as this flag is what makes a later Start read them instead
    // of drawing.
    TournamentRegistry::SetTournamentFieldColorsSet(true);
}

void SetTennisFieldMaterial::SetRandomColors() {
    _indexInner = Random::Range(0, static_cast<int>(_materials.size()));
    CourtSurface::IsDark = _indexInner == 0;
    _indexOuter = GetNewInt(_indexInner);
    SetColors();
}

void SetTennisFieldMaterial::SetColors() {
    // Both indices are checked before either renderer is touched, so a bad one leaves the whole
    // court as it was, not half painted.
    const int n = static_cast<int>(_materials.size());
    // Saved indices come from the same list; a damaged save must still not index outside it.
    if (_indexInner < 0 || _indexInner >= n || _indexOuter < 0 || _indexOuter >= n) {
        Log::Write("SetTennisFieldMaterial: court surface index out of range");
        return;
    }
    if (_rendererInner) _rendererInner->SetSharedMaterial(_materials[_indexInner]);
    if (_rendererOuter) _rendererOuter->SetSharedMaterial(_materials[_indexOuter]);
}

// Redraws until the index differs, which keeps the other choices equally likely: with 4 materials
// and 2 given, 0, 1 and 3 each come up a third of the time. A list shorter than two returns 0
// first, since the loop might never end there.
int SetTennisFieldMaterial::GetNewInt(int NotThisDirection) const {
    const int n = static_cast<int>(_materials.size());
    if (n < 2) return 0;
    int i = Random::Range(0, n);
    while (i == NotThisDirection) i = Random::Range(0, n);
    return i;
}
