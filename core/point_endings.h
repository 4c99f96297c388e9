#pragma once
// How every point of a match ended, and the match figures that follow: the ball and the flow
// report what happens in a point (strokes, a shot out, the free ball's first contact, a court
// invasion), and at its end the point is classified and kept. The match-over screen, its event
// and the balance table read the same record.
#include <array>
#include <vector>

#include "core/game_model.h"
#include "platform/component.h"
#include "platform/mathf.h"

enum class PointEnding {
    UnreturnedServe,     // the serve landed in and the receiver never touched it
    BallOut,             // a shot judged out
    WinnerPastReceiver,  // the free ball first touched the court beyond the receiver, untouched
    SecondBounce,        // the chain ended and the ball dropped in front of or beside the receiver
    Net,                 // the free ball's first contact was the net (or it never crossed)
    CourtInvasion,       // the player crossed to the far half in a point he served
};
inline constexpr int kPointEndingKinds = 6;
const char* ToString(PointEnding ending);

struct PointRecord {
    bool playerServed = true;
    bool playerWon = false;
    bool endedByPlayersBall = false;  // the last stroke was the player's (an invasion is his too)
    int strokes = 0;                  // serve included
    PointEnding ending = PointEnding::SecondBounce;
};

class PointEndings : public Component {
public:
    static inline PointEndings* Instance = nullptr;
    // The two receivers, handed over by the flow as it creates them.
    Transform* _player = nullptr;
    Transform* _opponent = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What happens in a point, in the order it happens.
    void BeginPoint(bool playerServes);
    void OnBallStruck(BallStriker by);
    void OnBallOut(bool playerWins);
    // The free ball's first contact that settles the point: where, and whether it met the net.
    void OnBallContact(Vector3 point, bool net);
    void OnCourtInvasion();
    // The point has been added to the score: classify it and keep it.
    void EndPoint(bool playerWon);

    // The ending from what was seen. Distances are along the court's length from the net.
    struct Seen {
        int strokes = 0;
        bool out = false, invasion = false, contact = false, net = false;
        bool contactOnStrikersHalf = false;
        float contactFromNet = 0, receiverFromNet = 0;
    };
    static PointEnding Classify(const Seen& seen);

    const std::vector<PointRecord>& points() const { return _points; }
    // The points of the match in the scene, or none when there is no match.
    static const std::vector<PointRecord>& MatchPoints();

    struct SideFigures {
        int pointsWon = 0, pointsWonOnServe = 0, ballsOut = 0;
        int winners = 0;  // balls that passed the receiver untouched: unreturned serves and winners past him
    };
    static SideFigures Figures(const std::vector<PointRecord>& points, bool player);
    static int LongestRally(const std::vector<PointRecord>& points);

private:
    std::vector<PointRecord> _points;
    bool _playerServes = true;
    bool _lastStrikerIsPlayer = true;
    Seen _seen;
};
