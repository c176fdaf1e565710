// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the board into an image: the whole 5 x 5 board, and one screenful
// of the 180 x 180 board.

#include "game/Game.h"
#include "tests/support/FakeMainForm.h"
#include "toolkit/qt/board/ImageArrayWidget.h"
#include "toolkit/qt/board/PictureHolder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace kobant::testing {
namespace {

struct NoEvents : CellEvents {
    void CellMouseDown(int16, int16, int16, float, float) override {}
    void CellDragOver(int16, float, float, int16) override {}
    void CellDragDrop(int16, float, float) override {}
};

struct NoDescriptions : CellDescriptions {
    std::string CellDescription(int16) const override { return {}; }
    std::string CellName(int16) const override { return {}; }
    std::string BoardDescription() const override { return {}; }
};

void BM_Paint(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const PictureHolder pin(QStringLiteral(":/pictures/pin32.xpm")), non(QStringLiteral(":/pictures/non.xpm"));
    FakeMainForm form;
    form.pinPicture = *pin.picture();
    form.nonPicture = *non.picture();
    Game game(form);
    game.settings.MaxPinWidth = game.settings.MaxPinHeight = static_cast<int16>(side);
    game.Start();

    NoEvents events;
    NoDescriptions descriptions;
    ImageArrayWidget widget(form.pin(), events, descriptions);
    widget.SetOrigin(QPoint(0, 36));
    const int width = 5 + side * 37, height = 5 + side * 37;
    widget.setFixedSize(width, height);
    const QRect screenful(0, 0, std::min(width, 1280), std::min(height, 1024));
    QImage image(screenful.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&image, QPoint(), QRegion(screenful));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Paint)->Arg(5)->Arg(180)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kobant::testing

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
