// The scene light: one OpenGL light, its colours and position.
#pragma once

class CLight
{
public:
    float ambient[4];
    float diffuse[4];
    // w = 0 makes it a directional light shining from that direction.
    float position[4];
    // 0, 1 or 2 for GL_LIGHT0..GL_LIGHT2; any other index makes Apply do nothing.
    int index;

    CLight();

    // Sends the light to OpenGL; the position is transformed by the current model-view matrix,
    // so it is called after the camera is set up, every frame.
    void Apply();
    // Switches lighting on (normalised normals, colour material) and applies the light.
    void Enable();
    // Change the fields only; OpenGL sees them at the next Apply.
    void SetAmbient(float r, float g, float b);
    void SetDiffuse(float r, float g, float b);
};
