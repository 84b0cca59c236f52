// Where the game's picture stands in what the window shows: as large as it fits with its
// proportions kept, centred, with black bars beside or above and below it; and the one mapping of
// the window's pixels back to the picture's, which clicks, hovering and aim all go through.
#pragma once

// A rectangle of pixels, its origin at the bottom left (OpenGL's way).
struct PixelRect
{
    int x = 0, y = 0, width = 0, height = 0;
};

// Until it is fitted, a frame maps every point to itself.
class CPictureFrame
{
public:
    // A picture of `pictureWidth` x `pictureHeight` shown in `shownWidth` x `shownHeight` pixels
    // (both at least 1 x 1).
    void Fit(int pictureWidth, int pictureHeight, int shownWidth, int shownHeight);
    // Where the picture is drawn.
    const PixelRect& Shown() const { return shown; }
    // The part `inPicture` of the picture (its pixels, origin bottom left) in shown pixels.
    PixelRect ToShown(const PixelRect& inPicture) const;
    // A window point (origin top left, as SDL reports it) as the picture's point under it, also
    // from the top left; points on the bars go to the picture's nearest edge.
    void ToPicture(int& x, int& y) const;
    // A motion in window pixels as one in the picture's.
    void ToPictureMotion(int& dx, int& dy) const;

private:
    bool fitted = false;
    int pictureWidth = 1, pictureHeight = 1, shownHeight = 1;
    PixelRect shown{0, 0, 1, 1};
};
