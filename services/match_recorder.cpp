/*
 * Turns match events into JSON lines and keeps a few running totals beside them. Each event method
 * builds the inside of one object and hands it to Line, which adds the time and braces and writes
 * it out. Hit, Scene and MatchOver update their totals before they check for an open file, so the
 * totals hold with recording off. The file handle and totals are shared by the whole process and
 * have no locking.
 */
#include "services/match_recorder.h"

#include <cstdio>

#include "core/game_model.h"
#include "core/point_endings.h"
#include "platform/time.h"

namespace {
// Null means recording is off; the event methods test it before building text.
FILE* g_out = nullptr;
int g_hits[3] = {};  // player, opponent, machine
int g_matchOvers = 0;
bool g_lastWinnerPlayer = false;
bool g_tournamentWon = false;

// A name other than "player" or "opponent" counts as the machine, so a misspelt one lands there
// too.
int HitIndex(std::string_view by) { return by == "player" ? 0 : by == "opponent" ? 1 : 2; }

// The body is the object's members without braces or a leading comma: "type":"hit" at 1.5 s
// becomes {"t":1.500,"type":"hit"}.
void Line(const std::string& body) {
    if (!g_out) return;
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", static_cast<double>(Time::timeSinceLevelLoad));
    std::fprintf(g_out, "{\"t\":%s,%s}\n", t, body.c_str());
    // Whole lines reach the file at once: a run ended at any moment leaves no half-written line.
    std::fflush(g_out);
}

std::string Pair(int a, int b) { return "[" + std::to_string(a) + "," + std::to_string(b) + "]"; }

// The match-over screen's figures, for both sides.
std::string MatchFigures() {
    const std::vector<PointRecord>& points = PointEndings::MatchPoints();
    auto side = [&](bool player) {
        const PointEndings::SideFigures f = PointEndings::Figures(points, player);
        return "{\"points_won\":" + std::to_string(f.pointsWon) + ",\"points_won_on_serve\":" +
               std::to_string(f.pointsWonOnServe) + ",\"balls_out\":" + std::to_string(f.ballsOut) +
               ",\"winners\":" + std::to_string(f.winners) + "}";
    };
    return "{\"player\":" + side(true) + ",\"opponent\":" + side(false) +
           ",\"longest_rally\":" + std::to_string(PointEndings::LongestRally(points)) + "}";
}
}  // namespace

// Ends a recording already running, then empties or creates the file. On failure it returns false
// and recording stays off.
bool MatchRecorder::Open(const std::string& path) {
    Close();
    g_out = std::fopen(path.c_str(), "w");
    // A buffer far above any line, so each line leaves in one write at its flush.
    if (g_out) std::setvbuf(g_out, nullptr, _IOFBF, 1 << 16);
    return g_out != nullptr;
}

void MatchRecorder::Close() {
    if (g_out) std::fclose(g_out);
    // Cleared so that a second Close does nothing and later events are skipped.
    g_out = nullptr;
}

bool MatchRecorder::isOpen() { return g_out != nullptr; }

void MatchRecorder::AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char ch : text) {
        // Bytes from 0x80 up would be negative in a signed char and pass the control-character
        // test below; as unsigned they are copied unchanged, which keeps UTF-8 text whole.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void MatchRecorder::Banner(std::string_view text) {
    if (!g_out) return;
    std::string b = "\"type\":\"banner\",\"text\":";
    AppendJsonString(b, text);
    Line(b);
}

// Writes nothing when no scoring object exists. The next server comes from the caller, not from
// the score.
void MatchRecorder::Score(bool nextServerIsPlayer) {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!g_out || !s) return;
    Line("\"type\":\"score\",\"points\":" + Pair(s->PointsPlayer1, s->PointsPlayer2) +
         ",\"games\":" + Pair(s->GamesPlayer1, s->GamesPlayer2) + ",\"sets\":" + Pair(s->SetsPlayer1, s->SetsPlayer2) +
         ",\"tiebreak\":" + (s->TieBreak ? "true" : "false") +
         ",\"tb\":" + Pair(s->TieBreakPointsPlayer1, s->TieBreakPointsPlayer2) + ",\"server\":\"" +
         (nextServerIsPlayer ? "player" : "opponent") + "\"");
}

int MatchRecorder::HitCount(std::string_view by) { return g_hits[HitIndex(by)]; }
int MatchRecorder::MatchOverCount() { return g_matchOvers; }
bool MatchRecorder::LastWinnerIsPlayer() { return g_lastWinnerPlayer; }
bool MatchRecorder::TournamentWon() { return g_tournamentWon; }

void MatchRecorder::ResetProcessState() {
    Close();
    for (int& n : g_hits) n = 0;
    g_matchOvers = 0;
    g_lastWinnerPlayer = false;
    g_tournamentWon = false;
}

void MatchRecorder::Hit(std::string_view by, std::string_view shot) {
    ++g_hits[HitIndex(by)];
    if (!g_out) return;
    std::string b = "\"type\":\"hit\",\"by\":";
    AppendJsonString(b, by);
    b += ",\"shot\":";
    AppendJsonString(b, shot);
    Line(b);
}

void MatchRecorder::Scene(std::string_view name) {
    // Once set, this stays true through later scenes until ResetProcessState.
    if (name == "PlayerWinTournamentAnimation") g_tournamentWon = true;
    if (!g_out) return;
    std::string b = "\"type\":\"scene\",\"name\":";
    AppendJsonString(b, name);
    Line(b);
}

void MatchRecorder::MatchOver(bool playerWon) {
    ++g_matchOvers;
    g_lastWinnerPlayer = playerWon;
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!g_out || !s) return;
    // One entry per set in both lists; a set without a tie-break has null in the second.
    std::string games = "[", tieBreaks = "[";
    for (size_t i = 0; i < GameModel::SetStatistics.size(); ++i) {
        const SetStatistic& set = GameModel::SetStatistics[i];
        // The comma operator puts both appends under the one condition, so the two lists stay in
        // step. Sets of 6-4 and 7-6 with a 7-5 tie-break give [[6,4],[7,6]] and [null,[7,5]].
        if (i) games += ",", tieBreaks += ",";
        games += Pair(set.Player1WonGames, set.Player2WonGames);
        tieBreaks += set.WonInTieBreak() ? Pair(set.TieBreakPointsPlayer1, set.TieBreakPointsPlayer2) : "null";
    }
    games += "]";
    tieBreaks += "]";
    // The explicit std::string is needed because two plain character pointers cannot be joined
    // with +.
    Line(std::string("\"type\":\"match_over\",\"winner\":\"") + (playerWon ? "player" : "opponent") +
         "\",\"sets\":" + Pair(s->SetsPlayer1, s->SetsPlayer2) + ",\"set_games\":" + games +
         ",\"set_tiebreaks\":" + tieBreaks + ",\"stats\":" + MatchFigures());
}
