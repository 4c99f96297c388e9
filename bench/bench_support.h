#pragma once
// Set-up shared by the benchmarks that measure a running match.
namespace BenchSupport {
// The benchmarks' own preference file, apart from the player's.
void OpenBenchPrefs();
// Quiet log, the bench preferences, and a headless "GameTennis" stepped for this many 1/60 s
// frames, so that set-up and the first serve lie behind it.
void LoadMatch(int frames);
}  // namespace BenchSupport
