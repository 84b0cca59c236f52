// CModel drawing: the mesh through client arrays, otherwise the box, and the hit-box overlay.
#include "Model.h"
#include <GL/gl.h>
#include <algorithm>

// The caller must call glPopMatrix. OpenGL applies the last call to a vertex first: scale, turn
// about z, y, x, then move. The hit tests rely on EulerRotation giving this same turn, so the
// order may not change on one side only.
void CModel::PushTransform(float k) const
{
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(rotation.x, 1, 0, 0);
    glRotatef(rotation.y, 0, 1, 0);
    glRotatef(rotation.z, 0, 0, 1);
    glScalef(k, k, k);
}

// A mesh replaces the box entirely. The child is drawn after this model's matrix has been popped,
// so it stands at its own world position.
void CModel::Draw(CRenderer* renderer)
{
    if (vertexCount > 0 && !vertices.empty()) {
        DrawMesh();
    } else {
        glLineWidth(2);
        glColor4f(color.r, color.g, color.b, color.a);
        glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
        DrawBox(false);
        if (outlined) {
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glColor4f(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a);
            DrawBox(false);
        }
    }
    DrawHitBox(renderer);
    // Box outlines and the hit-box overlay leave line mode set; without this reset the child and
    // later drawing would inherit it.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (child) child->Draw(renderer);
}

void CModel::DrawOffScreen()
{
    if (child) child->DrawOffScreen();
}

void CModel::DrawHitBox(CRenderer* renderer)
{
    if (!renderer || !renderer->ShowBoxes()) return;
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(1, 0, 0);
    DrawBox(true);
}

void CModel::DrawMesh()
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Three components set alpha to 1, so color.a has no effect on a mesh.
    glColor3f(color.r, color.g, color.b);
    glBindTexture(GL_TEXTURE_2D, texture.GetId());
    PushTransform(scale);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glNormalPointer(GL_FLOAT, 0, normals.data());
    glDrawArrays(GL_TRIANGLES, 0, DrawableVertexCount());
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, 0);
}

int CModel::DrawableVertexCount() const
{
    // Never let the draw read past an array, whatever the fields were set to.
    size_t n = std::min({vertices.size() / 3, normals.size() / 3, texCoords.size() / 2});
    // Cast to size_t, a negative count would turn huge and the array limit would win; zeroing n
    // makes the result 0.
    if (vertexCount < 0) n = 0;
    return static_cast<int>(std::min(n, static_cast<size_t>(vertexCount)));
}

// The overlay uses the factor Contains tests with: scale 2 and hitScale 0.5 draw the hit box at 1
// and the visible box at 2. Colour and polygon mode come from the caller.
void CModel::DrawBox(bool hitBox)
{
    PushTransform(hitBox ? scale * hitScale : scale);
    const float x0 = minX, x1 = maxX, y0 = minY, y1 = maxY, z0 = minZ, z1 = maxZ;
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(x0, y0, z1); glVertex3f(x1, y0, z1); glVertex3f(x1, y1, z1); glVertex3f(x0, y1, z1);
    glNormal3f(0, 0, -1);
    glVertex3f(x0, y0, z0); glVertex3f(x1, y0, z0); glVertex3f(x1, y1, z0); glVertex3f(x0, y1, z0);
    glNormal3f(0, 1, 0);
    glVertex3f(x0, y1, z1); glVertex3f(x1, y1, z1); glVertex3f(x1, y1, z0); glVertex3f(x0, y1, z0);
    glNormal3f(0, -1, 0);
    glVertex3f(x0, y0, z1); glVertex3f(x1, y0, z1); glVertex3f(x1, y0, z0); glVertex3f(x0, y0, z0);
    glNormal3f(-1, 0, 0);
    glVertex3f(x0, y1, z1); glVertex3f(x0, y0, z1); glVertex3f(x0, y0, z0); glVertex3f(x0, y1, z0);
    glNormal3f(1, 0, 0);
    glVertex3f(x1, y1, z1); glVertex3f(x1, y0, z1); glVertex3f(x1, y0, z0); glVertex3f(x1, y1, z0);
    glEnd();
    glPopMatrix();
}

// Takes world coordinates, as no model transform is pushed.
void CModel::DrawPoint(float x, float y, float z)
{
    glPointSize(10);
    glColor3f(1, 1, 0);
    glBegin(GL_POINTS);
    glVertex3f(x, y, z);
    glEnd();
}
