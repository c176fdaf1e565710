// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerButtons.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <optional>

#if KOBANT_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace kobant {
namespace {

#if KOBANT_HAVE_XCB
xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// The buttons the X server says are down; nothing where there is no server.
std::optional<Qt::MouseButtons> ServerButtons()
{
#if KOBANT_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    xcb_query_pointer_reply_t* reply
        = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return std::nullopt;
    Qt::MouseButtons held;
    held.setFlag(Qt::LeftButton, reply->mask & XCB_BUTTON_MASK_1);
    held.setFlag(Qt::MiddleButton, reply->mask & XCB_BUTTON_MASK_2);
    held.setFlag(Qt::RightButton, reply->mask & XCB_BUTTON_MASK_3);
    std::free(reply);
    return held;
#else
    return std::nullopt;
#endif
}

bool ShownOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && !window.isMinimized() && (!handle || handle->isExposed());
}

} // namespace

Qt::MouseButtons PointerButtons::Held(const QWidget& window)
{
    const Qt::MouseButtons qt = QGuiApplication::mouseButtons();
    if (qt == Qt::NoButton) {
        asked_.invalidate();
        disagreed_ = believed_ = false;
        return qt;
    }
    if (!asked_.isValid() || asked_.nsecsElapsed() >= askEvery_.count()) {
        const std::optional<Qt::MouseButtons> server = ServerButtons();
        if (!server)
            return ShownOnScreen(window) ? qt : Qt::MouseButtons();
        asked_.start();
        serverSaid_ = *server;
        const bool disagrees = (*server & qt) != qt;
        believed_ = disagrees && disagreed_;
        disagreed_ = disagrees;
    }
    return believed_ ? serverSaid_ & qt : qt;
}

} // namespace kobant
