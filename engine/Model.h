// The engine's 3D object: a transform, a simple mover (direction, speed, spin and MoveTo
// journeys), a local box that is both its default drawing and its hit volume, an optional
// triangle mesh with a skin, game-owned health and status, a removal mark, the frame counter
// of a key-frame animation and an optional attached child that follows it.
// Angles are degrees about y; angle a points along (cos a, 0, -sin a), as glRotatef turns +x.
#pragma once
#include "Color.h"
#include "MeshBox.h"
#include "Renderer.h"
#include "RotationMatrix.h"
#include "Texture.h"
#include "TickPose.h"
#include "Vector.h"
#include <cstdint>
#include <string>
#include <vector>

// Model files above this size are refused unread (the largest real ones are a few megabytes).
constexpr uint64_t MAX_MODEL_FILE_BYTES = uint64_t(64) << 20;

// The path of the model file or skin `file` in the models folder ("models/").
std::string ModelPath(const std::string& file);

class CModel
{
public:
    CColor color;
    CColor outlineColor;
    CTexture texture;
    bool loopAnimation;
    bool filled;
    bool outlined;
    CVector position;
    float minX, maxX, minY, maxY, minZ, maxZ;
    float scale;
    float hitScale;
    int lastTime;
    int status;
    int health;
    bool deleted;
    int deleteTimer;
    bool travelling;
    float distanceLeft;
    CModel* child;
    CVector direction;
    float speed;
    CVector rotation;
    CVector omega;
    std::vector<float> vertices;   // 3 floats per vertex, 3 vertices per triangle
    std::vector<float> normals;    // 3 floats per vertex
    std::vector<float> texCoords;  // 2 floats per vertex
    int vertexCount;
    int startFrame;
    int endFrame;
    float frame;
    float frameRate;
    // Where the model stood before the last tick, for the frames drawn between ticks; copies start
    // without one (see TickPoses.h).
    TickPose tickPose;

    // A box model of the given size centred on (x, y, z).
    CModel(float x, float y, float z, float sizeX, float sizeY, float sizeZ, const CColor& color);
    // An empty model at the origin with a zero box.
    CModel();
    // Copies share the source's texture by name and never delete it. A child the source owns
    // (from Clone) is cloned for the copy, which owns that clone; an attached child is shared.
    CModel(const CModel& other);
    CModel& operator=(const CModel& other);

    virtual ~CModel();
    virtual bool HitTest(CModel* other);
    virtual void ReservedHook(int value);
    virtual bool LoadModel(std::string modelFile, std::string textureFile);
    virtual bool LoadGeometry(std::string modelFile);
    // True when the picture loaded.
    virtual bool LoadTexture(std::string textureFile);
    virtual void Draw(CRenderer* renderer);
    virtual int ReservedQuery();
    virtual CModel* Clone();
    virtual void ReleaseMesh();
    // Everything a draw does apart from the drawing, for a model the camera cannot see: an
    // animated model's box still follows its key frames.
    virtual void DrawOffScreen();

    // Position, size and scale.
    void SetPosition(float x, float y, float z) { position = CVector(x, y, z); }
    void SetPosition(float x, float z) { position.x = x; position.z = z; }
    void SetPosition(CVector p) { position = p; }
    void SetY(float y) { position.y = y; }
    CVector GetPosition() const { return position; }
    float GetX() const { return position.x; }
    float GetY() const { return position.y; }
    float GetZ() const { return position.z; }
    void SetSize(float sizeX, float sizeY, float sizeZ);
    // The local box as a whole (unscaled).
    void SetBox(const MeshBox& box);
    MeshBox GetBox() const;
    void SetScale(float s) { scale = s; }
    void SetToFloor(float floorY);
    float GetMinX() const { return position.x + scale * minX; }
    float GetMaxX() const { return position.x + scale * maxX; }
    float GetMinZ() const { return position.z + scale * minZ; }
    float GetMaxZ() const { return position.z + scale * maxZ; }

    // Motion and orientation.
    void SetSpeed(float v) { speed = v; }
    float GetSpeed() const { return speed; }
    void SetDirection(float angle);
    void SetDirection(float x, float y, float z);
    void SetDirection(CVector v);
    float GetDirection() const;
    CVector GetDirectionVector() const { return direction; }
    void SetVelocity(float vx, float vy, float vz);
    void SetVelocity(CVector v);
    float GetXVelocity() const { return speed * direction.x; }
    float GetYVelocity() const { return speed * direction.y; }
    float GetZVelocity() const { return speed * direction.z; }
    void Move(float distance);
    void Advance(float distance);
    void FaceTo(float x, float z);
    void MoveTo(float x, float z, float speed);
    void Stop();
    void SetRotation(float angle) { rotation.y = angle; }
    float GetRotation() const { return rotation.y; }
    void Rotate(float angle) { rotation.y += angle; }
    void Rotate(float ax, float ay, float az);
    void SetOmega(float ox, float oy, float oz) { omega = CVector(ox, oy, oz); }
    void SetOmega(float oy) { omega.y = oy; }

    // Appearance and game state.
    void SetColor(const CColor& c);
    void SetColor(const CColor& fill, const CColor& outline);
    void SetAlpha(int percent);
    void SetHealth(int h) { health = h; }
    int GetHealth() const { return health; }
    void SetStatus(int s) { status = s; }
    int GetStatus() const { return status; }
    void Delete() { deleted = true; deleteTimer = 0; }
    void Delete(int delay) { deleted = true; deleteTimer = delay; }
    bool IsDeleted() const { return deleted && deleteTimer < 1; }
    // Replaces any previous child without deleting it; the child is not owned.
    void AttachModel(CModel* c) { child = c; }

    // Animation state (key frames counted from 0).
    void SetAnimation(int first, int last, float rate, bool loop);
    void SetFrame(int n);
    bool AnimationFinished() const { return static_cast<float>(endFrame) == frame; }

    // Per tick and per frame.
    void Update(int time);
    void SyncChild();
    void DrawBox(bool hitBox);
    void DrawPoint(float x, float y, float z);

    // Mesh support: the face normal of every triangle of the mesh.
    void ComputeFlatNormals();

    // Collision: the local box scaled by scale * hitScale, turned by rotation, at position.
    static float Distance(const CVector& a, const CVector& b);
    float GetRadius() const;
    void ApplyRotation(CVector& p) const;
    CVector RotatedPoint(CVector p) const;
    bool HitTest(CVector p) const;
    bool HitTest(CVector p, float radius) const;
    bool HitTestFront(CModel* other);
    bool HitTestBack(CModel* other);
    bool HitTestRight(CModel* other);
    bool HitTestLeft(CModel* other);

protected:
    // Copies the box, scale, hit factor and texture name (shared, never owned) into a fresh clone.
    void CopyBoxTo(CModel* clone) const;
    // The clone's child: a clone of ours, owned by the clone.
    void CloneChildInto(CModel* clone) const;
    // glTranslate, glRotate about x, y, z and a uniform glScale by k, inside a glPushMatrix.
    void PushTransform(float k) const;
    void DrawHitBox(CRenderer* renderer);
    bool SphereReject(const CModel* other) const;
    // Whether any of `local` (box coordinates, scaled and turned with this model) lies in `other`.
    bool PointsInside(const CModel* other, const CVector* local, int count) const;

private:
    // A child this model made in Clone(); deleted with the model.
    CModel* ownedChild = nullptr;
    // The matrix of `rotation` as it was when last asked for: walls never turn, yet every hit test
    // needed both models' matrices, six sines and cosines a test.
    mutable bool turnKnown = false;
    mutable CVector turnedBy;
    mutable CRotation turn{};

    void BorrowTexture(const CTexture& source);
    void TakeChildOf(const CModel& source);
    void AdvanceFrame(int dt);
    void DrawMesh();
    int DrawableVertexCount() const;
    // EulerRotation(rotation), made again only when `rotation` changed.
    const CRotation& Turn() const;
    CVector Turned(const CRotation& r, const CVector& p) const;
    bool Contains(const CRotation& r, const CVector& p) const;
    bool CornersInside(const CModel* other) const;
    bool XFaceInside(const CModel* other, float x) const;
    bool ZFaceInside(const CModel* other, float z) const;
};
