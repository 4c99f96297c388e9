#pragma once
// What a clip does with time beyond its end.
enum class WrapMode {
    Default,       // take the clip's own mode; a clip left at Default plays Once
    Once,          // plays to the end, then the state stops and rewinds
    Loop,          // starts over; never finishes
    PingPong,      // runs back and forth; never finishes
    ClampForever,  // holds the last frame and keeps playing; never finishes
};

// Clip-local time for a state's time under a wrap mode (Default is treated as Once).
float WrapClipTime(float time, float length, WrapMode mode);
