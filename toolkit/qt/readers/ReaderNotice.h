// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices for screen readers: a sentence they speak at once and that is
// never drawn. Qt before 6.8 has no announcement event, and Orca 43 speaks
// neither a name nor a description change sent by Qt 6.4 (both carry the
// object, not the text). It does speak a notification as it shows, and one
// inside a status bar without a role word. So each notice is a new
// notification object in a status bar of the window that only readers see.

class QString;
class QWidget;

namespace kobant {

// Tells readers `text` (plain, one or two sentences) on behalf of `host`'s
// window. Nothing happens while no reader listens.
void TellReaders(QWidget& host, const QString& text);

// Waits, at most `ms`, until a reader has asked for the words of the last
// notice told on `host`'s window. Orca 48 handles a window's arrival ahead of
// the notices queued before it: a box opened at once would be read first.
void WaitForReadersToTakeLastNotice(QWidget& host, int ms);

} // namespace kobant
