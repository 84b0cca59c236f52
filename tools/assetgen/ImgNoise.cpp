/*
 * Turns integer lattice points into repeatable noise. Hash01 supplies the values, ValueNoise
 * blends the four around a point, Fbm layers that at rising frequencies, and Cells uses the hashes
 * to place one point in each cell. Nothing is kept between calls, so equal arguments give equal
 * results.
 */
#include "ImgNoise.h"
#include <cmath>

// The second modulo handles negative input: with period 8, -1 gives -1 + 8 = 7.
static int Wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

float Hash01(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result stays just below 1.
    return float(h >> 8) / 16777216.0f;
}

static float Smooth(float t) { return t * t * (3 - 2 * t); }

float ValueNoise(float x, float y, uint32_t seed, int period)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    const int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    const float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
    const float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves, int period)
{
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; i++) {
        sum += ValueNoise(x, y, seed + uint32_t(i) * 101u, period) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        // Doubles along with the coordinates, so the octaves repeat over the same original span.
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

float Cells(float x, float y, uint32_t seed, int period, float* cellId)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    float best = 1e9f;
    for (int j = -1; j <= 1; j++)
        for (int i = -1; i <= 1; i++) {
            const int cx = Wrap(ix + i, period), cy = Wrap(iy + j, period);
            // The hash takes the wrapped cell but the position the unwrapped one, which keeps
            // distances right across the seam.
            const float px = float(ix + i) + 0.15f + 0.7f * Hash01(cx, cy, seed);
            const float py = float(iy + j) + 0.15f + 0.7f * Hash01(cx, cy, seed + 7u);
            const float d = std::hypot(x - px, y - py);
            if (d < best) {
                best = d;
                if (cellId) *cellId = Hash01(cx, cy, seed + 13u);
            }
        }
    return best;
}
