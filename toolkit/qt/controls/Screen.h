// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen's units and the window system's sizes of a window's frame.

#include "toolkit/Int16.h"

#include <QRect>

class QMainWindow;

namespace kobant {

float TwipsPerPixelX();
float TwipsPerPixelY();

// Twips to whole pixels, the nearest pixel.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
QRect TwipsRect(double left, double top, double width, double height);

// Caption, frame and menu-bar sizes in pixels, as the window system gives
// them for this window; 0 for a size it has not told yet.
int16 GetSystemMetrics(const QMainWindow& window, int16 index);

} // namespace kobant
