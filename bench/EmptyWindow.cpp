// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up and memory: an empty Qt main window with one menu.
// Given a width and a height it takes that size, to tell what a window of the
// board's size costs by itself.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"))->addAction(QStringLiteral("終了(&X)"));
    if (argc == 3)
        window.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    else
        window.resize(190, 245);
    window.show();
    return QApplication::exec();
}
