// Deterministic noise for textures: a hashed lattice (no random state), optionally periodic so
// that a tile repeats without a seam.
#pragma once
#include <cstdint>

// A repeatable pseudo-random value in [0, 1) for integer coordinates and a seed.
float Hash01(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) with lattice period `period` (0 = not periodic).
float ValueNoise(float x, float y, uint32_t seed, int period = 0);
// Sum of `octaves` layers of value noise, each twice the frequency and half the weight, in [0, 1).
// `period` is the period of the first octave in lattice cells (0 = not periodic).
float Fbm(float x, float y, uint32_t seed, int octaves, int period = 0);
// Distance to the nearest of the jittered cell points (Worley noise) in cell units, and the hash of
// that cell in `cellId`; periodic over `period` cells when non-zero.
float Cells(float x, float y, uint32_t seed, int period, float* cellId = nullptr);
