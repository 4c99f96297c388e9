#pragma once
// The match scene's interface: the head-up display (scoreboard, shot buttons, joystick, pause
// button, stage list), the announcement banner, the pause and match-over screens with their
// set panels, and the white and black overlays, all wired to the match flow.
class MatchFlow;

void BuildMatchHud(MatchFlow* gm);
