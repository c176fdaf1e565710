// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for input to pixels: the least a Qt program can do to answer
// the pointer. A bare widget, as large as the game's window, whose square of a
// cell's size under the pointer turns black on a press and white on release;
// with a button held, the square follows the pointer, the one left turning
// white again. Only that square is repainted, as a board must repaint only the
// cells that change: a floor that filled a window of the largest board on
// every press would itself cost more than the change it shows.
// Usage: floor_widget [WIDTH HEIGHT]

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int CellPx = 32;

class Floor : public QWidget {
public:
    Floor() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (!square_.isNull())
            painter.fillRect(square_, Qt::black);
    }
    void mousePressEvent(QMouseEvent* event) override { MoveSquare(SquareAt(event)); }
    void mouseReleaseEvent(QMouseEvent*) override { MoveSquare({}); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() != Qt::NoButton)
            MoveSquare(SquareAt(event));
    }

private:
    static QRect SquareAt(const QMouseEvent* event)
    {
        const QPoint centre = event->position().toPoint();
        return {centre - QPoint(CellPx / 2, CellPx / 2), QSize(CellPx, CellPx)};
    }

    void MoveSquare(const QRect& square)
    {
        if (square == square_)
            return;
        update(square_);
        square_ = square;
        update(square_);
    }

    QRect square_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Floor floor;
    floor.setWindowTitle(QStringLiteral("Floor"));
    if (argc == 3)
        floor.resize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
    else
        floor.resize(190, 245);
    floor.show();
    return QApplication::exec();
}
