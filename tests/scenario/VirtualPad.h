// A pad of SDL 2's own in this process (a virtual joystick of the game controller type), attached
// and driven by a test through the SDL 2 library the game's pads read, the way XInput drives the
// keyboard and the mouse. The game sees it as it would a real pad plugged in.
#pragma once
#include "PadButtons.h"
#include <cstdint>
#include <memory>
#include <string>

class VirtualPad
{
public:
    // Attached at once; false from Attached() where this machine's SDL 2 has no virtual joysticks.
    // Without `mapped` it is a joystick SDL 2 knows no pad layout for. SDL 2 tells the pad's type
    // (a Switch Pro's, say) from its USB `vendor` and `product`.
    explicit VirtualPad(std::string name = "Test Pad", bool mapped = true, uint16_t vendor = 0, uint16_t product = 0);
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const;
    void Attach();
    void Detach();
    // Sticks from -1 to 1 (y grows downwards), triggers from 0 to 1; seen by the game's next pass.
    void SetAxis(PadAxis axis, float value);
    void SetButton(PadButton button, bool down);
    // Every stick and trigger at rest, every button up.
    void Release();
    // How many pulses the game asked the pad for.
    int Rumbles() const;

    struct Sdl2;

private:
    std::string name;
    bool mapped;
    uint16_t vendor, product;
    std::unique_ptr<Sdl2> sdl;
};
