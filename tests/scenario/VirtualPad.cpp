// SDL 2's header for its types only; the functions come from the library the game's pads use.
#include "VirtualPad.h"
#include "Pads.h"
#include <SDL2/SDL.h>
#include <stdexcept>

struct VirtualPad::Sdl2
{
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_JoystickAttachVirtualEx) AttachVirtualEx = nullptr;
    decltype(&SDL_JoystickDetachVirtual) DetachVirtual = nullptr;
    decltype(&SDL_JoystickOpen) Open = nullptr;
    decltype(&SDL_JoystickClose) Close = nullptr;
    decltype(&SDL_JoystickInstanceID) InstanceID = nullptr;
    decltype(&SDL_JoystickGetDeviceInstanceID) DeviceInstanceID = nullptr;
    decltype(&SDL_NumJoysticks) NumJoysticks = nullptr;
    decltype(&SDL_JoystickSetVirtualAxis) SetVirtualAxis = nullptr;
    decltype(&SDL_JoystickSetVirtualButton) SetVirtualButton = nullptr;
    SDL_Joystick* joystick = nullptr;
    int rumbles = 0;
};

namespace
{
template <typename Function> void Resolve(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(Sdl2Function(name));
    if (!function) throw std::runtime_error(std::string("SDL 2 has no ") + name);
}

int CountRumble(void* userdata, Uint16 low, Uint16 high)
{
    if (low || high) static_cast<VirtualPad::Sdl2*>(userdata)->rumbles++;
    return 0;
}
} // namespace

VirtualPad::VirtualPad(std::string padName, bool withMapping, uint16_t vendorId, uint16_t productId)
    : name(std::move(padName)), mapped(withMapping), vendor(vendorId), product(productId), sdl(std::make_unique<Sdl2>())
{
    Sdl2& s = *sdl;
    Resolve(s.InitSubSystem, "SDL_InitSubSystem");
    Resolve(s.QuitSubSystem, "SDL_QuitSubSystem");
    Resolve(s.AttachVirtualEx, "SDL_JoystickAttachVirtualEx");
    Resolve(s.DetachVirtual, "SDL_JoystickDetachVirtual");
    Resolve(s.Open, "SDL_JoystickOpen");
    Resolve(s.Close, "SDL_JoystickClose");
    Resolve(s.InstanceID, "SDL_JoystickInstanceID");
    Resolve(s.DeviceInstanceID, "SDL_JoystickGetDeviceInstanceID");
    Resolve(s.NumJoysticks, "SDL_NumJoysticks");
    Resolve(s.SetVirtualAxis, "SDL_JoystickSetVirtualAxis");
    Resolve(s.SetVirtualButton, "SDL_JoystickSetVirtualButton");
    if (s.InitSubSystem(SDL_INIT_JOYSTICK) != 0) throw std::runtime_error("SDL 2's joysticks do not start");
    Attach();
}

VirtualPad::~VirtualPad()
{
    Detach();
    sdl->QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool VirtualPad::Attached() const
{
    return sdl->joystick != nullptr;
}

void VirtualPad::Attach()
{
    if (Attached()) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = mapped ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = mapped ? (1u << SDL_CONTROLLER_BUTTON_MAX) - 1 : 0;
    desc.axis_mask = mapped ? (1u << SDL_CONTROLLER_AXIS_MAX) - 1 : 0;
    desc.name = name.c_str();
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.userdata = sdl.get();
    desc.Rumble = CountRumble;
    const int device = sdl->AttachVirtualEx(&desc);
    if (device < 0) return;
    sdl->joystick = sdl->Open(device);
    Release();
}

void VirtualPad::Detach()
{
    if (!Attached()) return;
    const SDL_JoystickID id = sdl->InstanceID(sdl->joystick);
    for (int i = 0; i < sdl->NumJoysticks(); i++)
        if (sdl->DeviceInstanceID(i) == id) sdl->DetachVirtual(i);
    sdl->Close(sdl->joystick);
    sdl->joystick = nullptr;
}

void VirtualPad::SetAxis(PadAxis axis, float value)
{
    if (!Attached()) return;
    // A trigger's axis runs from its lowest raw value at rest to its highest pulled.
    const bool trigger = axis == PAD_AXIS_LEFT_TRIGGER || axis == PAD_AXIS_RIGHT_TRIGGER;
    const float raw = trigger ? -32768 + value * 65535 : value * 32767;
    sdl->SetVirtualAxis(sdl->joystick, axis, static_cast<Sint16>(raw));
}

void VirtualPad::SetButton(PadButton button, bool down)
{
    if (Attached()) sdl->SetVirtualButton(sdl->joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::Release()
{
    for (int a = 0; a < PAD_AXIS_COUNT; a++) SetAxis(static_cast<PadAxis>(a), 0);
    for (int b = 0; b < PAD_BUTTON_COUNT; b++) SetButton(static_cast<PadButton>(b), false);
}

int VirtualPad::Rumbles() const
{
    return sdl->rumbles;
}
