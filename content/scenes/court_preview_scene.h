#pragma once
// "CourtPreview": the court, its camera rig and light, with stand-in figures for scale. A place
// to look at the court and the renderer without the match flow.
void RegisterCourtPreviewScene();
