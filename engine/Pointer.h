// Hiding the mouse pointer while the game draws its own crosshair. The SDL 1.2 layer over SDL 2
// treats a pointer hidden with SDL_ShowCursor(0) in a grabbed window (and full screen always
// grabs) as SDL 1.2 did: the motion becomes relative and the reported position a sum of motions,
// which stops following the real pointer. A blank pointer hides it just as well and leaves the
// position absolute, so the soldier keeps facing the pointer in every mode.
#pragma once

void HidePointer();
void ShowPointer();
// Whether the blank pointer is the one shown.
bool PointerHidden();
// Before SDL's video stops: the blank pointer goes with it.
void ReleasePointer();
// After SDL's video stopped without ReleasePointer: the pointers of the old video are forgotten.
void ForgetPointer();
