#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services/match_recorder.h"
#include "tests/match_support.h"

using MatchRecorderTest = MatchTest;

namespace {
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
        sawGame |= l.find("\"text\":\"Player1 Won \\nthe Game!\"") != std::string::npos;
        sawServerChange |= l.find("\"games\":[1,0]") != std::string::npos && l.find("\"server\":\"opponent\"") != std::string::npos;
        EXPECT_EQ(l.rfind("{\"t\":", 0), 0u) << l;
    }
    EXPECT_TRUE(sawGame);
    EXPECT_TRUE(sawServerChange);
}
