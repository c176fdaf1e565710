// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelArtIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace kobant {
namespace {

bool Divides(QSize part, QSize whole)
{
    return !part.isEmpty() && whole.width() % part.width() == 0 && whole.height() % part.height() == 0
           && whole.width() / part.width() == whole.height() / part.height();
}

class PixelArtIconEngine final : public QIconEngine {
public:
    explicit PixelArtIconEngine(QList<QPixmap> pictures) : pictures_(std::move(pictures))
    {
        std::sort(pictures_.begin(), pictures_.end(),
                  [](const QPixmap& a, const QPixmap& b) { return a.width() > b.width(); });
    }

    QIconEngine* clone() const override { return new PixelArtIconEngine(*this); }
    QString key() const override { return QStringLiteral("kobant::PixelArtIconEngine"); }
    bool isNull() override { return pictures_.isEmpty(); }

    // A window manager picks from these; twice the largest saves it from
    // smoothing the picture up itself on a scaled screen.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (const QPixmap& picture : pictures_)
            sizes.append(picture.size());
        if (!pictures_.isEmpty())
            sizes.append(pictures_.front().size() * 2);
        return sizes;
    }

    // size is in device pixels: QIcon has applied the screen's scale already.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        if (pictures_.isEmpty() || size.isEmpty())
            return {};
        QPixmap scaled = Source(size).scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
        if (mode == QIcon::Normal)
            return scaled;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, scaled, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap scaled = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        scaled.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), scaled);
    }

private:
    // The largest picture that scales to size by a whole factor, else the
    // largest not above it, else the smallest.
    const QPixmap& Source(QSize size) const
    {
        for (const QPixmap& picture : pictures_) {
            if (Divides(picture.size(), size))
                return picture;
        }
        for (const QPixmap& picture : pictures_) {
            if (picture.width() <= size.width() && picture.height() <= size.height())
                return picture;
        }
        return pictures_.back();
    }

    QList<QPixmap> pictures_; // largest first
};

} // namespace

QIcon PixelArtIcon(const QList<QPixmap>& pictures) { return QIcon(new PixelArtIconEngine(pictures)); }

} // namespace kobant
