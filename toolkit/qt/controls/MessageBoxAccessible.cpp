// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace kobant {
namespace {

// QMessageBox's own name for the label that shows its text.
constexpr const char* TextLabelName = "qt_msgbox_label";

// The text as a paragraph, which readers do not gather as a loose label.
class TextParagraph final : public QAccessibleWidget {
public:
    explicit TextParagraph(QLabel* label) : QAccessibleWidget(label, QAccessible::Paragraph) {}

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? static_cast<const QLabel*>(widget())->text() : QString();
    }
};

QAccessibleInterface* CreateTextAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || object->objectName() != QLatin1String(TextLabelName))
        return nullptr;
    return new TextParagraph(static_cast<QLabel*>(object));
}

} // namespace

void KeepMessageTextLabelsFromReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateTextAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace kobant
