#include "Floor.h"
#include "OpaqueFill.h"
#include <GL/gl.h>
#include <cmath>

CFloor::CFloor() : width(0), depth(0), x(0), y(0), z(0), texture(), color(), tiled(false)
{
    color.SetRGBA(0, 0.5f, 0, 1);
}

bool CFloor::LoadTexture(const std::string& filename)
{
    const bool loaded = texture.Load(PicturePath(filename), 1);
    color = CColor::White();
    return loaded;
}

void CFloor::ShowTexture(const CTexture& picture)
{
    texture.Borrow(picture);
    color = CColor::White();
}

void CFloor::SetSize(float w, float d)
{
    width = w;
    depth = d;
}

void CFloor::SetPosition(float px, float pz)
{
    x = px;
    z = pz;
}

void CFloor::Draw(CRenderer*, bool showGrid)
{
    Draw(x, y, z, showGrid);
}

// The centre's y is applied twice, by the translation and in the vertices.
void CFloor::Draw(float px, float py, float pz, bool showGrid)
{
    DrawSurface(px, py, pz);
    if (!showGrid) return;
    glColor3f(0.7f, 0.7f, 0.7f);
    glLineWidth(1);
    glPushMatrix();
    glTranslatef(px, py + 3, pz);
    DrawGrid(py);
    glPopMatrix();
}

// The grid's smoothed lines still blend: only the surface goes without.
void CFloor::DrawSurface(float px, float py, float pz) const
{
    const COpaqueFill fill(Opaque());
    glPushMatrix();
    glTranslatef(px, py - 2, pz);
    if (texture.GetId() != 0) {
        float su = 1, sv = 1;
        if (tiled) {
            su = width / texture.GetWidth();
            sv = depth / texture.GetHeight();
        }
        glColor4f(1, 1, 1, 1);
        glBindTexture(GL_TEXTURE_2D, texture.GetId());
        DrawQuad(py, su, sv, true);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glColor3f(color.r, color.g, color.b);
        DrawQuad(py, 1, 1, false);
    }
    glPopMatrix();
}

bool CFloor::Opaque() const
{
    return texture.GetId() == 0 || texture.IsOpaque();
}

void CFloor::DrawQuad(float height, float su, float sv, bool textured) const
{
    const float corners[4][2] = {{-width / 2, -depth / 2}, {width / 2, -depth / 2}, {width / 2, depth / 2},
                                 {-width / 2, depth / 2}};
    const float uv[4][2] = {{0, sv}, {su, sv}, {su, 0}, {0, 0}};
    glNormal3f(0, 0, 0);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        if (textured) glTexCoord2f(uv[i][0], uv[i][1]);
        glVertex3f(corners[i][0], height, corners[i][1]);
    }
    glEnd();
}

int GridLineCount(float extent)
{
    int count = 0;
    if (!std::isfinite(extent)) return 0;
    while (count < MAX_GRID_LINES && -extent / 2 + count * GRID_STEP <= extent / 2) ++count;
    return count;
}

// Counted with an integer so that a huge or broken extent cannot keep the loop from ending.
void CFloor::DrawGrid(float height) const
{
    glNormal3f(0, 0, 0);
    glBegin(GL_LINES);
    for (int i = 0, n = GridLineCount(width); i < n; ++i) {
        const float d = -width / 2 + i * GRID_STEP;
        glVertex3f(d, height, -depth / 2);
        glVertex3f(d, height, depth / 2);
    }
    for (int i = 0, n = GridLineCount(depth); i < n; ++i) {
        const float d = -depth / 2 + i * GRID_STEP;
        glVertex3f(-width / 2, height, d);
        glVertex3f(width / 2, height, d);
    }
    glEnd();
}
