// The 3D scene: a camera above and behind the avatar that follows it without turning,
// then every visible object in a fixed order. The sight probes and templates are never drawn.
#include "MyGame.h"
#include <GL/gl.h>

void CMyGame::OnRender3D(CRenderer* renderer)
{
    glTranslatef(0, -50, 400);
    glRotatef(70, 1, 0, 0);
    glScalef(1, 1, 1);
    glRotatef(90, 0, 1, 0);
    glTranslatef(-soldier.GetX(), 0, -soldier.GetZ());
    SaveModelView();
    light.Apply();

    floor.Draw(renderer, false);
    levelExit.Draw(renderer);
    walls.Draw(renderer);
    soldier.Draw(renderer);
    playerWeapons.Draw(renderer);
    imps.Draw(renderer);
    fireballs.Draw(renderer);
    shots.Draw(renderer);
    blueDoor.Draw(renderer);
    yellowDoor.Draw(renderer);
    redDoor.Draw(renderer);
    forceField.Draw(renderer);
    triggerBoxes.Draw(renderer);
    sawBlades.Draw(renderer);
    keys.Draw(renderer);
    ammoPickups.Draw(renderer);
    medikits.Draw(renderer);
    headPoles.Draw(renderer);
    twitchers.Draw(renderer);
}
