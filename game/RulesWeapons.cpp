// Firing: the first branch of the player's control rule. The rate of fire is the firing
// animation's: a discharge each time it lands exactly on its last frame.
#include "Line.h"
#include "MyGame.h"
#include <vector>

namespace
{
const float SHOT_SPEED = 3000;
const float SHOT_LENGTH = 50;
const float SHOT_LEAD = 120;

// What sets the two weapons apart when fired.
struct Weapon
{
    bool selected;
    int& ammunition;
    // The pistol's animation loops; the shotgun's stops on frame 12 and the next tick's call
    // starts it again at 8. Both discharge when it lands exactly on 12.
    bool loops;
    CSound& sound;
    const char* soundFile;
    int volume;
    // One shot per offset from the heading, in this order.
    std::vector<float> spread;
};
} // namespace

// Returns true when a weapon with ammunition is being fired; the avatar then stands.
// An empty selected weapon never falls back to the other one.
bool CMyGame::FiringBranch()
{
    if (!IsLButtonDown()) return false;
    const Weapon weapons[] = {
        {pistolSelected, bullets, true, pistolShotSound, "pistolshot.wav", 20, {0}},
        {shotgunSelected, shells, false, shotgunShotSound, "shotgunshot.wav", 25, {-2, 0, 2}},
    };
    for (const Weapon& w : weapons) {
        if (!w.selected || w.ammunition <= 0) continue;
        soldier.SetSpeed(0);
        soldier.SetAnimation(8, 12, 10, w.loops);
        if (soldier.AnimationFinished()) {
            w.ammunition -= 1;
            w.sound.Play(w.soundFile, 1);
            w.sound.SetVolume(w.volume);
            for (float k : w.spread) MakeShot(soldier.GetRotation() + k);
        }
        return true;
    }
    return false;
}

// Every shot faces the avatar's heading, whatever its own direction; it starts 30 units
// along world x from the avatar and 50 up, then jumps ahead along its direction.
void CMyGame::MakeShot(float direction)
{
    const CVector p = soldier.GetPosition();
    CLine* shot = new CLine(p.x + 30, p.y + 50, p.z, SHOT_LENGTH, CColor::White());
    shot->SetDirection(direction);
    shot->SetRotation(soldier.GetRotation());
    shot->SetSpeed(SHOT_SPEED);
    shot->Move(SHOT_LEAD);
    shots.push_back(shot);
}
