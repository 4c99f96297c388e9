#pragma once
// "FigurePreview": the stick figure held in the key poses of its clips, seen through the match
// camera, for judging how the poses read from behind and above.
void RegisterFigurePreviewScene();
