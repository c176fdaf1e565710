// SPDX-License-Identifier: GPL-3.0-or-later
// The message box as a screen reader takes it, with Qt's bridge to a real
// accessibility bus: its text once, whole, as the alert's description.
// Orca 48 and later read an alert's description and skip its label when the
// label is focusable or has fewer than three space-split words, as a
// Japanese text has; Orca 43 reads a loose label and the description too.

#include "game/GameEndMessage.h"
#include "toolkit/qt/controls/MessageBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace kobant {
namespace {

struct Heard {
    QAccessible::Role role = QAccessible::NoRole;
    QString description;
    QStringList labels;  // the names of the box's labels
};

Heard ReadBox(QWidget& owner, const std::string& text)
{
    Heard heard;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal box is open";
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(alert, nullptr);
        heard.role = alert->role();
        heard.description = alert->text(QAccessible::Description);
        for (int i = 0; i < alert->childCount(); ++i) {
            QAccessibleInterface* part = alert->child(i);
            if (part->role() == QAccessible::StaticText)
                heard.labels << part->text(QAccessible::Name);
        }
        box->buttons().front()->click();
    });
    MsgBox(&owner, text, 48);
    return heard;
}

TEST(MessageBoxReader, TellsTheWholeTextOnceAsTheAlertsDescription)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "no accessibility bus: Qt sends no events";
    QWidget owner;
    owner.show();
    // The second box too: the first one's parts must not decide how later ones are told.
    for (const std::string& text : {GameEndMessage(1, "42"), std::string("面の大きさの値が不正です"), GameEndMessage(3, "7")}) {
        QString shown = QString::fromStdString(text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const Heard heard = ReadBox(owner, text);
        EXPECT_EQ(heard.role, QAccessible::AlertMessage);
        EXPECT_EQ(heard.description, shown);
        EXPECT_FALSE(heard.labels.contains(shown)) << "a loose label of the box shows the text again";
    }
}

} // namespace
} // namespace kobant
