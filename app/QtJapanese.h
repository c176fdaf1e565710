// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (a text box's context menu, standard buttons) in Japanese,
// as the rest of the interface is, whatever the locale: Qt's catalogue
// qtbase_ja from its translations folder (Debian: qt6-translations-l10n).

class QCoreApplication;

namespace kobant::app {

// False when the catalogue is not installed; Qt's texts stay English then.
bool InstallQtJapanese(QCoreApplication& application);

} // namespace kobant::app
