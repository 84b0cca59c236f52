/*
 * Checks the arithmetic of CVector and the colour values of CColor with small hand-worked numbers.
 * Vector results are tested both as new values and as changes in place, and normalisation is run
 * both ways against one table. Colours are compared as floats, where a byte b becomes b / 255.
 */
#include "Color.h"
#include "Vector.h"
#include <gtest/gtest.h>
#include <cmath>

TEST(Vector, ArithmeticLeavesOperandsAndBuildsNewVectors)
{
    // The operands are const and are checked again after the sums, so an operator that wrote to
    // its left side would be noticed.
    const CVector a(1, 2, 3), b(4, 5, 6);
    const CVector sum = a + b, diff = b - a, scaled = a * 2;
    EXPECT_EQ(a.x, 1); EXPECT_EQ(a.y, 2); EXPECT_EQ(a.z, 3);
    EXPECT_EQ(b.x, 4); EXPECT_EQ(b.y, 5); EXPECT_EQ(b.z, 6);
    EXPECT_EQ(sum.x, 5); EXPECT_EQ(sum.y, 7); EXPECT_EQ(sum.z, 9);
    EXPECT_EQ(diff.x, 3); EXPECT_EQ(diff.y, 3); EXPECT_EQ(diff.z, 3);
    EXPECT_EQ(scaled.x, 2); EXPECT_EQ(scaled.y, 4); EXPECT_EQ(scaled.z, 6);
}

TEST(Vector, InPlaceOperatorsReturnTheVectorItself)
{
    // (1, 1, 1) + (1, 2, 3) = (2, 3, 4), doubled to (4, 6, 8). If += returned a copy, the doubling
    // would be lost and v would stay at (2, 3, 4).
    CVector v(1, 1, 1);
    (v += CVector(1, 2, 3)) *= 2;
    EXPECT_EQ(v.x, 4); EXPECT_EQ(v.y, 6); EXPECT_EQ(v.z, 8);
    (v -= CVector(4, 6, 8));
    EXPECT_EQ(v.x, 0); EXPECT_EQ(v.y, 0); EXPECT_EQ(v.z, 0);
}

struct NormalCase
{
    CVector in;
    float length;
    CVector normalized;
};

TEST(Vector, LengthAndNormalisationTable)
{
    // The zero vector has no direction and must stay zero; dividing by its length would give NaN.
    const NormalCase cases[] = {
        {CVector(3, 0, 4), 5, CVector(0.6f, 0, 0.8f)},
        {CVector(0, 0, 0), 0, CVector(0, 0, 0)},
        {CVector(0, -2, 0), 2, CVector(0, -1, 0)},
        {CVector(1, 1, 1), sqrtf(3), CVector(1 / sqrtf(3), 1 / sqrtf(3), 1 / sqrtf(3))},
    };
    for (const NormalCase& c : cases) {
        EXPECT_FLOAT_EQ(c.in.Length(), c.length);
        const CVector n = c.in.Normalized();
        EXPECT_FLOAT_EQ(n.x, c.normalized.x);
        EXPECT_FLOAT_EQ(n.y, c.normalized.y);
        EXPECT_FLOAT_EQ(n.z, c.normalized.z);
        // Normalize changes its argument, so it works on a copy and the table entry stays as it
        // was.
        CVector inPlace = c.in;
        Normalize(inPlace);
        EXPECT_FLOAT_EQ(inPlace.x, c.normalized.x);
        EXPECT_FLOAT_EQ(inPlace.y, c.normalized.y);
        EXPECT_FLOAT_EQ(inPlace.z, c.normalized.z);
    }
}

struct ColorCase
{
    const char* name;
    CColor color;
    float r, g, b;
};

TEST(Color, NamedAndByteColoursTable)
{
    const ColorCase cases[] = {
        {"default", CColor(), 128 / 255.0f, 128 / 255.0f, 128 / 255.0f},
        {"white bytes", CColor(255, 255, 255), 1, 1, 1},
        {"Black", CColor::Black(), 0, 0, 0},
        {"Blue", CColor::Blue(), 0, 0, 1},
        {"Grey", CColor::Grey(), 128 / 255.0f, 128 / 255.0f, 128 / 255.0f},
        {"Green", CColor::Green(), 0, 1, 0},
        {"Red", CColor::Red(), 1, 0, 0},
        {"White", CColor::White(), 1, 1, 1},
        {"Yellow", CColor::Yellow(), 1, 1, 0},
        {"LightGrey", CColor::LightGrey(), 200 / 255.0f, 200 / 255.0f, 200 / 255.0f},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.color.r, c.r);
        EXPECT_EQ(c.color.g, c.g);
        EXPECT_EQ(c.color.b, c.b);
        // None of these colours is given an alpha, so each must come out opaque.
        EXPECT_EQ(c.color.a, 1);
    }
}

TEST(Color, SetRGBAKeepsFloatsAndSetAlphaOnlyAlpha)
{
    CColor c;
    // Values are stored as given: neither divided by 255 nor clamped, as the alpha of -1 shows.
    c.SetRGBA(0.25f, 0.5f, 0.75f, -1);
    EXPECT_EQ(c.r, 0.25f); EXPECT_EQ(c.g, 0.5f); EXPECT_EQ(c.b, 0.75f); EXPECT_EQ(c.a, -1);
    c.SetAlpha(0.5f);
    EXPECT_EQ(c.r, 0.25f); EXPECT_EQ(c.a, 0.5f);
    const CColor copy = c;
    EXPECT_EQ(copy.b, 0.75f); EXPECT_EQ(copy.a, 0.5f);
}
