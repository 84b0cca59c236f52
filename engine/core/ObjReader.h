// The OBJ reader: a plain function over the text of a file in memory, so that it can be tested
// and fuzzed without a window. It reads positions, texture coordinates, normals and triangular
// faces into flat triangle lists; everything else in the file is ignored.
#pragma once
#include "ImageReaders.h"
#include "MeshBox.h"
#include <cstddef>
#include <string>
#include <vector>

enum class ObjStatus
{
    Ok,
    NoFaces,          // the file has no face line
    TooManyFaces,     // 33333 face lines or more
    NotTriangulated,  // a face with more than three corners
    MalformedFace,    // a face whose fields fit none of the three forms
    BadIndex          // a face refers to an entry the file does not have
};

struct ObjMesh
{
    ObjStatus status = ObjStatus::Ok;
    // Three floats per vertex, three vertices per triangle (normals and texture coordinates
    // that no face supplies stay 0).
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<float> texCoords;  // two floats per vertex
    int vertexCount = 0;
    // False when the file was refused before any position was read (the caller keeps its box).
    bool boxRead = false;
    MeshBox box;  // extents of the positions read
    int positionCount = 0;
    int texCoordCount = 0;
    int normalCount = 0;
    int faceCount = 0;
    // 1-based number of the line that caused a refusal, 0 otherwise.
    int badLine = 0;
};

// Files with this many face lines or more are refused.
const int OBJ_FACE_LIMIT = 33333;

ObjMesh ReadObj(const ByteSpan& file);

// The switch between the quick reading of plain decimal numbers (the default) and reading every
// number with sscanf's "%f", which the quick reading falls back to for any other form (exponents,
// inf, nan, hexadecimal, more than 19 digits). Tests flip it to prove both read alike.
extern bool objQuickNumbers;

// The console text that follows "loading... " and the path: the statistics of a successful load
// (two lines, the last without its line end) or the reason of a refusal.
std::string ObjLoadMessage(const ObjMesh& mesh);

// Gives every triangle of a flat triangle list its face normal (a zero normal for a degenerate one).
void ComputeFlatNormals(const float* vertices, float* normals, int vertexCount);
