// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderNotice.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace kobant {
namespace {

// An object of the window's accessibility tree that has no widget, no
// place on the screen and no children a reader walks to.
class Unseen : public QAccessibleInterface {
public:
    explicit Unseen(QWidget& window) : window_(&window) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }

protected:
    QWidget* host() const { return window_; }

private:
    QPointer<QWidget> window_;
};

class NoticeBar final : public Unseen {
public:
    using Unseen::Unseen;
    QAccessibleInterface* parent() const override
    {
        return host() ? QAccessible::queryAccessibleInterface(host()) : nullptr;
    }
    QString text(QAccessible::Text /*type*/) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
};

// The loop that waits for a reader to take a notice, while one does.
QPointer<QEventLoop>& Waiting()
{
    static QPointer<QEventLoop> loop;
    return loop;
}

class Notice final : public Unseen {
public:
    Notice(QWidget& window, QAccessible::Id bar, QString text) : Unseen(window), bar_(bar), text_(std::move(text)) {}
    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(bar_); }
    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name)
            return {};
        if (!taken_) {
            taken_ = true;
            if (Waiting())
                Waiting()->quit();
        }
        return text_;
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    bool Taken() const { return taken_; }

private:
    QAccessible::Id bar_;
    QString text_;
    mutable bool taken_ = false;
};

// A reader asks about a notice after it is told, in its own time, and under
// load well after the next ones: the last few stay answerable.
constexpr qsizetype NoticesKept = 16;

struct Notices {
    QAccessible::Id bar = 0;
    QList<QAccessible::Id> kept;
};

void Forget(QAccessible::Id id)
{
    if (id != 0 && QAccessible::accessibleInterface(id))
        QAccessible::deleteAccessibleInterface(id);
}

QHash<const QWidget*, Notices>& ByWindow()
{
    static QHash<const QWidget*, Notices> windows;
    return windows;
}

Notices& NoticesOf(QWidget& window)
{
    auto found = ByWindow().find(&window);
    if (found != ByWindow().end())
        return *found;
    Notices& made = ByWindow()[&window];
    made.bar = QAccessible::registerAccessibleInterface(new NoticeBar(window));
    QObject::connect(&window, &QObject::destroyed, [](QObject* gone) {
        const Notices notices = ByWindow().take(static_cast<QWidget*>(gone));
        for (const QAccessible::Id id : notices.kept)
            Forget(id);
        Forget(notices.bar);
    });
    return made;
}

} // namespace

void TellReaders(QWidget& host, const QString& text)
{
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QWidget& window = *host.window();
    Notices& notices = NoticesOf(window);
    // A new object for every notice: readers keep what they read of an old one.
    if (notices.kept.size() >= NoticesKept)
        Forget(notices.kept.takeFirst());
    auto* notice = new Notice(window, notices.bar, text);
    notices.kept.append(QAccessible::registerAccessibleInterface(notice));
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void WaitForReadersToTakeLastNotice(QWidget& host, int ms)
{
    if (!QAccessible::isActive())
        return;
    const auto found = ByWindow().constFind(host.window());
    if (found == ByWindow().cend() || found->kept.isEmpty())
        return;
    const QAccessible::Id last = found->kept.last();
    const auto taken = [last] {
        const auto* notice = dynamic_cast<const Notice*>(QAccessible::accessibleInterface(last));
        return !notice || notice->Taken();
    };
    if (taken() || Waiting())
        return;
    // Any notice read wakes the wait; a late reader of an earlier one must
    // not end it.
    const QDeadlineTimer deadline(ms);
    while (!taken() && !deadline.hasExpired()) {
        QEventLoop loop;
        Waiting() = &loop;
        QTimer::singleShot(std::chrono::milliseconds(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Waiting() = nullptr;
}

} // namespace kobant
