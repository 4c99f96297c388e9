#pragma once
// One builder per scene; each registers itself under the scene's name.
void RegisterScenes();
