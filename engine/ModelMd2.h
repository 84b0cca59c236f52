// The animated model: key frames read from an MD2 file, drawn by blending the two key frames
// around the base class's frame counter, with skin coordinates into the model's texture.
// Clones share the triangles, skin coordinates and key frames of the model they came from.
#pragma once
#include "KeyFrameBoxes.h"
#include "Md2Reader.h"
#include "Model.h"
#include "SharedArray.h"
#include <vector>

class CModelMd2 : public CModel
{
public:
    int frameCount;
    int frameVertexCount;
    int triangleCount;
    int skinCoordCount;
    int frameSize;
    CSharedArray<CMd2Triangle> triangles;
    CSharedArray<float> skinCoords;  // (s, t) pairs: texels after reading, 0..1 after the skin loaded
    CSharedArray<float> frames;      // x, y, z per vertex, key frame after key frame

    CModelMd2();
    ~CModelMd2() override;

    bool LoadModel(std::string modelFile, std::string textureFile) override;
    bool LoadGeometry(std::string modelFile) override;
    bool LoadTexture(std::string textureFile) override;
    void Draw(CRenderer* renderer) override;
    CModel* Clone() override;
    void ReleaseMesh() override;
    void DrawOffScreen() override;
    virtual void DrawInterpolated(CRenderer* renderer);

private:
    // Set while DrawOffScreen runs the draw's steps without GL calls.
    bool offScreen = false;
    // Each key frame's box, shared with the clones like the key frames themselves.
    CKeyFrameBoxes keyFrameBoxes;

    void ResetBox();
    void TakeMesh(Md2Mesh& mesh);
    // Draws key frame f0 blended into f1 by w and recomputes the box from both.
    void DrawFrames(CRenderer* renderer, int f0, int f1, float w);
    // The box a draw of key frames f0 and f1 gives: the first corner of every triangle in both.
    MeshBox FramesBox(int f0, int f1) const;
    // Draws every triangle of key frame a blended into b by w.
    void DrawBlended(const float* a, const float* b, float w) const;
};
