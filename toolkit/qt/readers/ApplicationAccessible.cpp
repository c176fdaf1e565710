// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationAccessible.h"

#include "toolkit/qt/controls/MessageBox.h"

#include <QAccessibleObject>
#include <QCoreApplication>

namespace kobant {
namespace {

class TitledApplication final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? QString::fromLatin1(ApplicationTitle) : QAccessibleApplication::text(type);
    }
};

QAccessibleInterface* CreateApplicationAccessible(const QString& /*className*/, QObject* object)
{
    return object == QCoreApplication::instance() ? new TitledApplication : nullptr;
}

} // namespace

void NameApplicationForReaders() { QAccessible::installFactory(CreateApplicationAccessible); }

} // namespace kobant
