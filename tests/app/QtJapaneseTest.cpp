// SPDX-License-Identifier: GPL-3.0-or-later
// With Qt's Japanese catalogue installed as the program installs it, the
// texts Qt itself supplies are Japanese and the program's own captions stay
// exactly as they are. On the real windows, offscreen.

#include "QtJapanese.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"
#include "windows/frmOption.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <string>

#include <gtest/gtest.h>

namespace kobant::app {
namespace {

class QtJapaneseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm";
        if (!QFile::exists(catalogue))
            GTEST_SKIP() << catalogue.toStdString() << " is not installed (Debian: qt6-translations-l10n)";
        ASSERT_TRUE(InstallQtJapanese(*qApp));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The texts of the menu a right click on the box opens, as the player
    // sees them, parted by " | ".
    static std::string ContextMenuOf(QWidget& box)
    {
        const QPoint inside = box.rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, box.mapToGlobal(inside));
        QApplication::sendEvent(&box, &rightClick);
        if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
            return "no menu opened";
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);  // without the shortcut
        menu->close();
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    frmMain window;
};

TEST_F(QtJapaneseTest, NumberBoxesMenuIsJapanese)
{
    frmOption dialog(window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (FormTextBox* box : {dialog.txtX(), dialog.txtY(), dialog.txtPinMg()}) {
        box->setFocus();
        box->selectAll();
        EXPECT_EQ(ContextMenuOf(*box), "元に戻す(&U) | やり直す(&R) | 切り取り(&T) | コピー(&C) | 貼り付け(&P) | 削除 | すべてを選択");
    }
}

TEST_F(QtJapaneseTest, TheDialogsOwnCaptionsStay)
{
    frmOption dialog(window);
    EXPECT_EQ(dialog.btnOK()->text().toStdString(), "OK");
    EXPECT_EQ(dialog.btnCancel()->text().toStdString(), "キャンセル");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "設定");
}

TEST_F(QtJapaneseTest, TheMessageBoxKeepsItsTitleAndItsOkButton)
{
    QString title;
    QString buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            buttons += button->text() + QStringLiteral(";");
        box->accept();
    });
    MsgBox(&window, "手詰まり", 64);
    EXPECT_EQ(title.toStdString(), "KOBANT");
    EXPECT_EQ(buttons.toStdString(), "OK;");
}

} // namespace
} // namespace kobant::app
