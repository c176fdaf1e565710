// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormLabelAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QSet>

namespace kobant {
namespace {

QSet<const QObject*>& DescribedLabels()
{
    static QSet<const QObject*> labels;
    return labels;
}

class CaptionDescribedLabel final : public QAccessibleWidget {
public:
    explicit CaptionDescribedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (type) {
        case QAccessible::Name: return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Description: return label->text();
        default: return QAccessibleWidget::text(type);
        }
    }
};

QAccessibleInterface* CreateLabelAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !DescribedLabels().contains(object))
        return nullptr;
    return new CaptionDescribedLabel(static_cast<QLabel*>(object));
}

} // namespace

void DescribeByCaption(QLabel& label)
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateLabelAccessible);
        return true;
    }();
    (void)installed;
    DescribedLabels().insert(&label);
    QObject::connect(&label, &QObject::destroyed, [](QObject* gone) { DescribedLabels().remove(gone); });
}

} // namespace kobant
