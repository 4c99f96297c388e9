#pragma once
// The player's three shot commands, as the HUD's buttons reach them without knowing the figure
// that carries them.
class ShotCommands {
public:
    virtual void LobAttack() = 0;
    virtual void SliceAttack() = 0;
    virtual void VolleyAttack() = 0;

protected:
    ~ShotCommands() = default;
};
