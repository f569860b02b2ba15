#pragma once

class QImage;
class QRect;
class QScreen;

// Wayland gives no client the screen's pixels, and the offscreen and minimal platforms have
// no screen to read: a grab there would give an empty or black picture.
bool ScreenGrabsAllowed();
// The screen's pixels (the primary screen's without one) in the rectangle (the whole screen
// for an empty one); a null image where grabs are not allowed or there is no screen.
QImage GrabScreen(const QRect& area, QScreen* screen = nullptr);
