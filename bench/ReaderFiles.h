// The files the reader benchmarks read, each with its peer when one is installed: a large OBJ
// made here, the generated small OBJ, MD2 and BMP files and a TGA made from the BMP's pixels.
#pragma once
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

// Triangles of the large OBJ file: near the reader's face limit.
const int LARGE_OBJ_TRIANGLES = 33000;

// A grid of `triangles` triangles with positions, texture coordinates and normals (p/t/n faces).
std::string MakeLargeObj(int triangles);

const std::vector<uint8_t>& LargeObjFile();
const std::vector<uint8_t>& SmallObjFile();
const std::vector<uint8_t>& Md2File();
const std::vector<uint8_t>& BmpFile();
const std::vector<uint8_t>& TgaFile();

// Bytes and files per second for `file` read once per iteration.
void CountReads(benchmark::State& state, const std::vector<uint8_t>& file);
