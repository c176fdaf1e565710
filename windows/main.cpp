// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOBANT"));
    // Japanese text everywhere in the proportional gothic the labels ask for,
    // not in a second face that font fallback would load beside it.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                      QStringLiteral("IPAPGothic")});
    QApplication::setFont(font);
    kobant::frmMain window;
    window.show();
    return QApplication::exec();
}
