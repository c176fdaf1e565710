// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUpMessages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace kobant::app {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler earlier = nullptr;

QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

// Qt from 6.5 on says so in a locale that is not UTF-8 (C, or none set), and
// goes on in C.UTF-8 as Qt 6.4 does without a word: no reason a display
// failed, and nothing a player need act on.
bool IsLocaleNotice(const QString& text)
{
    return text.startsWith(QLatin1String("Detected locale ")) && text.contains(QLatin1String("which is not UTF-8"));
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::lock_guard lock(heldLock);
    if (type != QtFatalMsg && IsLocaleNotice(text))
        return;
    if (type != QtFatalMsg) {
        held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The first thing Qt said says best what went wrong ("could not connect
    // to display :9"); its fatal message is advice for the wrong reader.
    const QString reason = held.empty() ? FirstLine(text) : FirstLine(held.front().text);
    std::fprintf(stderr, "kobant: cannot open the display: %s\n", qPrintable(reason));
    std::fflush(stderr);
    // Qt is half started: leave without running its destructors.
    std::_Exit(1);
}

} // namespace

StartUpMessages::StartUpMessages() { earlier = qInstallMessageHandler(Hold); }

StartUpMessages::~StartUpMessages() { Release(); }

void StartUpMessages::Release()
{
    if (released_)
        return;
    released_ = true;
    qInstallMessageHandler(earlier);
    std::vector<HeldMessage> toPass;
    {
        std::lock_guard lock(heldLock);
        toPass.swap(held);
    }
    for (const HeldMessage& message : toPass) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace kobant::app
