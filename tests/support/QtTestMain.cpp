// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest over a QApplication. The offscreen platform is the default so
// that listing and running the tests need no display.

#include "toolkit/qt/controls/MessageBox.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kobant::ApplicationTitle));
    return RUN_ALL_TESTS();
}
