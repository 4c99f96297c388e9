#pragma once
// The one-shot hit effects strokes leave: "TennisFx/Expl0" and "TennisFx/Expl1", bursts at the
// striker's feet, and "TennisFx/ExplDirectional", a flash where the racket meets the ball. Each
// removes itself half a second after it appears. "UpgradeLight" is the shop's purchase effect,
// a gold ring spreading from the figure's feet.
void RegisterHitEffectResources();
