/*
 * Gathers what happens during a point and turns it into one classified record. BeginPoint clears
 * the notes, the ball's events fill them while the component is enabled, and EndPoint classifies
 * them and appends the record. The court invasion has no subscription here and must be reported by
 * a direct call. Every report has to arrive before EndPoint, which wipes the notes. The match
 * figures are then computed from the list of records alone.
 */
#include "core/point_endings.h"

#include <algorithm>
#include <cmath>

#include "core/tennis_court_visuals.h"
#include "platform/transform.h"

const char* ToString(PointEnding e) {
    switch (e) {
        case PointEnding::UnreturnedServe: return "unreturned serve";
        case PointEnding::BallOut: return "ball out";
        case PointEnding::WinnerPastReceiver: return "winner past the receiver";
        case PointEnding::SecondBounce: return "second bounce before the receiver arrives";
        case PointEnding::Net: return "net";
        case PointEnding::CourtInvasion: return "court invasion";
    }
    return "";
}

void PointEndings::Awake() { Instance = this; }

void PointEndings::OnEnable() {
    GameModel::OnBallStruck.Subscribe(this, &PointEndings::OnBallStruck);
    GameModel::OnBallOut.Subscribe(this, &PointEndings::OnBallOut);
    GameModel::OnBallContact.Subscribe(this, &PointEndings::OnBallContact);
}

void PointEndings::OnDisable() {
    GameModel::OnBallStruck.Unsubscribe(this);
    GameModel::OnBallOut.Unsubscribe(this);
    GameModel::OnBallContact.Unsubscribe(this);
}

void PointEndings::OnDestroy() {
    // Clears the reference only if it is still this object, so an old component ending late does
    // not erase a newer one.
    if (Instance == this) Instance = nullptr;
}

void PointEndings::BeginPoint(bool playerServes) {
    _playerServes = playerServes;
    // Until a stroke is reported the server counts as the last striker, so a point that ends
    // without one is put down to him.
    _lastStrikerIsPlayer = playerServes;
    _seen = Seen{};
}

void PointEndings::OnBallStruck(BallStriker by) {
    // A machine feed neither counts as a stroke nor changes who struck last.
    if (by == BallStriker::Machine) return;
    ++_seen.strokes;
    _lastStrikerIsPlayer = by == BallStriker::Player;
}

void PointEndings::OnBallOut(bool /*playerWins*/) { _seen.out = true; }

void PointEndings::OnBallContact(Vector3 point, bool net) {
    _seen.contact = true;
    _seen.net = net;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    const float netZ = court && court->FieldCenter ? court->FieldCenter->position().z : 0.0f;
    // The player's own half is the one with smaller z. His ball landing far gives true != true, so
    // it crossed; the opponent's ball landing far gives true != false, so it stayed on the
    // striker's half.
    const bool farHalf = point.z > netZ;
    // The ball ends on the half of whoever was to return it, unless it never crossed.
    _seen.contactOnStrikersHalf = farHalf != _lastStrikerIsPlayer;
    Transform* receiver = farHalf ? _opponent : _player;
    _seen.contactFromNet = std::fabs(point.z - netZ);
    // Both distances are absolute, so one comparison serves either half. With no receiver set the
    // distance is 0, and a contact anywhere off the net line counts as past him.
    _seen.receiverFromNet = receiver ? std::fabs(receiver->position().z - netZ) : 0.0f;
}

void PointEndings::OnCourtInvasion() {
    _seen.invasion = true;
    _lastStrikerIsPlayer = true;
}

// The order of the tests decides. A serve that goes out has one stroke as well, and is a ball out
// only because that test comes before the stroke count. In a longer rally, a contact 9 from the
// net with the receiver at 7 is a winner; at 5, or level with him, it is a second bounce.
PointEnding PointEndings::Classify(const Seen& s) {
    if (s.invasion) return PointEnding::CourtInvasion;
    if (s.out) return PointEnding::BallOut;
    if (s.net || s.contactOnStrikersHalf) return PointEnding::Net;
    if (s.strokes <= 1) return PointEnding::UnreturnedServe;
    return s.contactFromNet > s.receiverFromNet ? PointEnding::WinnerPastReceiver : PointEnding::SecondBounce;
}

void PointEndings::EndPoint(bool playerWon) {
    PointRecord r;
    r.playerServed = _playerServes;
    r.playerWon = playerWon;
    r.endedByPlayersBall = _lastStrikerIsPlayer;
    r.strokes = _seen.strokes;
    r.ending = Classify(_seen);
    _points.push_back(r);
    _seen = Seen{};
}

const std::vector<PointRecord>& PointEndings::MatchPoints() {
    // Static, so the returned reference stays valid when there is no instance.
    static const std::vector<PointRecord> kNone;
    return Instance ? Instance->points() : kNone;
}

PointEndings::SideFigures PointEndings::Figures(const std::vector<PointRecord>& points, bool player) {
    SideFigures f;
    for (const PointRecord& p : points) {
        // Equality gives either side's view: with player false, a point the player lost counts as
        // won.
        const bool won = p.playerWon == player;
        f.pointsWon += won;
        f.pointsWonOnServe += won && p.playerServed == player;
        // Points won are counted before this skip because they do not depend on who struck last;
        // balls out and winners belong to the last striker alone.
        if (p.endedByPlayersBall != player) continue;
        f.ballsOut += p.ending == PointEnding::BallOut;
        f.winners += p.ending == PointEnding::UnreturnedServe || p.ending == PointEnding::WinnerPastReceiver;
    }
    return f;
}

int PointEndings::LongestRally(const std::vector<PointRecord>& points) {
    // An empty list gives 0.
    int longest = 0;
    for (const PointRecord& p : points) longest = std::max(longest, p.strokes);
    return longest;
}
