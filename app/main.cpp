// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "QtJapanese.h"
#include "StartUpMessages.h"
#include "Version.h"
#include "toolkit/qt/controls/GothicFonts.h"
#include "toolkit/qt/readers/ApplicationAccessible.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace kobant::app;
    const CommandLine commandLine = ReadCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
    switch (commandLine.action) {
    case CommandLine::Action::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(VersionText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "kobant: %s\n%s", commandLine.refusal.c_str(), UsageText().c_str());
        return 2;
    case CommandLine::Action::Play: break;
    }
    if (!HasDisplay(commandLine, [](const char* name) -> const char* { return std::getenv(name); })) {
        std::fprintf(stderr, "kobant: %s\n", NoDisplayText);
        return 1;
    }

    // Before QApplication, so that the first window Qt makes has the class.
    QApplication::setApplicationName(QString::fromLatin1(AppId));
    QApplication::setApplicationVersion(QString::fromLatin1(Version));
    QApplication::setDesktopFileName(QString::fromLatin1(AppId));
    StartUpMessages startUp;
    QApplication app(argc, argv);
    startUp.Release();
    InstallQtJapanese(app);
    // The board is numbered and laid out from the top left, and the strip
    // reads start button, seconds, "秒": Qt's -reverse would mirror only
    // half of that, so the windows stay left to right whatever it says.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    kobant::NameApplicationForReaders();
    // Japanese text everywhere in the proportional gothic the labels ask for,
    // not in a second face that font fallback would load beside it.
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + kobant::GothicFamilies());
    QApplication::setFont(font);
    kobant::frmMain window;
    window.show();
    const int status = QApplication::exec();
    // Qt's Wayland client (6.4) can wait for ever in its display's teardown,
    // its event thread parked on a read that never comes: the window closed
    // by the compositor mid-drag hangs so. The program ends at once anyway,
    // nothing to save; the compositor frees what the connection held.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
