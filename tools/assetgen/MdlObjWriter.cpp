/*
 * Turns a mesh into OBJ text and writes byte buffers to disk. EncodeObj walks the triangles once,
 * and its tables number each distinct statement as it first appears; vertices that no triangle
 * uses are left out.
 */
#include "MdlWriters.h"
#include <cstdio>
#include <map>

namespace {

// Numbered table of distinct statement texts ("v ...", "vt ...", "vn ..."), in first-use order.
class Table
{
public:
    int Index(const std::string& line)
    {
        auto found = index.find(line);
        if (found != index.end()) return found->second;
        lines.push_back(line);
        // OBJ counts from 1, so the size after the push is the new line's number.
        index.emplace(line, int(lines.size()));
        return int(lines.size());
    }
    void AppendTo(std::string& out) const
    {
        for (const std::string& line : lines) out += line + "\n";
    }

private:
    std::map<std::string, int> index;
    std::vector<std::string> lines;
};

std::string Format(const char* pattern, float a, float b, float c = 0)
{
    char buffer[96];
    // A pattern with two conversions ignores the extra argument c.
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

} // namespace

std::string EncodeObj(const Mesh& mesh, int skinWidth, int skinHeight, bool withNormals)
{
    Table positions, coords, normals;
    std::string faces;
    for (const auto& tri : mesh.tris) {
        std::string face = "f";
        for (int corner : tri) {
            const MeshVertex& v = mesh.verts[corner];
            const int p = positions.Index(Format("v %.6f %.6f %.6f", v.p.x, v.p.y, v.p.z));
            // OBJ's v runs upward while t runs down: t = 32 on a skin 128 high becomes 0.75.
            const int t = coords.Index(Format("vt %.6f %.6f", v.s / skinWidth, 1.0f - v.t / skinHeight));
            face += " " + std::to_string(p) + "/" + std::to_string(t);
            if (withNormals) {
                const Vec3 n = Normalized(v.n);
                face += "/" + std::to_string(normals.Index(Format("vn %.4f %.4f %.4f", n.x, n.y, n.z)));
            }
        }
        faces += face + "\n";
    }
    std::string out = "# made by assetgen\n";
    positions.AppendTo(out);
    coords.AppendTo(out);
    normals.AppendTo(out);
    return out + faces;
}

bool WriteFile(const std::string& path, const void* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors from flushing buffered data.
    return std::fclose(file) == 0 && ok;
}
