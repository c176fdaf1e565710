// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: toolbar strip, game menu, the board, and the game itself.

#include "game/Game.h"
#include "toolkit/qt/board/ImageArrayWidget.h"
#include "toolkit/qt/board/PictureHolder.h"
#include "toolkit/qt/controls/FormLabel.h"
#include "toolkit/qt/controls/FormMenuItem.h"
#include "toolkit/qt/controls/FormTimer.h"
#include "toolkit/qt/desktop/FixedSizeKeeper.h"
#include "toolkit/qt/desktop/MenuBarKeys.h"
#include "toolkit/Random.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace kobant {

class frmMain : public QMainWindow, private MainForm, private CellEvents, private CellDescriptions {
    Q_OBJECT
public:
    // Builds the window's design and runs its load handler; show it after.
    frmMain();
    ~frmMain() override;

    Game& game() { return game_; }
    const Game& game() const { return game_; }

    void Form_Load();
    void btnStart_Click();
    void menuStart_Click();
    void menuOption_Click();
    void menuEnd_Click();

    // The design's controls, for the dialogs and for tests. The game reaches
    // the ones it switches through MainForm, by the same names.
    QWidget* frm() const { return frm_; }
    QPushButton* btnStart() const { return btnStart_; }
    FormLabel& lblTime() override { return lblTime_; }
    const FormLabel& lblTime() const { return lblTime_; }
    QLabel* Label1() const { return Label1_; }
    QMenu* menuGame() const { return menuGame_; }
    QAction* menuStart() const { return menuStart_; }
    FormMenuItem& menuUndo() override { return menuUndo_; }
    const FormMenuItem& menuUndo() const { return menuUndo_; }
    QAction* menuOption() const { return menuOption_; }
    QAction* menuEnd() const { return menuEnd_; }
    FormTimer& CntTimer() override { return CntTimer_; }
    FormTimer& dTimer() override { return dTimer_; }
    ImageArrayWidget* board() const { return board_; }
    QScrollArea* boardScroller() const { return scroller_; }
    ImageArray& pin() override { return pin_; }
    const ImageArray& pin() const { return pin_; }
    const CellPictures& Pictures() const override { return pictures_; }

    // Start for the settings dialog's OK: a new game, told to readers.
    bool StartGame();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Form_Unload();
    void CancelDrag();
    void dTimer_Timer();

    // What screen readers are told of each step (frmMainSteps.cpp).
    void Tell(const std::string& text);
    void TellNewGame(std::string text);
    void TellSeconds();
    void TellMenuOpened(const QMenu& menu);
    void TellAfterFocus(std::function<void()> tell);
    void BuildStrip();
    void BuildMenu();

    // MainForm
    float frmHeight() const override;
    void SetWindowSize(float width, float height) override;
    float TwipsPerPixelX() const override;
    float TwipsPerPixelY() const override;
    int16 GetSystemMetrics(int16 index) const override;
    int16 GetAsyncKeyState(int16 key) override;
    void Report(const Outcome& what) override;
    void Randomize() override;
    float Rnd() override;

    // CellEvents
    void CellMouseDown(int16 index, int16 button, int16 shift, float x, float y) override;
    void CellDragOver(int16 index, float x, float y, int16 state) override;
    void CellDragDrop(int16 index, float x, float y) override;

    // CellDescriptions
    std::string CellDescription(int16 index) const override;
    std::string CellName(int16 index) const override;
    std::string BoardDescription() const override;

    PictureHolder curPinIcon_{QStringLiteral(":/pictures/curpin.xpm")};
    PictureHolder okIcon_{QStringLiteral(":/pictures/ok.xpm")};
    PictureHolder nonIcon_{QStringLiteral(":/pictures/non.xpm")};
    PictureHolder pinIcon_{QStringLiteral(":/pictures/pin32.xpm")};
    PictureHolder pindragIcon_{QStringLiteral(":/pictures/pindrag.xpm")};
    CellPictures pictures_;
    ImageArray pin_;
    Random random_;

    QWidget* frm_ = nullptr;
    QPushButton* btnStart_ = nullptr;
    QLabel* Label1_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    ImageArrayWidget* board_ = nullptr;
    QMenu* menuGame_ = nullptr;
    QAction* menuStart_ = nullptr;
    QAction* menuOption_ = nullptr;
    QAction* menuEnd_ = nullptr;
    MenuBarKeys* menuKeys_ = nullptr;
    FixedSizeKeeper sizeKeeper_{*this};

    // A new game's notice waits for the window to be active again when a
    // dialog started it: readers speak the window first, and would cut it.
    std::string toldWhenActive_;

    FormTimer CntTimer_;
    FormTimer dTimer_;
    FormLabel lblTime_;
    FormMenuItem menuUndo_;
    Game game_{*this};
};

} // namespace kobant
