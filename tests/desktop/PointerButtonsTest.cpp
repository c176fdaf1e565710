// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse buttons a window holds, as the X server and Qt's own queue
// together tell them: another client presses and lets go, as a player's
// mouse does, while the test chooses when Qt may take the events in.

#include "toolkit/qt/desktop/PointerButtons.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kobant {
namespace {

using namespace std::chrono_literals;

// A separate client, as the player's mouse is; it has finished when this returns.
void Mouse(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

// What the server says of the left button, asked on a connection of the
// test's own so that Qt's queue is left alone.
class ServerPointer {
public:
    ServerPointer() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~ServerPointer() { xcb_disconnect(connection_); }
    ServerPointer(const ServerPointer&) = delete;
    ServerPointer& operator=(const ServerPointer&) = delete;

    bool LeftDown()
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root), nullptr), &std::free);
        return reply && (reply->mask & XCB_BUTTON_MASK_1);
    }

private:
    xcb_connection_t* connection_;
};

// Counts the marks the program's pointer watch sends itself as they come
// back through the server. Made after the watch, it sees them first.
class MarksBack : public QAbstractNativeEventFilter {
public:
    MarksBack() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~MarksBack() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    MarksBack(const MarksBack&) = delete;
    MarksBack& operator=(const MarksBack&) = delete;

    int Count() const { return count_; }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE
            && static_cast<const xcb_client_message_event_t*>(message)->type == type_)
            ++count_;
        return false;
    }

    static xcb_atom_t Type()
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        static constexpr char name[] = "_KOBANT_POINTER_MARK";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        const xcb_atom_t type = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        xcb_disconnect(connection);
        return type;
    }

    xcb_atom_t type_ = Type();
    int count_ = 0;
};

class PointerButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server";
        window_.resize(200, 150);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        const QPoint centre = window_.mapToGlobal(window_.rect().center());
        Mouse({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        Mouse({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    }

    // Qt's record of a release it never saw is put right by a click of its own.
    void TearDown() override
    {
        if (server_.LeftDown())
            Mouse({QStringLiteral("mouseup"), QStringLiteral("1")});
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            window_.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
            Mouse({QStringLiteral("click"), QStringLiteral("1")});
        }
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons());
    }

    // The server already has the release; Qt has not been let take it in.
    void LetGoUnseen()
    {
        Mouse({QStringLiteral("mouseup"), QStringLiteral("1")});
        ASSERT_FALSE(server_.LeftDown());
    }

    // Presses again over the window, once Qt has seen the button up: a
    // release it never saw is put right as in TearDown.
    void PressAgain()
    {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            Mouse({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons());
        Mouse({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton));
    }

    QWidget window_;
    ServerPointer server_;
};

// Asked with no wait between answers, as a heavily loaded or sped-up clock
// sees it, a release still on its way through Qt's queue is never taken for
// a lost one: the peg being dragged would go back although the player let
// it go over the landing hole.
TEST_F(PointerButtonsTest, AReleaseStillInQtsQueueIsNotTakenForALostOne)
{
    PointerButtons buttons(0ms);
    LetGoUnseen();
    for (int answer = 1; answer <= 5; ++answer)
        EXPECT_EQ(buttons.Held(window_), Qt::MouseButtons(Qt::LeftButton)) << "answer " << answer;
    QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons());
    EXPECT_EQ(buttons.Held(window_), Qt::MouseButtons());
}

// A release sent elsewhere never reaches Qt: once Qt has taken in all the
// server sent before, the server's word is believed.
TEST_F(PointerButtonsTest, AReleaseThatNeverComesIsFoundOnceQtHasCaughtUp)
{
    PointerButtons buttons(0ms);
    window_.hide();
    QTest::qWait(0);
    LetGoUnseen();
    QTRY_COMPARE(buttons.Held(window_), Qt::MouseButtons());
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::MouseButtons(Qt::LeftButton)) << "Qt saw the release after all";
}

// How a hold can end while the program still thinks the server and Qt
// disagree: its release was still queued when the mark went out, or it
// never came and the server was believed.
struct EarlierHold {
    const char* name;
    bool releaseReachesQt;
    friend void PrintTo(const EarlierHold& hold, std::ostream* out) { *out << hold.name; }
};

class PointerButtonsAfterAHoldTest : public PointerButtonsTest,
                                     public ::testing::WithParamInterface<EarlierHold> {};

// Whatever the last hold left behind, a press begins afresh: a release sent
// in one burst with it, still in Qt's queue at the watch's first look, is
// not taken for a lost one, and the jump it makes is kept.
TEST_P(PointerButtonsAfterAHoldTest, ANewPressIsNotJudgedByTheLastHold)
{
    PointerButtons buttons(0ms);
    const MarksBack marks;
    if (!GetParam().releaseReachesQt) {
        window_.hide();
        QTest::qWait(0);
    }
    LetGoUnseen();
    EXPECT_EQ(buttons.Held(window_), Qt::MouseButtons(Qt::LeftButton)) << "the first answer sends a mark";
    if (GetParam().releaseReachesQt) {
        QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons());
    } else {
        QTRY_COMPARE(buttons.Held(window_), Qt::MouseButtons());
    }
    // The mark comes back after the hold it was sent for.
    QTRY_COMPARE(marks.Count(), 1);

    PressAgain();
    LetGoUnseen();
    for (int answer = 1; answer <= 5; ++answer)
        EXPECT_EQ(buttons.Held(window_), Qt::MouseButtons(Qt::LeftButton)) << "answer " << answer;
    QTRY_COMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons());
}

INSTANTIATE_TEST_SUITE_P(, PointerButtonsAfterAHoldTest,
                         ::testing::Values(EarlierHold{"ReleaseCameLate", true}, EarlierHold{"ReleaseNeverCame", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kobant
