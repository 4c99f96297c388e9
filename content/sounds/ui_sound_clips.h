#pragma once
// The interface's click: made the first time a screen asks for it (a 10 ms tick costs next to
// nothing), shared by every screen and the match's buttons.
#include <memory>

class AudioClip;
class AudioSource;
class GameObject;

namespace UiSoundClips {
std::shared_ptr<AudioClip> Click();
// An audio source on `host` holding the click, at the interface's click volume.
AudioSource* AddClickSource(GameObject* host);
}  // namespace UiSoundClips
