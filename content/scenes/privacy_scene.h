#pragma once
// "Privacy": the consent screen a launch starts in. It asks for the start policy once; after
// that it forwards to "MainMenu" at once.
void RegisterPrivacyScene();
