// The moving hazards replayed tick by tick as the update rules move them: the force field and
// the bonus level's trigger boxes slide and turn back when a point of their front or back face is
// inside a wall; saw blades slide along x and turn back at the ends of their track.
#pragma once
#include "LevelScene.h"
#include "WallIndex.h"
#include <vector>

constexpr float kTickSeconds = 1.0f / 30.0f;

struct SlideReport
{
    bool touchesAtStart = false;   // a face point is inside a wall before the first move
    int turns = 0;
    bool turnsTwiceInARow = false; // stuck in a wall: it would turn every tick
    float minX, maxX, minZ, maxZ;  // ground area swept by the box
    float step = 0;                // distance moved per tick
};

// One sliding box moved tick by tick: it moves, then turns back when a point of its front or back
// face is inside a wall.
class Slider
{
public:
    Slider(const GroundBox& box, float direction, float speed, const std::vector<LevelWall>& walls);
    bool FaceInWall() const;
    // Moves one tick; tells whether it turned back.
    bool Step();
    const GroundBox& Box() const { return box; }
    float StepLength() const { return step; }

private:
    GroundBox box;
    float direction, step;
    const std::vector<LevelWall>& walls;
    WallIndex index;
};

// Ticks until a sliding box first comes within `distance` of the ground point; -1 when it does
// not within `maxTicks`.
int TicksUntilNear(const GroundBox& box, float direction, float speed, const std::vector<LevelWall>& walls, float x,
                   float z, float distance, int maxTicks);

// Replays `ticks` ticks of a box sliding along `direction` degrees at `speed` among `walls`.
SlideReport SimulateSlide(const GroundBox& box, float direction, float speed, const std::vector<LevelWall>& walls,
                          int ticks);

struct SawReport
{
    int turns = 0;
    float minX, maxX;              // range of the blade's centre
};

// Replays `ticks` ticks of a saw blade starting at `x`, moving toward +x at `speed`.
SawReport SimulateSaw(float x, float speed, int ticks, float trackMinX, float trackMaxX);
