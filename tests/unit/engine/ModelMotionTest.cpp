/*
 * Checks how a model moves, turns, animates, copies and frees itself, without a graphics context.
 * Update takes an absolute time in milliseconds, and the difference from the stored lastTime
 * drives position, rotation, frame and delete timer; this is why most motion tests make one call
 * first just to set the clock. The setters used in between change direction, facing, speed or
 * frame range for the next update. The copy and clone tests follow two kinds of ownership:
 * textures are shared with the source, while a child is either borrowed or owned.
 */
#include "Model.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The game times the main loop hands out: tick n at n * 1000 / 30 ms, truncated (33, 33, 34 ms apart).
int TickTime(int n)
{
    return static_cast<int>(static_cast<uint32_t>(n * (1000.0 / 30)));
}

// A tolerance of 0 asks for exact equality, used where values are only stored and not computed.
void ExpectVector(const CVector& v, float x, float y, float z, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

}  // namespace

TEST(ModelConstruction, BoxAndPlainConstructorsSetTheDocumentedDefaults)
{
    const CColor red = CColor::Red();
    // Sizes are split around the position: 10, 20 and 30 become half extents of 5, 10 and 15.
    CModel box(1, 2, 3, 10, 20, 30, red);
    EXPECT_EQ(box.color.r, 1); EXPECT_EQ(box.color.b, 0);
    ExpectVector(box.position, 1, 2, 3, 0);
    EXPECT_EQ(box.minX, -5); EXPECT_EQ(box.maxX, 5);
    EXPECT_EQ(box.minY, -10); EXPECT_EQ(box.maxY, 10);
    EXPECT_EQ(box.minZ, -15); EXPECT_EQ(box.maxZ, 15);

    CModel plain;
    EXPECT_EQ(plain.color.b, 1); EXPECT_EQ(plain.color.r, 0); EXPECT_EQ(plain.color.a, 1);
    EXPECT_EQ(plain.maxX, 0); EXPECT_EQ(plain.minZ, 0);
    // Both constructors must agree on everything except position, colour and extents. The frame
    // range starts at 1, not 0, and lastTime 0 marks a model that was never updated.
    for (const CModel* m : {&box, &plain}) {
        EXPECT_EQ(m->outlineColor.g, 1); EXPECT_EQ(m->outlineColor.r, 0);
        EXPECT_TRUE(m->filled); EXPECT_FALSE(m->outlined); EXPECT_FALSE(m->loopAnimation);
        EXPECT_EQ(m->scale, 1); EXPECT_EQ(m->hitScale, 1);
        EXPECT_EQ(m->health, 100); EXPECT_EQ(m->status, 0); EXPECT_EQ(m->lastTime, 0);
        EXPECT_FALSE(m->deleted); EXPECT_FALSE(m->travelling); EXPECT_EQ(m->child, nullptr);
        ExpectVector(m->direction, 1, 0, 0, 0);
        EXPECT_EQ(m->speed, 0);
        EXPECT_EQ(m->vertexCount, 0); EXPECT_TRUE(m->vertices.empty());
        EXPECT_EQ(m->startFrame, 1); EXPECT_EQ(m->endFrame, 1);
        EXPECT_EQ(m->frame, 1.0f); EXPECT_EQ(m->frameRate, 0);
        EXPECT_EQ(m->texture.GetId(), 0u);
    }
}

TEST(ModelUpdate, FirstUpdateOnlyRecordsTheTime)
{
    CModel m(0, 0, 0, 10, 10, 10, CColor::Red());
    m.SetSpeed(100);
    m.SetOmega(90);
    m.Update(1000);
    EXPECT_EQ(m.position.x, 0);
    EXPECT_EQ(m.rotation.y, 0);
    // Half a second passes: 100 * 0.5 = 50 units and 90 * 0.5 = 45 degrees.
    m.Update(1500);
    EXPECT_FLOAT_EQ(m.position.x, 50);
    EXPECT_FLOAT_EQ(m.rotation.y, 45);
}

TEST(ModelUpdate, TimeZeroAlwaysCountsAsAFirstUpdate)
{
    // A stored time of 0 means no update yet, so after two calls with 0 the call with 500 still
    // only records its time. Motion would start with the next one.
    CModel m;
    m.SetSpeed(100);
    m.Update(0);
    m.Update(0);
    m.Update(500);
    EXPECT_EQ(m.position.x, 0);
    EXPECT_EQ(m.lastTime, 500);
}

TEST(ModelUpdate, AnEarlierTimeMovesNothingAndIsStored)
{
    CModel m;
    m.SetSpeed(100);
    m.Update(1000);
    m.Update(800);
    EXPECT_EQ(m.position.x, 0);
    EXPECT_EQ(m.lastTime, 800);
    // The step is counted from the stored 800, so 100 ms give 10 units. Had 1000 been kept, this
    // call would move nothing.
    m.Update(900);
    EXPECT_FLOAT_EQ(m.position.x, 10);
}

TEST(ModelUpdate, MoveToOvershootsByUpToOneStepAndStops)
{
    CModel m;
    // Arguments are the target x and z, then the speed, here 30 units per one-second tick.
    m.MoveTo(100, 0, 30);
    EXPECT_TRUE(m.travelling);
    EXPECT_FLOAT_EQ(m.distanceLeft, 100);
    m.Update(1000);
    // Three ticks reach 90, which leaves 10 to go, so the model is still travelling.
    for (int tick = 1; tick <= 3; ++tick) {
        m.Update(1000 + 1000 * tick);
        EXPECT_TRUE(m.travelling) << "tick " << tick;
    }
    // The fourth tick takes a full step of 30 and is not cut to the 10 left, so the model ends at
    // 120. The distance left is set to 0 instead of going to -20.
    m.Update(5000);
    EXPECT_FALSE(m.travelling);
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(m.distanceLeft, 0);
    EXPECT_FLOAT_EQ(m.position.x, 120);
    m.Update(6000);
    EXPECT_FLOAT_EQ(m.position.x, 120);
}

TEST(ModelUpdate, ASecondMoveToReplacesTheJourney)
{
    CModel m;
    m.MoveTo(100, 0, 30);
    // The new journey is measured from where the model stands, still the origin, so nothing of the
    // first distance or speed carries over. Larger z lies at -90 degrees.
    m.MoveTo(0, 50, 10);
    EXPECT_FLOAT_EQ(m.distanceLeft, 50);
    EXPECT_EQ(m.speed, 10);
    EXPECT_NEAR(m.GetRotation(), -90, 1e-4);
}

TEST(ModelUpdate, DeleteTimerRunsDownWithUpdates)
{
    CModel timed;
    // The deleted flag is set at once, but IsDeleted stays false until the timer has run out.
    timed.Delete(500);
    EXPECT_TRUE(timed.deleted);
    EXPECT_FALSE(timed.IsDeleted());
    timed.Update(200);  // first update: time only
    // The timer reads 300, 100 and -100 after the three updates; it is not stopped at 0.
    const bool expected[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        timed.Update(400 + 200 * i);
        EXPECT_EQ(timed.IsDeleted(), expected[i]) << "update " << i + 1;
    }
    EXPECT_EQ(timed.deleteTimer, -100);

    CModel now;
    // Without a delay the model counts as deleted right away, with no update needed.
    now.Delete();
    EXPECT_TRUE(now.IsDeleted());
}

TEST(ModelUpdate, ChildFollowsItsParentFromTheSecondTick)
{
    CModel parent, child;
    parent.AttachModel(&child);
    parent.SetPosition(10, 5, 20);
    // The length of 2 is normalised away, so the speed alone sets the step: 100 * 0.1 s = 10
    // units.
    parent.SetDirection(0, 0, 2);
    parent.SetSpeed(100);
    parent.SetRotation(30);
    parent.SetAnimation(2, 6, 10, true);
    parent.Update(100);
    EXPECT_EQ(child.position.x, 0) << "the first update touches nothing, not even the child";
    // The child is given the position its parent had before this step, z = 20, while the parent
    // goes on to 30.
    parent.Update(200);
    ExpectVector(parent.position, 10, 5, 30);
    // The child's own first update only records the time.
    ExpectVector(child.position, 10, 5, 20);
    ExpectVector(child.direction, 0, 0, 1);
    EXPECT_EQ(child.rotation.y, 30);
    EXPECT_EQ(child.startFrame, 2);
    EXPECT_EQ(child.endFrame, 6);
    EXPECT_TRUE(child.loopAnimation);
    // Now the child has a clock of its own: it receives z = 30 and makes the same 10-unit step, so
    // both arrive at 40. Without that own step it would trail one tick behind.
    parent.Update(300);
    ExpectVector(child.position, parent.position.x, parent.position.y, parent.position.z);
    EXPECT_EQ(child.frame, parent.frame);
}

TEST(ModelOrientation, DirectionsAndAnglesAgree)
{
    // Angles run from +x toward -z, so 90 gives (0, -1). 270 comes back as -90 and 180 as -180,
    // which are the same headings written differently; callers must not compare angles by value
    // without allowing for this.
    struct Case
    {
        float angle;
        float x, z;
        float back;  // what GetDirection returns: atan2 answers in -180..180
    } cases[] = {{0, 1, 0, 0},     {90, 0, -1, 90}, {180, -1, 0, -180},
                 {-90, 0, 1, -90}, {270, 0, 1, -90}, {45, std::sqrt(0.5f), -std::sqrt(0.5f), 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        CModel m;
        m.SetDirection(c.angle);
        ExpectVector(m.direction, c.x, 0, c.z);
        EXPECT_NEAR(m.GetDirection(), c.back, 1e-4);
    }
}

TEST(ModelOrientation, FaceToTurnsTowardAGroundPoint)
{
    CModel m;
    m.SetPosition(10, 3, 10);
    // The target is given as x and z only; the model's height of 3 must not tilt the direction.
    m.FaceTo(50, 10);
    EXPECT_EQ(m.GetRotation(), 0);
    m.FaceTo(10, -20);
    EXPECT_NEAR(m.GetRotation(), 90, 1e-4) << "a point at smaller z gives a positive angle";
    ExpectVector(m.direction, 0, 0, -1);
    // The offset is -10 on both axes, between -x (180) and -z (90), hence 135.
    m.FaceTo(0, 0);
    EXPECT_NEAR(m.GetRotation(), 135, 1e-4);
}

TEST(ModelOrientation, ZeroVectorsGiveTheZeroDirection)
{
    CModel m;
    m.SetSpeed(40);
    // A zero vector has no length to divide by, so it must give a zero direction and not NaN.
    m.SetDirection(0, 0, 0);
    ExpectVector(m.direction, 0, 0, 0, 0);
    EXPECT_EQ(m.speed, 40) << "SetDirection leaves the speed alone";
    m.SetVelocity(0, 0, 0);
    EXPECT_EQ(m.speed, 0);
    // Splits the vector into its length, sqrt(9 + 16) = 5, and the direction (0.6, 0, 0.8); the
    // velocity getters multiply the two back together.
    m.SetVelocity(3, 0, 4);
    EXPECT_FLOAT_EQ(m.speed, 5);
    ExpectVector(m.direction, 0.6f, 0, 0.8f);
    EXPECT_FLOAT_EQ(m.GetXVelocity(), 3);
    EXPECT_FLOAT_EQ(m.GetZVelocity(), 4);
}

TEST(ModelOrientation, MoveAndAdvanceStepAlongDirectionAndFacing)
{
    CModel m;
    // Move follows the direction of travel and Advance the facing, and the two can differ: here
    // travel goes to -z, while the facing is later turned to -x. Both step at once by the given
    // distance, without any time passing.
    m.SetDirection(90);
    m.Move(10);
    ExpectVector(m.position, 0, 0, -10);
    m.SetRotation(180);
    m.Advance(5);
    ExpectVector(m.position, -5, 0, -10);
}

TEST(ModelExtents, SizeScaleFloorAndWorldExtents)
{
    CModel m(100, 0, -50, 50, 50, 20, CColor::Red());
    m.SetScale(2);
    // Half the height of 50, scaled by 2, is 50, and the model rests one unit above the floor: 0 +
    // 50 + 1 = 51. The scale must be set first, since the lift depends on it.
    m.SetToFloor(0);
    EXPECT_EQ(m.position.y, 51);
    EXPECT_EQ(m.GetMinX(), 50);
    EXPECT_EQ(m.GetMaxX(), 150);
    EXPECT_EQ(m.GetMinZ(), -70);
    EXPECT_EQ(m.GetMaxZ(), -30);
    m.SetRotation(90);
    m.hitScale = 3;
    EXPECT_EQ(m.GetMaxX(), 150) << "world extents ignore rotation and hitScale";
    // A new size also resets the scale to 1, so the edge is at 100 + 5 and not 100 + 10.
    m.SetSize(10, 10, 10);
    EXPECT_EQ(m.scale, 1);
    EXPECT_EQ(m.GetMaxX(), 105);
}

TEST(ModelAppearance, ColoursAlphaAndOutline)
{
    CModel m;
    m.SetColor(CColor::Red(), CColor::Yellow());
    EXPECT_TRUE(m.outlined);
    EXPECT_EQ(m.outlineColor.g, 1);
    // Giving one colour switches the outline off again.
    m.SetColor(CColor::White());
    EXPECT_FALSE(m.outlined);
    // Alpha is passed as a percentage and stored as a fraction.
    m.SetAlpha(25);
    EXPECT_FLOAT_EQ(m.color.a, 0.25f);
}

TEST(ModelAnimation, SetAnimationKeepsARunningRangeAndRestartsOnlyOutsideIt)
{
    CModel m;
    m.SetAnimation(1, 5, 10, true);
    // Starts the clock; the next 100 ms at 10 frames per second then advance one frame, from 1 to
    // 2.
    m.Update(1000);
    m.Update(1100);
    EXPECT_FLOAT_EQ(m.frame, 2);
    m.SetAnimation(1, 5, 10, true);
    EXPECT_FLOAT_EQ(m.frame, 2) << "called every tick it keeps advancing";
    m.frame = 1;
    m.SetAnimation(1, 5, 10, true);
    EXPECT_EQ(m.frame, 1) << "at exactly the first frame it restarts (the test is strict)";
    // The last frame lasts until 6, so 5.9 still belongs to the running range, and the request
    // with rate 20 is ignored as a whole.
    m.frame = 5.9f;
    m.SetAnimation(1, 5, 20, false);
    EXPECT_EQ(m.frameRate, 10) << "still inside 1..5+1: no change";
    // SetFrame stops the animation by setting the rate to 0. Frame 3 is inside the range, so only
    // the zero rate can cause the restart checked next.
    m.SetFrame(3);
    m.SetAnimation(1, 5, 20, false);
    EXPECT_EQ(m.frame, 1) << "a held frame (rate 0) always restarts";
    EXPECT_EQ(m.frameRate, 20);
}

TEST(ModelAnimation, LoopingRangeWrapsAndNonLoopingRangeHoldsItsLastFrame)
{
    CModel loop, once;
    loop.SetAnimation(1, 5, 10, true);
    once.SetAnimation(1, 5, 10, false);
    for (CModel* m : {&loop, &once}) {
        m->Update(1000);
        // Four steps of one frame each go from 1 to 5. Both models are still alike there; they
        // part on the fifth, which would reach 6.
        for (int t = 1; t <= 4; ++t) m->Update(1000 + 100 * t);
        EXPECT_FLOAT_EQ(m->frame, 5);
        m->Update(1500);
    }
    EXPECT_EQ(loop.frame, 1) << "reaching 6.0 wraps to the start";
    EXPECT_EQ(loop.frameRate, 10);
    EXPECT_EQ(once.frame, 5);
    // The stop at the last frame also clears the rate, so the later update at 1600 cannot move the
    // frame.
    EXPECT_EQ(once.frameRate, 0);
    EXPECT_TRUE(once.AnimationFinished());
    once.Update(1600);
    EXPECT_EQ(once.frame, 5);
}

// With the loop's real tick lengths the single-precision frame step lands exactly on the last
// frame of a looping range once per cycle; weapons and imps fire on that landing.
TEST(ModelAnimation, LoopingRangesLandOnTheirLastFrameWithTheRealTicks)
{
    struct Case
    {
        int first, last;
        float rate;
        // Ticks per cycle: 5 frames at 10 per second take 0.5 s, or 15 ticks of 1/30 s. At 8 per
        // second it is 0.625 s, or 18.75 ticks, so the wrap comes on the 19th.
        int period;
    } cases[] = {{8, 12, 10, 15}, {6, 10, 8, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " at " << c.rate);
        CModel m;
        m.SetAnimation(c.first, c.last, c.rate, true);
        std::vector<int> landings;
        // Forty cycles are long enough for rounding drift in the frame to show as a missed or
        // shifted landing.
        for (int n = 1; n <= 40 * c.period; ++n) {
            m.Update(TickTime(n));
            m.SetAnimation(c.first, c.last, c.rate, true);  // as the game asks every tick
            if (m.AnimationFinished()) landings.push_back(n);
        }
        ASSERT_EQ(landings.size(), 40u);
        // The count alone could hide one early and one late landing, so the distance between
        // neighbours is checked too.
        for (size_t i = 1; i < landings.size(); ++i) EXPECT_EQ(landings[i] - landings[i - 1], c.period) << i;
    }
}

TEST(ModelCopy, CopiesShareTheTextureAndOwnTheirMesh)
{
    CModel source(1, 2, 3, 4, 5, 6, CColor::Red());
    source.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    source.normals.assign(9, 0);
    source.texCoords.assign(6, 0);
    source.vertexCount = 3;
    // The mesh vectors are copied into storage of their own, but a texture name can be deleted
    // only once, so copies have to mark theirs as shared.
    source.texture.id = 7;  // a name owned by the source
    {
        CModel copy(source);
        EXPECT_EQ(copy.texture.GetId(), 7u);
        EXPECT_TRUE(copy.texture.shared) << "a copy must not delete the source's texture";
        EXPECT_NE(copy.vertices.data(), source.vertices.data());
        CModel assigned;
        assigned = source;
        EXPECT_TRUE(assigned.texture.shared);
        EXPECT_EQ(assigned.maxY, 2.5f);
        // Self-assignment must not release the mesh before copying it.
        assigned = assigned;
        EXPECT_EQ(assigned.vertexCount, 3);
    }
    // The copies were destroyed at the end of the block; the source must still own its texture.
    EXPECT_FALSE(source.texture.shared);
    source.texture.id = 0;  // no context in unit tests: nothing to delete
}

TEST(ModelCopy, AssigningABoxModelGivesAnUnsharedEmptyTexture)
{
    CModel exit;
    // The source is a temporary that is gone after this line. With no texture to share, the target
    // must not be marked as sharing one.
    exit = CModel(5, 0, 5, 10, 10, 10, CColor::Green());
    EXPECT_EQ(exit.texture.GetId(), 0u);
    EXPECT_FALSE(exit.texture.shared);
    EXPECT_EQ(exit.maxX, 5);
}

// A clone owns the clone of its child and deletes it: a copy of the clone must not keep
// pointing at that child once the clone is gone.
TEST(ModelCopy, ACopyOfACloneOwnsItsOwnChildAndOutlivesTheClone)
{
    CModel weapon(0, 0, 0, 2, 2, 2, CColor::Red());
    CModel soldier;
    soldier.AttachModel(&weapon);
    // Clone also clones the attached weapon, so the clone owns a child, unlike the soldier, which
    // only borrows one.
    CModel* clone = soldier.Clone();
    ASSERT_NE(clone->child, nullptr);

    struct Way
    {
        const char* name;
        std::unique_ptr<CModel> (*copy)(const CModel& source);
    };
    const Way ways[] = {
        {"copy-constructed", [](const CModel& source) { return std::make_unique<CModel>(source); }},
        {"assigned", [](const CModel& source) {
             auto copy = std::make_unique<CModel>();
             *copy = source;
             return copy;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way needs a fresh source, because it is deleted before the copy is used. The
        // child's address is saved first for the comparison.
        CModel* source = clone->Clone();
        CModel* const sourceChild = source->child;
        const std::unique_ptr<CModel> copy = way.copy(*source);
        ASSERT_NE(copy->child, nullptr);
        EXPECT_NE(copy->child, sourceChild) << "the copy owns a child of its own";
        delete source;
        copy->SetPosition(7, 8, 9);
        copy->Update(100);
        // The first update sets the clock and the second hands the position down. A child still
        // shared with the deleted source would be freed memory here.
        copy->Update(200);
        ExpectVector(copy->child->position, 7, 8, 9);
        EXPECT_EQ(copy->child->maxX, 1) << "a clone of the child, box and all";
    }
    delete clone;
}

// Models hold an attached child without owning it: copies share it, and assigning over a model
// that owned a child frees that child (the leak check sees it) or keeps it when still in use.
TEST(ModelCopy, ChildrenAfterCopiesTable)
{
    CModel weapon;
    CModel attached;
    attached.AttachModel(&weapon);
    CModel withoutChild;

    struct Case
    {
        const char* name;
        const CModel* source;
        CModel* expectedChild;
    };
    const Case cases[] = {
        {"attached child is shared", &attached, &weapon},
        {"no child stays none", &withoutChild, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owner starts with a cloned child that the assignment has to replace. Deleting the
        // owner afterwards must not touch the weapon, which lives on the stack and is only
        // borrowed.
        CModel* owner = attached.Clone();
        *owner = *c.source;
        EXPECT_EQ(owner->child, c.expectedChild);
        CModel copy(*c.source);
        EXPECT_EQ(copy.child, c.expectedChild);
        delete owner;
    }

    CModel* owner = attached.Clone();
    CModel borrower;
    // The borrower points at the very child the owner owns. Assigning it back must notice that the
    // old and new child are the same, or the owner would free what it is about to keep.
    borrower.AttachModel(owner->child);
    *owner = borrower;
    ASSERT_NE(owner->child, nullptr);
    owner->child->SetPosition(1, 2, 3);  // still alive: the owner kept it
    EXPECT_EQ(owner->child->GetX(), 1);
    delete owner;
}

TEST(ModelClone, CopiesAppearanceAndMeshButNotMotion)
{
    CModel source(1, 2, 3, 4, 6, 8, CColor::Red());
    source.SetColor(CColor::Red(), CColor::Yellow());
    source.SetScale(2);
    source.hitScale = 1.5f;
    source.SetSpeed(10);
    source.SetRotation(30);
    source.SetHealth(5);
    source.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    source.normals.assign(9, 0.5f);
    source.texCoords.assign(6, 0.25f);
    source.vertexCount = 3;
    CModel child;
    source.AttachModel(&child);

    CModel* clone = source.Clone();
    // Position is taken over, but speed, rotation and health go back to the defaults of a new
    // model.
    ExpectVector(clone->position, 1, 2, 3, 0);
    EXPECT_EQ(clone->maxZ, 4); EXPECT_EQ(clone->scale, 2); EXPECT_EQ(clone->hitScale, 1.5f);
    EXPECT_TRUE(clone->outlined); EXPECT_EQ(clone->outlineColor.g, 1);
    EXPECT_EQ(clone->speed, 0); EXPECT_EQ(clone->rotation.y, 0); EXPECT_EQ(clone->health, 100);
    EXPECT_EQ(clone->vertexCount, 3);
    EXPECT_EQ(clone->normals, source.normals);
    EXPECT_NE(clone->vertices.data(), source.vertices.data());
    EXPECT_TRUE(clone->texture.shared);
    ASSERT_NE(clone->child, nullptr);
    EXPECT_NE(clone->child, &child) << "the clone gets its own clone of the child";
    EXPECT_EQ(source.child, &child);
    delete clone;  // also deletes the child it cloned
}

TEST(ModelMesh, ReleaseMeshTwiceIsHarmless)
{
    CModel m;
    m.vertices.assign(9, 1);
    m.normals.assign(9, 0);
    m.texCoords.assign(6, 0);
    m.vertexCount = 3;
    m.ReleaseMesh();
    m.ReleaseMesh();
    EXPECT_EQ(m.vertexCount, 0);
    EXPECT_TRUE(m.vertices.empty());
    // Clearing a vector keeps its capacity; a capacity of 0 shows that the memory was given back
    // as well.
    EXPECT_EQ(m.vertices.capacity(), 0u);
}
