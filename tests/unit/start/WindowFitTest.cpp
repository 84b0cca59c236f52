// The window scale that fits the screen, and the log line when the wanted one does not.
#include "WindowFit.h"
#include <gtest/gtest.h>

TEST(WindowFit, AScaleTooLargeForTheScreenGivesWayToTheLargestThatFits)
{
    struct Case
    {
        const char* name;
        int wanted;
        ScreenArea free;
        int fitting;
        const char* line;
    };
    const Case cases[] = {
        {"scale 1 on 1024 x 768", 1, {1024, 768}, 1, ""},
        {"scale 2 on 1024 x 768", 2, {1024, 768}, 1,
         "window: scale 2 (1800 x 1400) does not fit the screen (1024 x 768 free); opening at scale 1"},
        {"scale 2 fits exactly", 2, {1800, 1400}, 2, ""},
        {"scale 4 on a screen less its panels", 4, {2560, 1400}, 2,
         "window: scale 4 (3600 x 2800) does not fit the screen (2560 x 1400 free); opening at scale 2"},
        {"too wide alone", 2, {1799, 2000}, 1,
         "window: scale 2 (1800 x 1400) does not fit the screen (1799 x 2000 free); opening at scale 1"},
        {"a screen smaller than the picture", 1, {800, 600}, 1,
         "window: the screen (800 x 600 free) is smaller than the picture (900 x 700); opening at scale 1"},
        {"a larger scale on a screen smaller than the picture", 3, {800, 600}, 1,
         "window: the screen (800 x 600 free) is smaller than the picture (900 x 700); opening at scale 1"},
        {"the screen unknown", 3, {0, 0}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fitting = FittingScale(c.wanted, 900, 700, c.free);
        EXPECT_EQ(fitting, c.fitting);
        EXPECT_EQ(WindowFitLine(c.wanted, fitting, 900, 700, c.free), c.line);
    }
}
