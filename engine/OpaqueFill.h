// A fill of full alpha blends to itself: blending and the alpha test would leave each of its
// pixels as it is and only cost the rasterizer (reading every pixel under it, testing each one).
// Such a fill goes without them.
#pragma once

class COpaqueFill
{
public:
    // Process-wide switch for every such fill. On by default.
    static bool enabled;

    // Turns blending and the alpha test off for the object's life when `opaque`, the switch is on
    // and both are on; they are back on when it goes.
    explicit COpaqueFill(bool opaque);
    ~COpaqueFill();
    COpaqueFill(const COpaqueFill&) = delete;
    COpaqueFill& operator=(const COpaqueFill&) = delete;

private:
    bool active;
};
