// Firing: the first branch of the player's control rule. The rate of fire is the firing
// animation's: a discharge each time it lands exactly on its last frame.
#include "Line.h"
#include "MyGame.h"

namespace
{
const float SHOT_SPEED = 3000;
const float SHOT_LENGTH = 50;
const float SHOT_LEAD = 120;
const float SHOTGUN_SPREAD = 2;
} // namespace

// Returns true when a weapon with ammunition is being fired; the avatar then stands.
bool CMyGame::FiringBranch()
{
    if (!IsLButtonDown()) return false;
    if (pistolSelected && bullets > 0) {
        soldier.SetSpeed(0);
        soldier.SetAnimation(8, 12, 10, true);
        if (soldier.AnimationFinished()) {
            bullets -= 1;
            pistolShotSound.Play("pistolshot.wav", 1);
            pistolShotSound.SetVolume(20);
            MakeShot(soldier.GetRotation());
        }
        return true;
    }
    if (shotgunSelected && shells > 0) {
        // Not looping: it stops on frame 12 and the next tick's call starts it again at 8.
        soldier.SetSpeed(0);
        soldier.SetAnimation(8, 12, 10, false);
        if (soldier.AnimationFinished()) {
            shells -= 1;
            shotgunShotSound.Play("shotgunshot.wav", 1);
            shotgunShotSound.SetVolume(25);
            for (float k : {-SHOTGUN_SPREAD, 0.0f, SHOTGUN_SPREAD}) MakeShot(soldier.GetRotation() + k);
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
