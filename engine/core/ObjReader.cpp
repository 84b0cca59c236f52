#include "ObjReader.h"
#include "Vector.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

bool objQuickNumbers = true;

namespace {

struct TextLine
{
    const char* text;
    size_t length;  // without the '\n'
    int number;     // 1-based
};

// Calls `visit` for every line of the buffer, the line end stripped.
template <class Visit>
void ForEachLine(const ByteSpan& file, Visit visit)
{
    const char* text = reinterpret_cast<const char*>(file.data);
    size_t start = 0;
    int number = 1;
    while (start < file.size) {
        const void* newline = std::memchr(text + start, '\n', file.size - start);
        const size_t end = newline ? static_cast<size_t>(static_cast<const char*>(newline) - text) : file.size;
        visit(TextLine{text + start, end - start, number++});
        start = end + 1;
    }
}

bool Starts(const TextLine& line, char first, char second)
{
    return line.length >= 2 && line.text[0] == first && line.text[1] == second;
}

bool IsFaceLine(const TextLine& line) { return Starts(line, 'f', ' '); }

// Scans up to `count` floats with "%f" after blanking the `keyword` characters; unscanned
// values stay 0.
void SscanfFloats(const TextLine& line, size_t keyword, float* out, int count)
{
    std::string s(line.text, line.length);
    for (size_t i = 0; i < keyword; ++i) s[i] = ' ';
    out[0] = out[1] = out[2] = 0;
    if (count == 3)
        std::sscanf(s.c_str(), "%f %f %f", &out[0], &out[1], &out[2]);
    else
        std::sscanf(s.c_str(), "%f %f", &out[0], &out[1]);
}

// The characters "%f" and the blanks of its format skip.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// 10^k for the k a double holds exactly.
const double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const int MAX_QUICK_DIGITS = 19;

// Reads [+-]digits[.digits] that ends at a blank or at `end` into the float "%f" gives. The
// digits as an integer of at most 2^53 over an exact power of ten make a correctly rounded
// double; rounding that to float gives strtof's float unless the double lies exactly halfway
// between two floats. False, with `p` unchanged, for any other form and for that halfway case.
bool QuickFloat(const char*& p, const char* end, float& out)
{
    const char* s = p;
    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool point = false;
    for (; s < end; ++s) {
        if (*s >= '0' && *s <= '9') {
            if (++digits > MAX_QUICK_DIGITS) return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(*s - '0');
            fraction += point ? 1 : 0;
        } else if (*s == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0 || (s < end && !IsBlank(*s))) return false;
    if (mantissa > (uint64_t(1) << 53) || fraction > 22) return false;
    const double value = static_cast<double>(mantissa) / POWERS_OF_TEN[fraction];
    const float f = static_cast<float>(value);
    if (static_cast<double>(f) != value) {
        const float neighbour = std::nextafter(f, static_cast<double>(f) < value ? INFINITY : -INFINITY);
        if ((static_cast<double>(f) + static_cast<double>(neighbour)) / 2 == value) return false;
    }
    out = negative ? -f : f;
    p = s;
    return true;
}

// The quick twin of SscanfFloats for lines of plain decimal numbers; false when the line holds
// anything "%f" might read differently.
bool QuickFloats(const TextLine& line, size_t keyword, float* out, int count)
{
    const char* p = line.text + keyword;
    const char* end = line.text + line.length;
    // sscanf reads a C string: the line ends for it at a zero byte.
    if (const void* zero = std::memchr(p, 0, static_cast<size_t>(end - p))) end = static_cast<const char*>(zero);
    float v[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        while (p < end && IsBlank(*p)) ++p;
        if (p == end) break;
        if (!QuickFloat(p, end, v[i])) return false;
    }
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2];
    return true;
}

// Where the quick reading and sscanf's meet.
void ScanFloats(const TextLine& line, size_t keyword, float* out, int count)
{
    if (objQuickNumbers && QuickFloats(line, keyword, out, count)) return;
    SscanfFloats(line, keyword, out, count);
}

const int MAX_FACE_FIELDS = 9;
const int MAX_INDEX_DIGITS = 5;

// The numeric fields of a face line: digits separated by '/' or blanks; an empty field or one of
// more than five digits reads as 0. Signs, points and other characters are ignored.
struct FaceFields
{
    int count = 0;  // may exceed MAX_FACE_FIELDS; only the first nine values are kept
    int value[MAX_FACE_FIELDS] = {};
};

FaceFields SplitFaceFields(const TextLine& line)
{
    FaceFields f;
    int j = 0, digits = 0, pending = 0;
    for (size_t i = 1; i < line.length; ++i) {
        const char c = line.text[i];
        const bool last = i + 1 == line.length;
        if (c == ' ' && j == 0) {
            j = 1;
            continue;
        }
        const bool digit = c >= '0' && c <= '9';
        if (digit) {
            if (++digits <= MAX_INDEX_DIGITS) pending = pending * 10 + (c - '0');
            if (!last) continue;
        }
        if (c == '/' || c == ' ' || last) {
            const int v = digits >= 1 && digits <= MAX_INDEX_DIGITS ? pending : 0;
            if (f.count < MAX_FACE_FIELDS) f.value[f.count] = v;
            ++f.count;
            digits = pending = 0;
            ++j;
        }
    }
    return f;
}

// How a face's fields map to vertices: fields per vertex and which of them exist.
struct FaceForm
{
    int stride;    // fields per vertex
    bool hasTex;   // field 1 of each vertex
    bool hasNorm;  // field 2 of each vertex
};

// Three fields: positions only; six: p/t; nine: p/t/n or p//n. Four and eight fields (a quad
// without normals) and more than nine are polygons; any other count is malformed.
ObjStatus ClassifyFace(const FaceFields& f, FaceForm& form)
{
    switch (f.count) {
    case 3: form = {1, false, false}; return ObjStatus::Ok;
    case 6: form = {2, true, false}; return ObjStatus::Ok;
    case 9: form = {3, true, true}; return ObjStatus::Ok;
    case 4:
    case 8: return ObjStatus::NotTriangulated;
    default: return f.count > MAX_FACE_FIELDS ? ObjStatus::NotTriangulated : ObjStatus::MalformedFace;
    }
}

bool InTable(int index, int entries) { return index >= 1 && index <= entries; }

// How many lines of each kind the file holds, so that every table is allocated once.
struct LineCounts
{
    size_t positions = 0, texCoords = 0, normals = 0;
    int faces = 0;

    void Count(const TextLine& line)
    {
        if (Starts(line, 'v', ' ')) ++positions;
        else if (Starts(line, 'v', 't')) ++texCoords;
        else if (Starts(line, 'v', 'n')) ++normals;
        else if (IsFaceLine(line)) ++faces;
    }
};

class ObjParser
{
public:
    ObjParser(ObjMesh& mesh, const LineCounts& counts) : mesh(mesh)
    {
        positions.reserve(counts.positions * 3);
        texCoords.reserve(counts.texCoords * 2);
        normals.reserve(counts.normals * 3);
    }

    // Reads one line of the second pass; false when the file is refused at it.
    bool Read(const TextLine& line)
    {
        float v[3];
        if (Starts(line, 'v', ' ')) {
            ScanFloats(line, 1, v, 3);
            Put(positions, v, 3);
            mesh.box.Widen(v);
            ++mesh.positionCount;
        } else if (Starts(line, 'v', 't')) {
            ScanFloats(line, 2, v, 2);
            Put(texCoords, v, 2);
            ++mesh.texCoordCount;
        } else if (Starts(line, 'v', 'n')) {
            ScanFloats(line, 2, v, 3);
            CVector n(v[0], v[1], v[2]);
            Normalize(n);  // a zero vector stays zero
            const float unit[3] = {n.x, n.y, n.z};
            Put(normals, unit, 3);
            ++mesh.normalCount;
        } else if (IsFaceLine(line)) {
            mesh.status = ReadFace(line);
            if (mesh.status != ObjStatus::Ok) {
                mesh.badLine = line.number;
                return false;
            }
            ++mesh.faceCount;
        }
        return true;
    }

private:
    ObjMesh& mesh;
    std::vector<float> positions, texCoords, normals;

    ObjStatus ReadFace(const TextLine& line)
    {
        const FaceFields f = SplitFaceFields(line);
        FaceForm form;
        const ObjStatus shape = ClassifyFace(f, form);
        if (shape != ObjStatus::Ok) return shape;
        // The first vertex decides for all three whether texture coordinates and normals are taken.
        const bool takeTex = form.hasTex && f.value[1] > 0;
        const bool takeNorm = form.hasNorm && f.value[2] > 0;
        for (int i = 0; i < 3; ++i) {
            const int* v = &f.value[i * form.stride];
            if (!InTable(v[0], mesh.positionCount)) return ObjStatus::BadIndex;
            if (takeTex && !InTable(v[1], mesh.texCoordCount)) return ObjStatus::BadIndex;
            if (takeNorm && !InTable(v[2], mesh.normalCount)) return ObjStatus::BadIndex;
        }
        for (int i = 0; i < 3; ++i) {
            const int* v = &f.value[i * form.stride];
            Append(mesh.vertices, positions.data(), v[0], 3);
            Append(mesh.normals, takeNorm ? normals.data() : NONE, takeNorm ? v[2] : 1, 3);
            Append(mesh.texCoords, takeTex ? texCoords.data() : NONE, takeTex ? v[1] : 1, 2);
            ++mesh.vertexCount;
        }
        return ObjStatus::Ok;
    }

    // The zeros a vertex without a texture coordinate or normal gets.
    static constexpr float NONE[3] = {0, 0, 0};

    // Appends entry `index` (1-based) of a table of `width` floats per entry.
    static void Append(std::vector<float>& out, const float* table, int index, int width)
    {
        Put(out, table + static_cast<size_t>(index - 1) * width, width);
    }

    // Element by element into storage reserved beforehand: a range insert per entry cost more
    // than the copying.
    static void Put(std::vector<float>& out, const float* values, int count)
    {
        for (int i = 0; i < count; ++i) out.push_back(values[i]);
    }
};

}  // namespace

ObjMesh ReadObj(const ByteSpan& file)
{
    ObjMesh mesh;
    LineCounts counts;
    ForEachLine(file, [&](const TextLine& line) { counts.Count(line); });
    const int faceLines = counts.faces;
    if (faceLines >= OBJ_FACE_LIMIT) {
        mesh.status = ObjStatus::TooManyFaces;
        return mesh;
    }
    if (faceLines == 0) {
        mesh.status = ObjStatus::NoFaces;
        return mesh;
    }
    const size_t slots = static_cast<size_t>(faceLines) * 3;
    mesh.vertices.reserve(slots * 3);
    mesh.normals.reserve(slots * 3);
    mesh.texCoords.reserve(slots * 2);
    mesh.boxRead = true;

    ObjParser parser(mesh, counts);
    bool ok = true;
    ForEachLine(file, [&](const TextLine& line) { ok = ok && parser.Read(line); });
    if (!ok) {
        mesh.vertices.clear();
        mesh.normals.clear();
        mesh.texCoords.clear();
        mesh.vertexCount = 0;
        return mesh;
    }
    if (mesh.normalCount == 0) ComputeFlatNormals(mesh.vertices.data(), mesh.normals.data(), mesh.vertexCount);
    return mesh;
}

std::string ObjLoadMessage(const ObjMesh& mesh)
{
    std::ostringstream out;
    switch (mesh.status) {
    case ObjStatus::Ok:
        out << "..ok Tris:" << mesh.faceCount << ExtentsText(mesh.box) << "\nVert: " << mesh.positionCount << " Tex: " << mesh.texCoordCount << " Norm: " << mesh.normalCount;
        break;
    case ObjStatus::TooManyFaces: out << " FAIL: The model exceeds vertex limit"; break;
    case ObjStatus::NotTriangulated:
        out << " FAIL: This model is not triangulated. To triangulate, load it into Misfit 3D and save it as an obj file.";
        break;
    case ObjStatus::NoFaces: out << " FAIL: The model has no faces"; break;
    case ObjStatus::MalformedFace:
        out << " FAIL: Line " << mesh.badLine << " holds a face that is not of the form p, p/t, p/t/n or p//n";
        break;
    case ObjStatus::BadIndex:
        out << " FAIL: Line " << mesh.badLine << " refers to a position, texture coordinate or normal the file does not have";
        break;
    }
    return out.str();
}

void ComputeFlatNormals(const float* vertices, float* normals, int vertexCount)
{
    for (int t = 0; 3 * t + 2 < vertexCount; ++t) {
        const float* p0 = vertices + 9 * t;
        const float* p1 = p0 + 3;
        const float* p2 = p0 + 6;
        const float ax = p0[0] - p1[0], ay = p0[1] - p1[1], az = p0[2] - p1[2];
        const float bx = p0[0] - p2[0], by = p0[1] - p2[1], bz = p0[2] - p2[2];
        CVector n(ay * bz - by * az, bx * az - ax * bz, ax * by - bx * ay);
        Normalize(n);  // a degenerate triangle keeps the zero normal
        for (int k = 0; k < 3; ++k) {
            normals[9 * t + 3 * k] = n.x;
            normals[9 * t + 3 * k + 1] = n.y;
            normals[9 * t + 3 * k + 2] = n.z;
        }
    }
}
