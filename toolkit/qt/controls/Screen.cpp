// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

#include "toolkit/SystemMetrics.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kobant {
namespace {

float DotsPerInchX() { return static_cast<float>(QGuiApplication::primaryScreen()->logicalDotsPerInchX()); }
float DotsPerInchY() { return static_cast<float>(QGuiApplication::primaryScreen()->logicalDotsPerInchY()); }

// As high as the window's layout makes the bar, which asks its height for
// a width, not its size hint: some styles (Windows) add a line between the
// two. The bar is never narrower than its titles, so they never wrap.
int MenuBarHeight(const QMenuBar& bar)
{
    const int height = bar.heightForWidth(std::max(bar.width(), bar.sizeHint().width()));
    return height >= 0 ? height : bar.sizeHint().height();
}

} // namespace

float TwipsPerPixelX() { return 1440.0f / DotsPerInchX(); }
float TwipsPerPixelY() { return 1440.0f / DotsPerInchY(); }

int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }

QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

int16 GetSystemMetrics(const QMainWindow& window, int16 index)
{
    // Before the window manager has framed the window these are all 0, and
    // the window is sized consistently with them either way.
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const int side = inner.left() - outer.left();
    const int top = inner.top() - outer.top();
    const int bottom = outer.bottom() - inner.bottom();
    switch (index) {
    case SM_CXDLGFRAME: return Narrow16(side);
    case SM_CYDLGFRAME: return Narrow16(bottom);
    case SM_CYCAPTION: return Narrow16(std::max(0, top - bottom));
    case SM_CYMENU: return Narrow16(MenuBarHeight(*window.menuBar()));
    default: return 0;
    }
}

} // namespace kobant
