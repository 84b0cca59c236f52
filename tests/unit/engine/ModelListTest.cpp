/*
 * Checks how a model list updates, removes and destroys the models it points to, and how a door
 * slides between two positions. The counted classes raise one shared counter in their destructors,
 * and the fixture resets it before each list test, so a test can tell destruction from mere
 * removal. The list frees models only through Delete and RemoveDeleted; its own destructor leaves
 * them alone. The door tests need no counter and read position, angle, speed and status after the
 * calls.
 */
#include "Door.h"
#include "Line.h"
#include "ModelList.h"
#include "ModelMd2.h"
#include <gtest/gtest.h>

namespace {

// Counts the destructions of the models a test hands to a list.
int destroyed = 0;

class CountedModel : public CModel
{
public:
    ~CountedModel() override { ++destroyed; }
};

class CountedMd2 : public CModelMd2
{
public:
    ~CountedMd2() override { ++destroyed; }
};

class CountedDoor : public CDoor
{
public:
    ~CountedDoor() override { ++destroyed; }
};

class ModelListTest : public ::testing::Test
{
protected:
    void SetUp() override { destroyed = 0; }
};

}  // namespace

TEST_F(ModelListTest, DeleteDestroysEveryKindThroughItsDestructor)
{
    CModelList list;
    // The three kinds are stored as CModel pointers, so the count reaches 3 only if deletion runs
    // the derived destructors. The null entry must be skipped.
    list.push_back(new CountedModel);
    list.push_back(nullptr);
    list.push_back(new CountedMd2);
    list.push_back(new CountedDoor);
    list.Delete();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(list.empty());
    // An emptied list has to accept another Delete and an Update without destroying anything
    // twice.
    list.Delete();
    list.Update(100);
    EXPECT_EQ(destroyed, 3);
}

TEST_F(ModelListTest, RemoveDeletedHonoursTheDelayAndKeepsOrder)
{
    CModelList list;
    CModel* keepFirst = new CountedModel;
    CModel* now = new CountedModel;
    CModel* later = new CountedModel;
    CModel* keepLast = new CountedModel;
    for (CModel* m : {keepFirst, now, later, keepLast}) list.push_back(m);
    now->Delete();
    later->Delete(500);
    // A model's first update only records the time, so the 500 ms timer has not started to run
    // down when the undelayed model is removed.
    list.Update(100);
    list.RemoveDeleted();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(list.size(), 3u);

    // Steps of 200, 200 and 100 ms use up the 500 ms; the model goes when the timer reaches
    // exactly 0.
    const int times[] = {300, 500, 600};
    const size_t sizes[] = {3, 3, 2};  // timer 300, 100, 0
    for (int i = 0; i < 3; ++i) {
        list.Update(times[i]);
        list.RemoveDeleted();
        EXPECT_EQ(list.size(), sizes[i]) << "at " << times[i];
    }
    EXPECT_EQ(list.front(), keepFirst);
    EXPECT_EQ(list.back(), keepLast);
    list.Delete();
    EXPECT_EQ(destroyed, 4);
}

TEST_F(ModelListTest, DestroyingAListLeavesItsModelsAlive)
{
    CountedModel model;
    {
        CModelList list;
        // The model lives on the stack, so a list that deleted its entries on destruction would
        // free memory it must not.
        list.push_back(&model);
    }
    EXPECT_EQ(destroyed, 0);
}

TEST_F(ModelListTest, UpdateAdvancesEveryModel)
{
    CModelList list;
    list.push_back(new CModel);
    list.push_back(new CLine(0, 0, 0, 100, CColor::Yellow()));
    for (CModel* m : list) m->SetSpeed(100);
    // Sets each model's clock; the next call then moves it 100 units per second * 0.1 s = 10.
    list.Update(1000);
    list.Update(1100);
    for (CModel* m : list) EXPECT_FLOAT_EQ(m->position.x, 10);
    list.Delete();
}

TEST(Door, OpenSlidesToTheOpenPositionAndTurns)
{
    struct Case
    {
        const char* name;
        float openX, openZ;
        float rotation;  // after Open()
    } cases[] = {
        {"toward smaller x keeps the travel angle", -500, 0, 180},
        {"toward smaller z turns from 90 to 180", 0, -500, 180},
        {"toward larger x turns from 0 to 90", 500, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDoor door;
        door.SetSize(100, 200, 20);
        door.SetPosition(0, 100, 0);
        // The open position has height 0 while the door stands at 100; the door must keep its own
        // height.
        door.SetPositions(CVector(c.openX, 0, c.openZ), CVector(0, 0, 0));
        door.Open();
        EXPECT_EQ(door.GetStatus(), 1);
        EXPECT_NEAR(door.GetRotation(), c.rotation, 1e-4);
        EXPECT_EQ(door.speed, 300);
        // Starts the clock, so this call moves nothing and is not among the ticks counted below.
        door.Update(1000);
        int ticks = 0;
        while (door.travelling && ticks < 100) door.Update(1000 + 100 * ++ticks);
        EXPECT_EQ(ticks, 17) << "500 units at 300 per second in 100 ms ticks";
        EXPECT_EQ(door.speed, 0);
        // Each tick covers 30 units, so 17 ticks give 510, ten past the target. One of the two
        // axes stays at 0, which lets the sum stand for the distance along either, and shows that
        // the turn made by Open does not bend the path.
        EXPECT_NEAR(door.GetX() + door.GetZ(), c.openX + c.openZ + (c.openX + c.openZ > 0 ? 10 : -10), 1e-3);
        EXPECT_EQ(door.GetY(), 100);
    }
}

TEST(Door, CloseSlidesBackSlowerAndClearsTheStatus)
{
    CDoor door;
    door.SetPositions(CVector(-500, 0, 0), CVector(0, 0, 0));
    door.SetPosition(-500, 0, 0);
    door.SetStatus(1);
    door.Close();
    EXPECT_EQ(door.GetStatus(), 0);
    EXPECT_EQ(door.speed, 100);
    // Closing travels toward larger x, angle 0, and is turned to 90 just as Open does for that
    // direction.
    EXPECT_NEAR(door.GetRotation(), 90, 1e-4);
}
