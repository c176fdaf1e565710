// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerButtons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>

#if KOBANT_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace kobant {
namespace {

#if KOBANT_HAVE_XCB
xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The type of the client message that marks a place in the server's stream
// of events to this program.
xcb_atom_t MarkType(xcb_connection_t* connection)
{
    static const xcb_atom_t type = [connection] {
        static constexpr char name[] = "_KOBANT_POINTER_MARK";
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }();
    return type;
}

// Sends the window a mark through the server; false when it cannot.
bool SendMark(const QWidget& window, std::uint32_t serial)
{
    xcb_connection_t* connection = X11Connection();
    const QWindow* handle = window.windowHandle();
    if (!connection || !handle)
        return false;
    const xcb_atom_t type = MarkType(connection);
    if (type == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t mark{};
    mark.response_type = XCB_CLIENT_MESSAGE;
    mark.format = 32;
    mark.window = static_cast<xcb_window_t>(handle->winId());
    mark.type = type;
    mark.data.data32[0] = serial;
    // With no event mask the server sends it to the window's own client.
    xcb_send_event(connection, 0, mark.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
    xcb_flush(connection);
    return true;
}

// The serial of the mark in a native event; nothing when it is none.
std::optional<std::uint32_t> MarkIn(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return std::nullopt;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    xcb_connection_t* connection = X11Connection();
    if (!connection || client->format != 32 || client->type != MarkType(connection))
        return std::nullopt;
    return client->data.data32[0];
}
#else
bool SendMark(const QWidget& /*window*/, std::uint32_t /*serial*/) { return false; }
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
    const ReplyPointer<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    Qt::MouseButtons held;
    held.setFlag(Qt::LeftButton, reply->mask & XCB_BUTTON_MASK_1);
    held.setFlag(Qt::MiddleButton, reply->mask & XCB_BUTTON_MASK_2);
    held.setFlag(Qt::RightButton, reply->mask & XCB_BUTTON_MASK_3);
    return held;
#else
    return std::nullopt;
#endif
}

// On Wayland Qt calls a window unexposed once the compositor is 100 ms late
// with a frame, as a loaded one is: that says nothing of the buttons. A
// window the compositor hides there is deactivated (WaylandDragLoss).
bool ShownOnScreen(const QWidget& window, bool wayland)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && !window.isMinimized() && (wayland || !handle || handle->isExposed());
}

} // namespace

PointerButtons::PointerButtons(std::chrono::milliseconds askEvery) : askEvery_(askEvery)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        dragLoss_.emplace();
    if (auto* application = QCoreApplication::instance()) {
        application->installNativeEventFilter(this);
        application->installEventFilter(this);
    }
}

PointerButtons::~PointerButtons()
{
    if (auto* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
        application->removeNativeEventFilter(this);
    }
}

bool PointerButtons::eventFilter(QObject* watched, QEvent* event)
{
    // A press reaches its window before any widget of it.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
        NewHold();
    return false;
}

void PointerButtons::NewHold()
{
    asked_.invalidate();
    disagreement_ = Disagreement::None;
}

bool PointerButtons::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
#if KOBANT_HAVE_XCB
    const std::optional<std::uint32_t> mark = MarkIn(eventType, message);
    if (!mark)
        return false;
    if (disagreement_ == Disagreement::MarkSent && *mark == mark_)
        disagreement_ = Disagreement::MarkBack;
    // Qt has no use for a mark, not even a late one.
    return true;
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

Qt::MouseButtons PointerButtons::Held(const QWidget& window)
{
    const Qt::MouseButtons qt = QGuiApplication::mouseButtons();
    if (qt == Qt::NoButton) {
        NewHold();
        return qt;
    }
    if (TakenByCompositor(window))
        return Qt::MouseButtons();
    if (disagreement_ == Disagreement::MarkSent)
        return qt;
    const bool due = !asked_.isValid() || asked_.nsecsElapsed() >= askEvery_.count();
    if (due || disagreement_ == Disagreement::MarkBack) {
        const std::optional<Qt::MouseButtons> server = ServerButtons();
        if (!server)
            return ShownOnScreen(window, dragLoss_.has_value()) ? qt : Qt::MouseButtons();
        asked_.start();
        serverSaid_ = *server;
        if ((*server & qt) == qt)
            disagreement_ = Disagreement::None;
        else if (disagreement_ == Disagreement::MarkBack || disagreement_ == Disagreement::Believed)
            disagreement_ = Disagreement::Believed;
        else
            disagreement_ = SendMark(window, ++mark_) ? Disagreement::MarkSent : Disagreement::MarkBack;
    }
    return disagreement_ == Disagreement::Believed ? serverSaid_ & qt : qt;
}

void PointerButtons::DragBegun(const QWidget& window)
{
    if (dragLoss_)
        dragLoss_->DragBegun(window.isActiveWindow());
}

bool PointerButtons::TakenByCompositor(const QWidget& window)
{
    return dragLoss_ && dragLoss_->Taken(window.isActiveWindow());
}

} // namespace kobant
