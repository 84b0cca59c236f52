// One real 900 x 700 SDL/OpenGL window per test process (under Xvfb in `make test`),
// opened by the engine itself, so GL tests draw and read pixels back in a real context.
#pragma once
#include "Application.h"
#include <gtest/gtest.h>
#include <cstdint>

struct Pixel
{
    uint8_t r, g, b, a;
};

// The process-wide application with its window open; opened on first use.
CApplication& TestApplication();

// Reads the pixel at window point (x, y), origin at the bottom-left, from the back buffer.
Pixel ReadPixel(int x, int y);

// An orthographic view of one world unit per pixel with the origin at the window centre, looking
// down -z, and an identity model-view.
void UseCentredOrtho();

// Base fixture for GL tests: opens the window and starts every test from the 2D projection
// and a cleared frame.
class GLTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override;

    CApplication& app() { return TestApplication(); }
    CRenderer* renderer() { return TestApplication().renderer; }
};
