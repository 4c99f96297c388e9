#pragma once
// The three shot trajectories, "Game/TennisBallPoints/LobPoints", "SlicePoints" and
// "VolleyPoints": chains of points in a hitter's frame (origin on the ground under the hitter,
// +z toward the aim, y up), first bounce at index 12.
void RegisterTrajectoryResources();
