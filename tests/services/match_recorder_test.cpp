/*
 * Plays short matches while the recorder writes to a file in the test's directory, then reads the
 * file back and checks its lines, one JSON object each. The recorder is opened before the match
 * starts, so the first point is in the file, and closed before the file is read. Checks look for
 * plain substrings, so the order of the fields and the absence of spaces are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services/match_recorder.h"
#include "tests/match_support.h"

using MatchRecorderTest = MatchTest;

namespace {
// A file that can't be opened gives an empty list and no error; the callers' checks on the number
// of lines catch that case.
std::vector<std::string> ReadLines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}
}  // namespace

TEST_F(MatchRecorderTest, JsonStringsAreEscaped) {
    std::string out;
    MatchRecorder::AppendJsonString(out, "Ana's\n\"Advantage\"\\\t\x01");
    EXPECT_EQ(out, "\"Ana's\\n\\\"Advantage\\\"\\\\\\t\\u0001\"");
}

TEST_F(MatchRecorderTest, RecordsAnnouncementsScoresAndTheMatchEnd) {
    auto path = dir / "events.jsonl";
    ASSERT_TRUE(MatchRecorder::Open(path.string()));
    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    // Four points in a row win the first game for the player and pass the serve to the opponent;
    // the next four go the other way.
    Points(true, 4);
    Points(false, 4);
    MatchRecorder::Close();
    auto lines = ReadLines(path);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\"type\":\"score\",\"points\":[1,0],\"games\":[0,0],\"sets\":[0,0],\"tiebreak\":false,"
                            "\"tb\":[0,0],\"server\":\"player\""),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\"type\":\"banner\",\"text\":\"15:0\""), std::string::npos) << lines[1];
    bool sawGame = false, sawServerChange = false;
    for (const auto& l : lines) {
        // The banner's line break is stored escaped, so the search is for a backslash followed by
        // n, not for a real newline.
        sawGame |= l.find("\"text\":\"Player1 Won\\nthe Game!\"") != std::string::npos;
        sawServerChange |= l.find("\"games\":[1,0]") != std::string::npos && l.find("\"server\":\"opponent\"") != std::string::npos;
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // line begins with its time field.
        EXPECT_EQ(l.rfind("{\"t\":", 0), 0u) << l;
    }
    EXPECT_TRUE(sawGame);
    EXPECT_TRUE(sawServerChange);
}

// Each score line names who serves the point that follows it, inside a tie-break as outside,
// and a set after a tie-break starts with the tie-break's points cleared.
TEST_F(MatchRecorderTest, EachScoreNamesTheNextPointsServerAndATieBreakLeavesNoPointsBehind) {
    auto path = dir / "events.jsonl";
    ASSERT_TRUE(MatchRecorder::Open(path.string()));
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    std::vector<std::string> servers;  // of every serve, from the match state at its set-up
    const bool wins[] = {true, true, true, true, false, false, false, false,  // 1-1 in games
                         true, false, true, false, true, true, true, true, true,  // tie-break 7-2
                         false, true};                                   // the next set
    for (bool w : wins) {
        // The server is noted before the point is played. Entry i therefore belongs to point i,
        // and entry i + 1 to the point after it.
        servers.push_back(GameModel::TennisGameState == TennisGameState::PlayerServe ? "player" : "opponent");
        Points(w, 1);
    }
    // One more reading after the last point gives the last score line something to compare with:
    // 19 points, 20 servers.
    servers.push_back(GameModel::TennisGameState == TennisGameState::PlayerServe ? "player" : "opponent");
    MatchRecorder::Close();
    std::vector<std::string> named;
    std::vector<std::string> scores;
    for (const auto& l : ReadLines(path)) {
        if (l.find("\"type\":\"score\"") == std::string::npos) continue;
        scores.push_back(l);
        const size_t at = l.find("\"server\":\"");
        ASSERT_NE(at, std::string::npos) << l;
        // The searched text is 10 characters long, so the name starts at + 10 and runs to the next
        // quote.
        named.push_back(l.substr(at + 10, l.find('"', at + 10) - at - 10));
    }
    ASSERT_EQ(named.size(), std::size(wins));
    for (size_t i = 0; i < named.size(); ++i) EXPECT_EQ(named[i], servers[i + 1]) << scores[i];
    // The won tie-break's line, then the next set's first point.
    EXPECT_NE(scores[16].find("\"sets\":[1,0],\"tiebreak\":false,\"tb\":[0,0]"), std::string::npos) << scores[16];
    EXPECT_NE(scores[17].find("\"points\":[0,1],\"games\":[0,0],\"sets\":[1,0],\"tiebreak\":false,\"tb\":[0,0]"),
              std::string::npos)
        << scores[17];
}
