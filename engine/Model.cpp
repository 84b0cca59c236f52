#include "Model.h"
#include "Log.h"
#include "ObjReader.h"
#include <GL/gl.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>

static const double PI = 3.14159265359;

std::string ModelPath(const std::string& file)
{
    return "models/" + file;
}

CModel::CModel(float x, float y, float z, float sizeX, float sizeY, float sizeZ, const CColor& color)
    : CModel()
{
    this->color = color;
    position = CVector(x, y, z);
    SetSize(sizeX, sizeY, sizeZ);
}

CModel::CModel()
    : color(CColor::Blue()), outlineColor(CColor::Green()), loopAnimation(false), filled(true), outlined(false),
      minX(0), maxX(0), minY(0), maxY(0), minZ(0), maxZ(0), scale(1), hitScale(1), lastTime(0), status(0),
      health(100), deleted(false), deleteTimer(0), travelling(false), distanceLeft(0), child(nullptr),
      direction(1, 0, 0), speed(0), vertexCount(0), startFrame(1), endFrame(1), frame(1), frameRate(0)
{
}

CModel::CModel(const CModel& other) : CModel()
{
    *this = other;
}

CModel& CModel::operator=(const CModel& o)
{
    if (this == &o) return *this;
    color = o.color;
    outlineColor = o.outlineColor;
    BorrowTexture(o.texture);
    loopAnimation = o.loopAnimation;
    filled = o.filled;
    outlined = o.outlined;
    position = o.position;
    minX = o.minX; maxX = o.maxX; minY = o.minY; maxY = o.maxY; minZ = o.minZ; maxZ = o.maxZ;
    scale = o.scale;
    hitScale = o.hitScale;
    lastTime = o.lastTime;
    status = o.status;
    health = o.health;
    deleted = o.deleted;
    deleteTimer = o.deleteTimer;
    travelling = o.travelling;
    distanceLeft = o.distanceLeft;
    TakeChildOf(o);
    direction = o.direction;
    speed = o.speed;
    rotation = o.rotation;
    omega = o.omega;
    vertices = o.vertices;
    normals = o.normals;
    texCoords = o.texCoords;
    vertexCount = o.vertexCount;
    startFrame = o.startFrame;
    endFrame = o.endFrame;
    frame = o.frame;
    frameRate = o.frameRate;
    return *this;
}

void CModel::BorrowTexture(const CTexture& source)
{
    // The same name already: keep whoever owns it.
    if (texture.GetId() == source.GetId()) return;
    { CTexture previous(texture); }  // releases the name this model owned, if it owned one
    texture = source;
    if (source.GetId() != 0)
        texture.SetId(source.GetId());
    else
        texture.shared = false;
}

// A child the source owns would die with the source: the copy gets a clone of its own.
// An attached child, owned elsewhere, is shared.
void CModel::TakeChildOf(const CModel& o)
{
    CModel* previous = ownedChild;
    ownedChild = nullptr;
    child = o.child;
    if (o.child && o.child == o.ownedChild) {
        child = o.child->Clone();
        ownedChild = child;
    }
    // The source may borrow the very child this model owned: keep owning it then.
    if (previous == child)
        ownedChild = previous;
    else
        delete previous;
}

CModel::~CModel()
{
    delete ownedChild;
}

void CModel::ReservedHook(int) {}

int CModel::ReservedQuery() { return 0; }

bool CModel::LoadModel(std::string modelFile, std::string textureFile)
{
    if (!LoadGeometry(modelFile)) return false;
    LoadTexture(textureFile);
    return true;
}

bool CModel::LoadGeometry(std::string modelFile)
{
    ReleaseMesh();
    const std::string path = ModelPath(modelFile);
    LogText("loading... " + path);
    std::vector<uint8_t> bytes;
    switch (ReadWholeFile(path, bytes, MAX_MODEL_FILE_BYTES)) {
    case FileRead::Ok: break;
    case FileRead::CannotOpen:
        LogLine("FAIL: " + path + " can not be opened" + FailureReason(OpenFailureReason(errno)));
        return false;
    case FileRead::TooLarge: LogLine(" FAIL: The file is larger than 64 MB"); return false;
    }
    ObjMesh mesh = ReadObj(ByteSpan{bytes.data(), bytes.size()});
    LogLine(ObjLoadMessage(mesh));
    if (mesh.boxRead) SetBox(mesh.box);
    if (mesh.status != ObjStatus::Ok) return false;
    vertices = std::move(mesh.vertices);
    normals = std::move(mesh.normals);
    texCoords = std::move(mesh.texCoords);
    vertexCount = mesh.vertexCount;
    position.y = (maxY - minY) / 2;
    color = CColor::LightGrey();
    return true;
}

bool CModel::LoadTexture(std::string textureFile)
{
    const bool loaded = texture.Load(ModelPath(textureFile), 1);
    color.SetRGBA(1, 1, 1, 1);
    return loaded;
}

void CModel::ReleaseMesh()
{
    std::vector<float>().swap(vertices);
    std::vector<float>().swap(normals);
    std::vector<float>().swap(texCoords);
    vertexCount = 0;
}

void CModel::ComputeFlatNormals()
{
    normals.resize(vertices.size());
    ::ComputeFlatNormals(vertices.data(), normals.data(), static_cast<int>(vertices.size() / 3));
}

void CModel::SetBox(const MeshBox& box)
{
    minX = box.minX; maxX = box.maxX;
    minY = box.minY; maxY = box.maxY;
    minZ = box.minZ; maxZ = box.maxZ;
}

MeshBox CModel::GetBox() const
{
    MeshBox box;
    box.minX = minX; box.maxX = maxX;
    box.minY = minY; box.maxY = maxY;
    box.minZ = minZ; box.maxZ = maxZ;
    return box;
}

void CModel::SetSize(float sizeX, float sizeY, float sizeZ)
{
    minX = -sizeX / 2; maxX = sizeX / 2;
    minY = -sizeY / 2; maxY = sizeY / 2;
    minZ = -sizeZ / 2; maxZ = sizeZ / 2;
    scale = 1;
}

void CModel::SetToFloor(float floorY)
{
    position.y = floorY + 1 + (maxY - minY) * scale / 2;
}

void CModel::SetDirection(float angle)
{
    const double a = angle * PI / 180.0;
    SetDirection(CVector(static_cast<float>(std::cos(a)), 0, static_cast<float>(-std::sin(a))));
}

void CModel::SetDirection(float x, float y, float z)
{
    SetDirection(CVector(x, y, z));
}

void CModel::SetDirection(CVector v)
{
    direction = v.Normalized();
}

float CModel::GetDirection() const
{
    return static_cast<float>(std::atan2(-direction.z, direction.x) * 180.0 / PI);
}

void CModel::SetVelocity(float vx, float vy, float vz)
{
    SetVelocity(CVector(vx, vy, vz));
}

void CModel::SetVelocity(CVector v)
{
    speed = v.Length();
    direction = v.Normalized();
}

void CModel::Move(float distance)
{
    position += direction * distance;
}

void CModel::Advance(float distance)
{
    const double a = rotation.y * PI / 180.0;
    position.x += static_cast<float>(distance * std::cos(a));
    position.z -= static_cast<float>(distance * std::sin(a));
}

void CModel::FaceTo(float x, float z)
{
    const float angle = static_cast<float>(std::atan2(position.z - z, x - position.x) * 180.0 / PI);
    SetDirection(angle);
    SetRotation(angle);
}

void CModel::MoveTo(float x, float z, float v)
{
    distanceLeft = Distance(position, CVector(x, position.y, z));
    FaceTo(x, z);
    speed = v;
    travelling = true;
}

void CModel::Stop()
{
    travelling = false;
    distanceLeft = 0;
    speed = 0;
}

void CModel::Rotate(float ax, float ay, float az)
{
    rotation += CVector(ax, ay, az);
}

void CModel::SetColor(const CColor& c)
{
    color = c;
    outlined = false;
}

void CModel::SetColor(const CColor& fill, const CColor& outline)
{
    color = fill;
    outlineColor = outline;
    outlined = true;
}

void CModel::SetAlpha(int percent)
{
    color.a = percent / 100.0f;
}

void CModel::SetAnimation(int first, int last, float rate, bool loop)
{
    // Already running inside the range: keep going, so the game may ask every tick.
    if (frame > first && frame < last + 1 && frameRate != 0) return;
    startFrame = first;
    endFrame = last;
    frameRate = rate;
    loopAnimation = loop;
    frame = static_cast<float>(first);
}

void CModel::SetFrame(int n)
{
    frame = static_cast<float>(n);
    frameRate = 0;
    startFrame = endFrame = n;
}

// Milliseconds between two update times; an earlier time counts as no time.
static int Elapsed(int from, int to)
{
    const int64_t dt = int64_t(to) - from;
    return dt < 0 ? 0 : dt > INT_MAX ? INT_MAX : static_cast<int>(dt);
}

void CModel::Update(int time)
{
    if (lastTime == 0) {
        lastTime = time;
        return;
    }
    if (child) SyncChild();
    const int dt = Elapsed(lastTime, time);
    if (deleteTimer > 0) deleteTimer -= dt;

    const float seconds = static_cast<float>(dt);
    const CVector step(speed * direction.x * seconds / 1000, speed * direction.y * seconds / 1000,
                       speed * direction.z * seconds / 1000);
    position += step;
    if (travelling) {
        distanceLeft -= step.Length();
        if (distanceLeft <= 0) Stop();
    }
    Rotate(omega.x * seconds / 1000, omega.y * seconds / 1000, omega.z * seconds / 1000);
    AdvanceFrame(dt);

    lastTime = time;
    if (child) child->Update(time);
}

void CModel::AdvanceFrame(int dt)
{
    if (!(frameRate > 0)) return;
    // Single precision in exactly this order: looping ranges then land on their last frame.
    float delta = static_cast<float>(dt);
    delta = delta * frameRate;
    delta = delta / 1000.0f;
    frame = frame + delta;
    if (frame >= static_cast<float>(endFrame + 1)) {
        if (loopAnimation)
            frame = static_cast<float>(startFrame);
        else
            SetFrame(endFrame);
    }
}

void CModel::SyncChild()
{
    child->position = position;
    child->SetDirection(direction);
    child->speed = speed;
    child->rotation = rotation;
    child->omega = omega;
    child->frame = frame;
    child->startFrame = startFrame;
    child->endFrame = endFrame;
    child->frameRate = frameRate;
    child->loopAnimation = loopAnimation;
}

void CModel::CopyBoxTo(CModel* clone) const
{
    clone->minX = minX; clone->maxX = maxX;
    clone->minY = minY; clone->maxY = maxY;
    clone->minZ = minZ; clone->maxZ = maxZ;
    clone->scale = scale;
    clone->hitScale = hitScale;
    clone->texture.SetId(texture.GetId());
}

void CModel::CloneChildInto(CModel* clone) const
{
    if (!child) return;
    clone->child = child->Clone();
    clone->ownedChild = clone->child;
}

CModel* CModel::Clone()
{
    CModel* clone = new CModel;
    CopyBoxTo(clone);
    clone->color = color;
    clone->outlineColor = outlineColor;
    clone->filled = filled;
    clone->outlined = outlined;
    clone->position = position;
    CloneChildInto(clone);
    if (vertexCount > 0) {
        clone->vertexCount = vertexCount;
        clone->vertices = vertices;
        clone->normals = normals;
        clone->texCoords = texCoords;
    }
    return clone;
}

float CModel::Distance(const CVector& a, const CVector& b)
{
    return (a - b).Length();
}
