#pragma once
// A machine-readable record of a match: one JSON object per line for each announcement, score
// change, stroke, scene request and the match end, stamped with the scene time. Off unless a
// file was opened; the same seed and options give the same file, byte for byte.
#include <string>
#include <string_view>

class MatchRecorder {
public:
    static bool Open(const std::string& path);
    static void Close();
    static bool isOpen();

    static void Banner(std::string_view text);
    // The score after a point's rules ran, and who serves the next point.
    static void Score(bool nextServerIsPlayer);
    static void Hit(std::string_view by, std::string_view shot);
    static void Scene(std::string_view name);
    static void MatchOver(bool playerWon);

    // What has happened since start-up, recorded or not: the simulation's stop rule reads it.
    static int HitCount(std::string_view by);
    static int MatchOverCount();
    static bool LastWinnerIsPlayer();
    static bool TournamentWon();
    // As at start-up: no file, nothing counted.
    static void ResetProcessState();

    // Appends text to out as a JSON string literal, quotes included.
    static void AppendJsonString(std::string& out, std::string_view text);
};
