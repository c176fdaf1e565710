// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "frmOption.h"
#include "game/BoardWords.h"
#include "toolkit/Guarded.h"
#include "toolkit/qt/board/ImageArrayAccessible.h"
#include "toolkit/qt/controls/GothicFonts.h"
#include "toolkit/qt/controls/PixelArtIcon.h"
#include "toolkit/qt/controls/Screen.h"
#include "toolkit/SystemMetrics.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kobant {
namespace {

constexpr double StripHeightTwips = 540;
// The strip's controls end with "秒": a window never narrower keeps them in sight.
constexpr double StripContentTwips = 1350 + 315;

QFont LabelFont()
{
    QFont font;
    font.setFamilies(GothicFamilies());
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

frmMain::frmMain()
    : pin_(kobant::TwipsPerPixelX(), kobant::TwipsPerPixelY()),
      CntTimer_(1000, [this] { Guarded([this] { game_.CntTimer_Timer(); }); }),
      dTimer_(1, [this] { dTimer_Timer(); }), lblTime_(new QLabel), menuUndo_(new QAction(this))
{
    pictures_ = {pinIcon_.picture(), nonIcon_.picture(), okIcon_.picture(), curPinIcon_.picture(),
                 pindragIcon_.picture()};

    setWindowTitle(QStringLiteral("Kobant"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(PixelArtIcon({pinIcon_.pixmap(), QPixmap(QStringLiteral(":/pictures/pin16.xpm"))}));

    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildStrip();
    layout->addWidget(frm_);

    scroller_ = new QScrollArea(client);
    scroller_->setFrameShape(QFrame::NoFrame);
    // Cells are pictures, not controls: a press on the board moves no focus.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    // The window is sized to the board; a board lower than the scroll area's
    // own wish must not push it up over the strip.
    scroller_->setMinimumSize(1, 1);
    board_ = new ImageArrayWidget(pin_, *this, *this);
    AttachAccessible(*board_, pin_);
    board_->setAccessibleName(QString::fromUtf8(BoardWords::Name));
    board_->SetBackground(palette().color(QPalette::Window));
    board_->SetOrigin(QPoint(0, TwipsToPixelsY(StripHeightTwips)));
    scroller_->setWidget(board_);
    // The strip takes the focus from the start button; the keys still play.
    board_->TakeKeysFrom(*frm_);
    connect(board_, &ImageArrayWidget::CursorMoved, this, [this](const QRect& cell) {
        scroller_->ensureVisible(cell.center().x(), cell.center().y(), cell.width(), cell.height());
    });
    layout->addWidget(scroller_, 1);
    setCentralWidget(client);
    BuildMenu();

    // The template cell: hidden, 480 x 480 twips.
    pin_.SetLeft(0, 75);
    pin_.SetTop(0, 675);

    Form_Load();
    // From the start the keys play on the board, and the start button shows no focus.
    board_->setFocus(Qt::OtherFocusReason);
}

frmMain::~frmMain()
{
    // The board widget watches the cell array, a member: it must go first.
    delete takeCentralWidget();
}

void frmMain::BuildStrip()
{
    frm_ = new QWidget;
    frm_->setObjectName(QStringLiteral("frm"));
    frm_->setFixedHeight(TwipsToPixelsY(StripHeightTwips));
    frm_->setFocusPolicy(Qt::ClickFocus);

    btnStart_ = new QPushButton(frm_);
    btnStart_->setGeometry(TwipsRect(150, 50, 390, 390));
    const QPixmap face(QStringLiteral(":/pictures/start.xpm"));
    btnStart_->setIcon(PixelArtIcon({face}));
    btnStart_->setIconSize(face.size());
    btnStart_->setToolTip(QStringLiteral("開始"));
    btnStart_->setAccessibleName(btnStart_->toolTip());
    connect(btnStart_, &QPushButton::clicked, this, [this] { btnStart_Click(); });

    QLabel* lblTime = lblTime_.label();
    lblTime->setParent(frm_);
    lblTime->setGeometry(TwipsRect(750, 75, 540, 315));
    lblTime->setText(QStringLiteral("0"));
    // Label captions sit at the top of their boxes, against the border they
    // are aligned to.
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblTime->setIndent(1);
    lblTime->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblTime->setLineWidth(1);
    lblTime->setFont(LabelFont());
    lblTime->setAutoFillBackground(true);
    QPalette windowBackground = lblTime->palette();
    windowBackground.setColor(QPalette::Window, windowBackground.color(QPalette::Base));
    lblTime->setPalette(windowBackground);
    lblTime->setToolTip(QStringLiteral("経過秒数"));
    lblTime->setAccessibleName(lblTime->toolTip());

    Label1_ = new QLabel(QStringLiteral("秒"), frm_);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setGeometry(TwipsRect(1350, 150, 315, 315));
    Label1_->setFont(LabelFont());
}

void frmMain::BuildMenu()
{
    QMenuBar* bar = menuBar();
    menuKeys_ = new MenuBarKeys(*bar, *board_);
    menuGame_ = bar->addMenu(QStringLiteral("ゲーム(&G)"));
    connect(menuGame_, &QMenu::aboutToShow, this, [this] { TellMenuOpened(*menuGame_); });
    menuStart_ = menuGame_->addAction(QStringLiteral("開始(&S)"));
    connect(menuStart_, &QAction::triggered, this, [this] {
        menuStart_Click();
        menuKeys_->GiveBack();
    });
    QAction* menuUndo = menuUndo_.action();
    menuUndo->setText(QStringLiteral("一手もどす(&U)"));
    menuUndo->setEnabled(false);
    menuGame_->addAction(menuUndo);
    connect(menuUndo, &QAction::triggered, this, [this] {
        CancelDrag();
        Guarded([this] { game_.menuUndo_Click(); });
        menuKeys_->GiveBack();
    });
    menuGame_->addSeparator();
    menuOption_ = menuGame_->addAction(QStringLiteral("設定(&O)..."));
    connect(menuOption_, &QAction::triggered, this, [this] {
        menuOption_Click();
        menuKeys_->GiveBack();
    });
    menuGame_->addSeparator();
    menuEnd_ = menuGame_->addAction(QStringLiteral("終了(&X)"));
    connect(menuEnd_, &QAction::triggered, this, [this] { menuEnd_Click(); });
}

void frmMain::Form_Load()
{
    game_.settings = Settings{};
    Guarded([this] { game_.Start(); });
}

void frmMain::btnStart_Click()
{
    StartGame();
    frm_->setFocus();
}

void frmMain::menuStart_Click() { StartGame(); }

bool frmMain::StartGame()
{
    bool started = false;
    Guarded([this, &started] { started = game_.Start(); });
    return started;
}

void frmMain::CancelDrag()
{
    board_->CancelDrag();
    Guarded([this] { game_.CancelDrag(); });
}

void frmMain::dTimer_Timer()
{
    Guarded([this] { game_.dTimer_Timer(); });
}

void frmMain::menuOption_Click()
{
    // The dialog takes the mouse: a peg still held would never be dropped.
    CancelDrag();
    frmOption dialog(*this);
    dialog.exec();
}

void frmMain::menuEnd_Click() { close(); }

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // T: the seconds, for a reader; the strip shows them to the eye.
    if (event->key() == Qt::Key_T && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        TellSeconds();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    dTimer_.SetEnabled(false);
    CntTimer_.SetEnabled(false);
    const int cells = pin_.UBound();
    for (int i = 1; i <= cells; ++i)
        pin_.Unload(static_cast<int16>(i));
    QCoreApplication::exit(0);
}


float frmMain::frmHeight() const { return static_cast<float>(frm_->height()) * TwipsPerPixelY(); }

void frmMain::SetWindowSize(float width, float height)
{
    const float X = TwipsPerPixelX(), Y = TwipsPerPixelY();
    const int menuPx = GetSystemMetrics(SM_CYMENU);
    const int clientWidth
        = TwipsToPixelsX(width - 2.0 * GetSystemMetrics(SM_CXDLGFRAME) * X);
    const int clientHeight = TwipsToPixelsY(height - (GetSystemMetrics(SM_CYCAPTION) + menuPx) * Y
                                            - 2.0 * GetSystemMetrics(SM_CYDLGFRAME) * Y);
    const int strip = frm_->height();
    board_->setFixedSize(clientWidth, std::max(0, clientHeight - strip));
    // A board narrower than the strip's content or the menu's title keeps its
    // place at the left; the window is as wide as the window system would
    // make a captioned window anyway.
    const int leastWidth = std::max(TwipsToPixelsX(StripContentTwips), menuBar()->sizeHint().width());
    const int windowWidth = std::max(clientWidth, leastWidth);

    // A board larger than the screen scrolls inside a window that fits.
    QSize room(clientWidth, clientHeight);
    if (const QScreen* screen = this->screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        room = screen->availableGeometry().size() - frame - QSize(0, menuPx);
    }
    // A scroll bar in one direction takes room from the other; widen or
    // heighten the window for it while the screen allows.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool tall = clientHeight > room.height();
    const bool wide = windowWidth + (tall ? bar : 0) > room.width();
    const bool tallToo = tall || clientHeight + (wide ? bar : 0) > room.height();
    scroller_->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroller_->setVerticalScrollBarPolicy(tallToo ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int shownWidth = std::min(windowWidth + (tallToo ? bar : 0), room.width());
    const int shownHeight = std::min(clientHeight + (wide ? bar : 0), room.height());
    sizeKeeper_.Renew();
    setFixedSize(shownWidth, menuPx + shownHeight);
}

float frmMain::TwipsPerPixelX() const { return kobant::TwipsPerPixelX(); }
float frmMain::TwipsPerPixelY() const { return kobant::TwipsPerPixelY(); }

int16 frmMain::GetSystemMetrics(int16 index) const { return kobant::GetSystemMetrics(*this, index); }

int16 frmMain::GetAsyncKeyState(int16 key) { return board_->ButtonState(key); }

void frmMain::Randomize() { random_.Randomize(); }
float frmMain::Rnd() { return random_.Rnd(); }

void frmMain::CellMouseDown(int16 index, int16 button, int16 shift, float x, float y)
{
    Guarded([&] { game_.pin_MouseDown(index, button, shift, x, y); });
}

void frmMain::CellDragOver(int16 index, float x, float y, int16 state)
{
    Guarded([&] { game_.pin_DragOver(index, x, y, state); });
}

void frmMain::CellDragDrop(int16 index, float x, float y)
{
    Guarded([&] { game_.pin_DragDrop(index, x, y); });
}

} // namespace kobant
