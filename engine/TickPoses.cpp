#include "TickPoses.h"
#include <cmath>

float Blend(float a, float b, float w)
{
    return a + (b - a) * w;
}

float BlendAngle(float a, float b, float fraction)
{
    const float d = std::remainder(b - a, 360.0f);
    if (!(std::fabs(d) < 90)) return b;
    return a + d * fraction;
}

void CTickPoses::Remember(CModel& m) const
{
    m.tickPose.position = m.position;
    m.tickPose.rotation = m.rotation;
    m.tickPose.frame = m.frame;
    m.tickPose.startFrame = m.startFrame;
    m.tickPose.endFrame = m.endFrame;
    m.tickPose.stamp = stamp;
}

void CTickPoses::Pose(CModel& m, float w)
{
    TickPose& was = m.tickPose;
    if (was.stamp != stamp || was.posed) return;
    was.posed = true;
    saved.push_back(Saved{&m, m.position, m.rotation, m.frame});
    m.position = CVector(Blend(was.position.x, m.position.x, w), Blend(was.position.y, m.position.y, w),
                         Blend(was.position.z, m.position.z, w));
    m.rotation = CVector(BlendAngle(was.rotation.x, m.rotation.x, w), BlendAngle(was.rotation.y, m.rotation.y, w),
                         BlendAngle(was.rotation.z, m.rotation.z, w));
    // A new animation or a loop back to its start shows the current key frame.
    if (was.startFrame == m.startFrame && was.endFrame == m.endFrame && was.frame <= m.frame)
        m.frame = Blend(was.frame, m.frame, w);
}

void CTickPoses::Restore()
{
    for (const Saved& s : saved) {
        s.model->position = s.position;
        s.model->rotation = s.rotation;
        s.model->frame = s.frame;
        s.model->tickPose.posed = false;
    }
    saved.clear();
}
