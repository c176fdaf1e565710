// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "FormLabelAccessible.h"

namespace kobant {
namespace {

// The room a caption has inside the label's frame, margin and indent...
int RoomFor(const QLabel& label, const QFontMetrics& metrics)
{
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // and a pixel clear of the far side, so that no glyph touches the frame
    return label.contentsRect().width() - 2 * label.margin() - indent - 1;
}

} // namespace

FormLabel::FormLabel(QLabel* label) : label_(label) { DescribeByCaption(*label); }

void FormLabel::SetCaption(const std::string& caption)
{
    label_->setText(QString::fromStdString(caption));
    FitCaption();
}

std::string FormLabel::Caption() const { return label_->text().toStdString(); }

void FormLabel::FitCaption()
{
    // A caption wider than the box is narrowed, not cut: the face and its
    // height stay, the glyphs grow slimmer.
    QFont face = label_->font();
    face.setStretch(QFont::Unstretched);
    const QFontMetrics metrics(face);
    const int room = RoomFor(*label_, metrics);
    const int width = metrics.horizontalAdvance(label_->text());
    int stretch = QFont::Unstretched;
    if (width > room && width > 0) {
        stretch = std::max(1, QFont::Unstretched * room / width);
        QFont narrowed = face;
        for (;; --stretch) {
            narrowed.setStretch(stretch);
            if (stretch == 1 || QFontMetrics(narrowed).horizontalAdvance(label_->text()) <= room)
                break;
        }
    }
    if (label_->font().stretch() != stretch) {
        face.setStretch(stretch);
        label_->setFont(face);
    }
}

} // namespace kobant
