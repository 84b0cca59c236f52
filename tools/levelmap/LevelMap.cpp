#include "LevelMap.h"
#include "Motion.h"
#include "Reachability.h"
#include "PixelFont.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 12;
constexpr int kLegendWidth = 250;

const Rgb kBackground = {34, 34, 38};
const Rgb kFloor = {196, 186, 160};
const Rgb kUnreached = {120, 114, 100};
const Rgb kWallFill = {24, 24, 24};
const Rgb kWallOutline = {220, 40, 40};
const Rgb kText = {235, 235, 235};
const Rgb kDoorColors[DOOR_COUNT] = {{40, 90, 255}, {250, 220, 30}, {235, 40, 40}};
const Rgb kWhite = {255, 255, 255};
const Rgb kBlack = {0, 0, 0};

enum Symbol
{
    SYM_IMP, SYM_BULLETS, SYM_SHELLS, SYM_MEDIKIT, SYM_SHOTGUN, SYM_HEADPOLE, SYM_TWITCHER, SYM_SAW,
    SYM_EXIT, SYM_START, SYM_TELEPORT_TARGET, SYM_SPAWNED_IMP, SYM_KEY_ROW, SYM_KEY_BLUE, SYM_KEY_YELLOW, SYM_KEY_RED,
};

const Rgb kKeyRow = {150, 150, 150};

void Diamond(Canvas& c, float x, float y, Rgb color)
{
    c.FillPolygon({x, x + 6, x, x - 6}, {y - 7, y, y + 7, y}, color);
    c.Line(x, y - 7, x + 6, y, kBlack); c.Line(x + 6, y, x, y + 7, kBlack);
    c.Line(x, y + 7, x - 6, y, kBlack); c.Line(x - 6, y, x, y - 7, kBlack);
}

using MapView = MapProjection;

void FillBox(Canvas& c, const MapView& v, const GroundBox& box, Rgb color, float alpha = 1.0f)
{
    std::vector<float> xs, ys;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& k : corners) {
        float x, z;
        BoxPoint(box, k[0] * box.halfX, k[1] * box.halfZ, x, z);
        xs.push_back(v.X(x));
        ys.push_back(v.Y(z));
    }
    c.FillPolygon(xs, ys, color, alpha);
}

void OutlineBox(Canvas& c, const MapView& v, const GroundBox& box, Rgb color, int thickness = 1)
{
    const float corners[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 4; i++) {
        float x0, z0, x1, z1;
        BoxPoint(box, corners[i][0] * box.halfX, corners[i][1] * box.halfZ, x0, z0);
        BoxPoint(box, corners[i + 1][0] * box.halfX, corners[i + 1][1] * box.halfZ, x1, z1);
        c.Line(v.X(x0), v.Y(z0), v.X(x1), v.Y(z1), color, thickness);
    }
}

void Arrow(Canvas& c, float x, float y, float angleDegrees, float length, Rgb color)
{
    // Screen y grows with z, so the engine's direction (cos a, -sin a) on the ground is the same on screen.
    const float a = angleDegrees * 3.14159265f / 180.0f;
    const float dx = std::cos(a), dy = -std::sin(a);
    const float tx = x + dx * length, ty = y + dy * length;
    c.Line(x, y, tx, ty, color, 2);
    for (float side : {0.5f, -0.5f}) {
        // Two barbs turned half a radian either way from the backward direction.
        const float bx = -dx * std::cos(side) + dy * std::sin(side), by = -dy * std::cos(side) - dx * std::sin(side);
        c.Line(tx, ty, tx + bx * length * 0.4f, ty + by * length * 0.4f, color, 2);
    }
}

void DrawSymbol(Canvas& c, Symbol s, float x, float y)
{
    const int ix = int(x), iy = int(y);
    switch (s) {
    case SYM_IMP:
        c.FillCircle(x, y, 5, {150, 60, 20});
        c.Circle(x, y, 5, kBlack);
        c.Plot(ix - 2, iy - 1, {255, 230, 0}); c.Plot(ix + 1, iy - 1, {255, 230, 0});
        break;
    case SYM_SPAWNED_IMP:
        DrawSymbol(c, SYM_IMP, x, y);
        c.Circle(x, y, 8, {0, 200, 0});
        c.Circle(x, y, 9, {0, 200, 0});
        break;
    case SYM_BULLETS:
        c.FillRect(ix - 3, iy - 3, ix + 3, iy + 3, {230, 200, 60});
        c.FillRect(ix - 1, iy - 2, ix, iy + 2, {120, 90, 20});
        break;
    case SYM_SHELLS:
        c.FillRect(ix - 4, iy - 3, ix + 4, iy + 3, {200, 90, 30});
        c.FillRect(ix - 2, iy - 1, ix + 2, iy, {250, 210, 120});
        break;
    case SYM_MEDIKIT:
        c.FillRect(ix - 4, iy - 4, ix + 4, iy + 4, kWhite);
        c.FillRect(ix - 1, iy - 3, ix + 1, iy + 3, {220, 0, 0});
        c.FillRect(ix - 3, iy - 1, ix + 3, iy + 1, {220, 0, 0});
        break;
    case SYM_SHOTGUN:
        c.FillRect(ix - 7, iy - 1, ix + 7, iy + 1, {60, 60, 70});
        c.FillRect(ix - 7, iy - 1, ix - 3, iy + 3, {120, 70, 30});
        break;
    case SYM_HEADPOLE:
        c.Line(x, y - 5, x, y + 5, {110, 80, 50}, 2);
        c.FillCircle(x, y - 5, 3, {170, 120, 150});
        break;
    case SYM_TWITCHER:
        c.Line(x - 4, y - 4, x + 4, y + 4, {140, 30, 60}, 2);
        c.Line(x + 4, y - 4, x - 4, y + 4, {140, 30, 60}, 2);
        break;
    case SYM_SAW:
        c.FillCircle(x, y, 6, {170, 170, 180});
        c.Circle(x, y, 6, kBlack);
        c.FillCircle(x, y, 2, kBlack);
        break;
    case SYM_EXIT:
        c.FillRect(ix - 6, iy - 6, ix + 6, iy + 6, {0, 0, 255});
        c.Line(x - 6, y - 6, x + 6, y - 6, {120, 220, 255}, 2);
        c.Line(x - 6, y + 6, x + 6, y + 6, {120, 220, 255}, 2);
        c.Line(x - 6, y - 6, x - 6, y + 6, {120, 220, 255}, 2);
        c.Line(x + 6, y - 6, x + 6, y + 6, {120, 220, 255}, 2);
        break;
    case SYM_START:
        c.FillCircle(x, y, 6, {0, 190, 0});
        c.Circle(x, y, 6, kBlack);
        break;
    case SYM_TELEPORT_TARGET:
        c.Line(x - 6, y - 6, x + 6, y + 6, {0, 220, 255}, 2);
        c.Line(x + 6, y - 6, x - 6, y + 6, {0, 220, 255}, 2);
        c.Circle(x, y, 7, {0, 220, 255});
        break;
    case SYM_KEY_ROW:
        Diamond(c, x, y, kKeyRow);
        break;
    case SYM_KEY_BLUE:
    case SYM_KEY_YELLOW:
    case SYM_KEY_RED:
        Diamond(c, x, y, kDoorColors[s - SYM_KEY_BLUE]);
        break;
    }
}

Symbol SymbolOf(const LevelThing& t)
{
    switch (t.kind) {
    case THING_IMP: return SYM_IMP;
    case THING_BULLETS: return SYM_BULLETS;
    case THING_SHELLS: return SYM_SHELLS;
    case THING_MEDIKIT: return SYM_MEDIKIT;
    case THING_SAW: return SYM_SAW;
    case THING_HEADPOLE: return SYM_HEADPOLE;
    case THING_TWITCHER: return SYM_TWITCHER;
    case THING_SHOTGUN: return SYM_SHOTGUN;
    case THING_KEY: return t.extra == 1 ? SYM_KEY_BLUE : t.extra == 2 ? SYM_KEY_RED : SYM_KEY_YELLOW;
    }
    return SYM_IMP;
}

Rgb SealColor(int status)
{
    const Rgb c = kDoorColors[status - 1];
    return {uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2)};
}

void DrawSweep(Canvas& c, const MapView& v, const SlideReport& r, Rgb color)
{
    c.FillRect(int(v.X(r.minX)), int(v.Y(r.minZ)), int(v.X(r.maxX)), int(v.Y(r.maxZ)), color, 0.3f);
}

void DrawMovers(Canvas& c, const MapView& v, const LevelScene& scene)
{
    const LevelLayout& layout = *scene.layout;
    const float fieldSpeed = scene.level == 3 ? kBonusTrapFieldSpeed : layout.forceField.speed;
    const GroundBox field = ForceFieldBox(layout);
    if (ForceFieldInLevel(layout))
        DrawSweep(c, v, SimulateSlide(field, layout.forceField.direction, fieldSpeed, scene.walls, 3000), {255, 40, 40});
    for (const TriggerBox& t : scene.triggers) {
        const Rgb color = t.status == 1 ? Rgb{40, 80, 255} : Rgb{0, 200, 0};
        if (t.speed > 0) DrawSweep(c, v, SimulateSlide(t.box, t.box.angle, t.speed, scene.walls, 3000), color);
    }
    for (const LevelThing& t : scene.things) {
        if (t.kind != THING_SAW || t.extra <= 0) continue;
        const SawReport r = SimulateSaw(t.x, float(t.extra), 900, layout.sawTrackMinX, layout.sawTrackMaxX);
        c.FillRect(int(v.X(r.minX - kSawBladeRadius)), int(v.Y(t.z - 20)), int(v.X(r.maxX + kSawBladeRadius)),
                   int(v.Y(t.z + 20)), {90, 90, 100}, 0.6f);
    }
}

// The doors as they stand once the level is done: every one the keys allow open.
DoorState FinalDoors(const LevelScene& scene)
{
    if (scene.level != 3) return PlayNormalLevel(scene).finalDoors;
    DoorState doors;
    doors.open[DOOR_BLUE] = true;
    return doors;
}

// Floor the player can never set foot on (not even the edge of the footprint) is drawn darker.
void ShadeUnreached(Canvas& c, const MapView& v, const LevelScene& scene)
{
    const WalkGrid grid = WalkableArea(scene, FinalDoors(scene));
    const float half = grid.CellSize() / 2;
    const FloorLayout& f = scene.layout->floor;
    for (int j = 0; j < grid.Rows(); j++)
        for (int i = 0; i < grid.Columns(); i++) {
            const float x = grid.CellX(i), z = grid.CellZ(j);
            const bool onFloor = std::fabs(x - f.centreX) < f.width / 2 && std::fabs(z - f.centreZ) < f.depth / 2;
            if (!onFloor || grid.CellReached(i, j) || grid.ReachedWithin(x, z, kPlayerRadius + half)) continue;
            c.FillRect(int(v.X(x - half)), int(v.Y(z - half)), int(std::ceil(v.X(x + half))) - 1,
                       int(std::ceil(v.Y(z + half))) - 1, kUnreached);
        }
}

// The steps of the way through that the reachability check found.
std::vector<std::string> WayThrough(const LevelScene& scene)
{
    if (scene.level == 3)
        return {"TOUCH THE WHITE DOOR", "TAKE THE KEY OF ITS COLOUR", "OPEN IT BEFORE THE FIELD COMES",
                PlayBonusLevel(scene, 1).exitReached ? "REACH THE EXIT" : "NO WAY TO THE EXIT"};
    std::vector<std::string> steps;
    for (std::string step : PlayNormalLevel(scene).log) {
        for (char& ch : step) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        steps.push_back(step);
    }
    return steps;
}

void DrawWallsAndDoors(Canvas& c, const MapView& v, const LevelScene& scene)
{
    for (const LevelWall& w : scene.walls) {
        const bool seal = w.status >= 1 && w.status <= DOOR_COUNT;
        FillBox(c, v, w.box, seal ? SealColor(w.status) : kWallFill);
        OutlineBox(c, v, w.box, seal ? kDoorColors[w.status - 1] : kWallOutline);
    }
    const LevelLayout& layout = *scene.layout;
    for (int d = 0; d < DOOR_COUNT; d++) {
        const DoorLayout& door = layout.doors[d];
        if (door.position.y < 0) continue;  // below the floor: absent, or kept there until the bonus trap shows it
        const Rgb color = scene.level == 3 ? kWhite : kDoorColors[d];
        OutlineBox(c, v, DoorBox(door, true), color, 2);
        FillBox(c, v, DoorBox(door, false), color);
        OutlineBox(c, v, DoorBox(door, false), kBlack);
    }
}

void DrawMarks(Canvas& c, const MapView& v, const LevelScene& scene)
{
    const LevelLayout& layout = *scene.layout;
    if (ForceFieldInLevel(layout)) FillBox(c, v, ForceFieldBox(layout), {255, 0, 0});
    for (const TriggerBox& t : scene.triggers) {
        const Rgb color = t.status == 1 ? Rgb{40, 80, 255} : Rgb{0, 200, 0};
        FillBox(c, v, t.box, color, 0.75f);
        OutlineBox(c, v, t.box, kBlack);
        if (t.speed > 0) Arrow(c, v.X(t.box.cx), v.Y(t.box.cz), t.box.angle, 12, kBlack);
    }
    for (const LevelThing& t : scene.things) {
        DrawSymbol(c, SymbolOf(t), v.X(t.x), v.Y(t.z));
        if (t.kind == THING_SAW) Arrow(c, v.X(t.x), v.Y(t.z), 0, 12, kBlack);
    }
    if (scene.level == 3) {
        // The trap's key row, whichever key lands where, and the targets of the trigger boxes.
        const BonusPick& row = BonusPickLayout(0);
        for (float x : {row.blueKeyX, row.redKeyX, row.yellowKeyX}) DrawSymbol(c, SYM_KEY_ROW, v.X(x), v.Y(kBonusKeyRowZ));
        DrawSymbol(c, SYM_TELEPORT_TARGET, v.X(kBonusTeleportX), v.Y(kBonusTeleportZ));
        DrawSymbol(c, SYM_SPAWNED_IMP, v.X(kBonusSpawnedImp.x), v.Y(kBonusSpawnedImp.z));
    }
    DrawSymbol(c, SYM_EXIT, v.X(layout.exitX), v.Y(layout.exitZ));
    DrawSymbol(c, SYM_START, v.X(layout.startX), v.Y(layout.startZ));
    Arrow(c, v.X(layout.startX), v.Y(layout.startZ), layout.startHeading, 16, {0, 110, 0});
}

struct LegendRow
{
    int y;
    Canvas& c;
    int x;
    void Swatch(Rgb fill, Rgb outline, const std::string& text, float alpha = 1.0f)
    {
        // See-through areas are shown as they look over the floor.
        if (alpha < 1.0f) c.FillRect(x, y, x + 17, y + 8, kFloor);
        c.FillRect(x, y, x + 17, y + 8, fill, alpha);
        c.Line(x, y, x + 17, y, outline); c.Line(x, y + 8, x + 17, y + 8, outline);
        c.Line(x, y, x, y + 8, outline); c.Line(x + 17, y, x + 17, y + 8, outline);
        Label(text);
    }
    void Mark(Symbol s, const std::string& text)
    {
        DrawSymbol(c, s, float(x + 9), float(y + 4));
        Label(text);
    }
    void Label(const std::string& text)
    {
        DrawText(c, x + 26, y + 1, text, kText);
        y += 16;
    }
};

int CountOf(const LevelScene& scene, ThingKind kind)
{
    return int(std::count_if(scene.things.begin(), scene.things.end(), [&](const LevelThing& t) { return t.kind == kind; }));
}

void DrawLegend(Canvas& c, const LevelScene& scene, int left)
{
    const std::string names[] = {"", "LEVEL 1", "LEVEL 2", "BONUS LEVEL", "CUSTOM LEVEL"};
    DrawText(c, left, kMargin, names[scene.level], kText, 2);
    LegendRow row{kMargin + 26, c, left};
    const auto count = [&](ThingKind k) { return " (" + std::to_string(CountOf(scene, k)) + ")"; };
    row.Swatch(kFloor, kFloor, "FLOOR");
    row.Swatch(kUnreached, kUnreached, "FLOOR OUT OF REACH");
    row.Swatch(kWallFill, kWallOutline, "WALL");
    if (scene.level != 3) {
        for (int d = 0; d < DOOR_COUNT; d++) {
            const std::string colour[] = {"BLUE", "YELLOW", "RED"};
            row.Swatch(kDoorColors[d], kBlack, colour[d] + " DOOR, CLOSED");
            row.Swatch(kFloor, kDoorColors[d], colour[d] + " DOOR, OPEN");
            row.Swatch(SealColor(d + 1), kDoorColors[d], "WALL GONE WITH " + colour[d] + " DOOR");
        }
        row.Mark(SYM_KEY_BLUE, "BLUE KEY");
        row.Mark(SYM_KEY_YELLOW, "YELLOW KEY");
        row.Mark(SYM_KEY_RED, "RED KEY");
        row.Mark(SYM_SHOTGUN, "SHOTGUN");
    } else {
        row.Swatch(kWhite, kBlack, "TRAP DOOR, CLOSED");
        row.Swatch(kFloor, kWhite, "TRAP DOOR, OPEN");
        row.Mark(SYM_KEY_ROW, "KEY ROW OF THE TRAP");
        row.Swatch({40, 80, 255}, kBlack, "TELEPORT BOX");
        row.Swatch({0, 200, 0}, kBlack, "IMP-SPAWN BOX");
        row.Swatch({40, 80, 255}, {40, 80, 255}, "TELEPORT BOX TRACK", 0.3f);
        row.Mark(SYM_TELEPORT_TARGET, "TELEPORT TARGET");
        row.Mark(SYM_SPAWNED_IMP, "RELEASED IMP");
    }
    row.Swatch({255, 0, 0}, {255, 0, 0}, "FORCE FIELD");
    row.Swatch({255, 40, 40}, {255, 40, 40}, "FORCE FIELD TRACK", 0.3f);
    row.Mark(SYM_START, "START AND HEADING");
    row.Mark(SYM_EXIT, "EXIT");
    if (scene.level != 3) {
        row.Mark(SYM_IMP, "IMP" + count(THING_IMP));
        row.Mark(SYM_BULLETS, "PISTOL AMMO" + count(THING_BULLETS));
        row.Mark(SYM_SHELLS, "SHELL BOX" + count(THING_SHELLS));
        row.Mark(SYM_MEDIKIT, "MEDIKIT" + count(THING_MEDIKIT));
        row.Mark(SYM_SAW, "SAW BLADE" + count(THING_SAW));
        row.Swatch({90, 90, 100}, {90, 90, 100}, "SAW BLADE TRACK", 0.6f);
        row.Mark(SYM_HEADPOLE, "HEAD ON A POLE" + count(THING_HEADPOLE));
        row.Mark(SYM_TWITCHER, "TWITCHER" + count(THING_TWITCHER));
    }
    row.y += 8;
    DrawText(c, left, row.y, "X TO THE RIGHT, Z DOWNWARD", kText);
    const LevelLayout& layout = *scene.layout;
    DrawText(c, left, row.y + 14,
             "FLOOR " + std::to_string(int(layout.floor.width)) + " BY " + std::to_string(int(layout.floor.depth)), kText);
    int y = row.y + 36;
    DrawText(c, left, y, "WAY THROUGH:", kText);
    for (const std::string& step : WayThrough(scene)) DrawText(c, left + 8, y += 12, step, kText);
}

} // namespace

float MapProjection::X(float x) const
{
    return kMargin + (x - left) * scale;
}

float MapProjection::Y(float z) const
{
    return kMargin + (z - top) * scale;
}

MapProjection ProjectionFor(const LevelScene& scene, int mapPixels)
{
    const FloorLayout& floor = scene.layout->floor;
    const float scale = mapPixels / std::max(floor.width, floor.depth);
    return {scale, floor.centreX - floor.width / 2, floor.centreZ - floor.depth / 2};
}

Canvas DrawLevelMap(const LevelScene& scene, int mapPixels)
{
    const FloorLayout& floor = scene.layout->floor;
    const MapView view = ProjectionFor(scene, mapPixels);
    const int mapW = int(std::ceil(floor.width * view.scale)), mapH = int(std::ceil(floor.depth * view.scale));
    Canvas canvas(mapW + 3 * kMargin + kLegendWidth, std::max(mapH, 560) + 2 * kMargin, kBackground);
    canvas.FillRect(kMargin, kMargin, kMargin + mapW - 1, kMargin + mapH - 1, kFloor);
    ShadeUnreached(canvas, view, scene);
    DrawMovers(canvas, view, scene);
    DrawWallsAndDoors(canvas, view, scene);
    DrawMarks(canvas, view, scene);
    DrawLegend(canvas, scene, mapW + 2 * kMargin);
    return canvas;
}
