// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageArrayAccessible.h"

#include "ImageArrayWidget.h"
#include "ImageCellAccessible.h"

#include <QHash>

namespace kobant {
namespace {

// The factory is handed only the widget; this tells it the widget's cells.
QHash<const QObject*, const ImageArray*>& AttachedCells()
{
    static QHash<const QObject*, const ImageArray*> attached;
    return attached;
}

QAccessibleInterface* CreateBoardAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(ImageArrayWidget::staticMetaObject.className()))
        return nullptr;
    const ImageArray* cells = AttachedCells().value(object);
    return cells ? new ImageArrayAccessible(*static_cast<ImageArrayWidget*>(object), *cells) : nullptr;
}

} // namespace

void AttachAccessible(ImageArrayWidget& widget, const ImageArray& cells)
{
    static const bool installed = [] {
        QAccessible::installFactory(CreateBoardAccessible);
        return true;
    }();
    (void)installed;
    AttachedCells().insert(&widget, &cells);
    QObject::connect(&widget, &QObject::destroyed, [](QObject* gone) { AttachedCells().remove(gone); });
}

ImageArrayAccessible::ImageArrayAccessible(ImageArrayWidget& widget, const ImageArray& cells)
    : QAccessibleWidget(&widget, QAccessible::Table), cells_(cells),
      reloads_(QObject::connect(&widget, &ImageArrayWidget::CellsReloaded, &widget, [this] { ForgetCells(); })),
      changes_(QObject::connect(&widget, &ImageArrayWidget::CellContentsChanged, &widget,
                                [this](int16 index) { CellChanged(index); })),
      focusings_(
          QObject::connect(&widget, &ImageArrayWidget::FocusAboutToBeTold, &widget, [this] { RenewChangedCells(); }))
{}

ImageArrayAccessible::~ImageArrayAccessible()
{
    QObject::disconnect(reloads_);
    QObject::disconnect(changes_);
    QObject::disconnect(focusings_);
    ForgetCells();
}

const ImageArrayWidget& ImageArrayAccessible::board() const { return *static_cast<const ImageArrayWidget*>(widget()); }

void ImageArrayAccessible::ForgetCells()
{
    for (const auto& [index, id] : cellIds_)
        QAccessible::deleteAccessibleInterface(id);
    cellIds_.clear();
    changed_.clear();
}

void ImageArrayAccessible::CellChanged(int16 index)
{
    if (cellIds_.contains(index))  // else no reader holds it
        changed_.insert(index);
}

void ImageArrayAccessible::RenewChangedCells()
{
    for (const int16 index : changed_) {
        if (const auto found = cellIds_.find(index); found != cellIds_.end()) {
            QAccessible::deleteAccessibleInterface(found->second);
            cellIds_.erase(found);
        }
    }
    changed_.clear();
}

QString ImageArrayAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Description)
        return QAccessibleWidget::text(type);
    return childCount() > 0 ? QString::fromStdString(board().Descriptions().BoardDescription()) : QString();
}

int ImageArrayAccessible::childCount() const { return cells_.UBound(); }

QAccessibleInterface* ImageArrayAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto element = static_cast<int16>(index + 1);
    if (!cells_.TryGet(element))
        return nullptr;
    if (const auto found = cellIds_.find(element); found != cellIds_.end())
        return QAccessible::accessibleInterface(found->second);
    auto* cell = new ImageCellAccessible(const_cast<ImageArrayAccessible&>(*this), element);
    cellIds_.emplace(element, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int ImageArrayAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const ImageCellAccessible*>(child);
    return cell && cell->parent() == this && cell->isValid() ? cell->index() - 1 : -1;
}

QAccessibleInterface* ImageArrayAccessible::childAt(int x, int y) const
{
    const int16 index = board().CellAt(board().mapFromGlobal(QPoint(x, y)));
    return index != 0 ? child(index - 1) : nullptr;
}

QAccessibleInterface* ImageArrayAccessible::focusChild() const
{
    return board().HoldsKeys() ? child(board().Cursor().Index() - 1) : nullptr;
}

} // namespace kobant
