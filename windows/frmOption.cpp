// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmOption.h"

#include "frmMain.h"
#include "game/BoardWords.h"
#include "toolkit/Guarded.h"
#include "toolkit/Numbers.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "toolkit/qt/controls/Screen.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace kobant {
namespace {

const char* const InvalidSizeMessage = "面の大きさの値が不正です";

QLabel* NewLabel(const char* caption, double left, double top, double width, double height, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setGeometry(TwipsRect(left, top, width, height));
    return label;
}

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

} // namespace

frmOption::frmOption(frmMain& main) : QDialog(&main), main_(main)
{
    setWindowTitle(QStringLiteral("設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/spanner32.xpm")));
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/spanner16.xpm")));
    setWindowIcon(icon);
    setFixedSize(TwipsToPixelsX(4785), TwipsToPixelsY(2835));

    // Created in tab order.
    txtX_ = NewDigitBox(525, 375);
    txtY_ = NewDigitBox(1575, 375);
    txtPinMg_ = NewDigitBox(525, 1125);
    chkBorder_ = new QCheckBox(QStringLiteral("アイコンに枠を付ける"), this);
    chkBorder_->setGeometry(TwipsRect(525, 1575, 3240, 315));
    chkRnd_ = new QCheckBox(QStringLiteral("開始位置をランダムにする"), this);
    chkRnd_->setGeometry(TwipsRect(525, 1950, 3240, 240));
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setGeometry(TwipsRect(1950, 2400, 1290, 315));
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, [this] { Guarded([this] { btnOK_Click(); }); });
    btnCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel_->setGeometry(TwipsRect(3375, 2400, 1290, 315));
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    Label1_ = NewLabel("×", 1275, 450, 240, 240, this);
    Label2_ = NewLabel("面の大きさ :", 525, 150, 1665, 240, this);
    Label3_ = NewLabel("ピンの間隔 :", 525, 900, 1665, 240, this);
    // Readers name each box by the label over it, the two size boxes by which
    // of the two they are.
    txtX_->setAccessibleName(Label2_->text() + QString::fromUtf8(BoardWords::AcrossBox));
    txtY_->setAccessibleName(Label2_->text() + QString::fromUtf8(BoardWords::DownBox));
    txtPinMg_->setAccessibleName(Label3_->text());
    for (QWidget* label : {static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label2_),
                           static_cast<QWidget*>(Label3_)})
        label->setFocusPolicy(Qt::NoFocus);
    setTabOrder(txtX_, txtY_);
    setTabOrder(txtY_, txtPinMg_);
    setTabOrder(txtPinMg_, chkBorder_);
    setTabOrder(chkBorder_, chkRnd_);
    setTabOrder(chkRnd_, btnOK_);
    setTabOrder(btnOK_, btnCancel_);

    Form_Load();
    txtX_->setFocus(Qt::TabFocusReason);
}

FormTextBox* frmOption::NewDigitBox(double left, double top)
{
    auto* box = new FormTextBox(this);
    box->setGeometry(TwipsRect(left, top, 690, 315));
    box->setMaxLength(3);
    // Text that is pasted or dropped obeys the same rule as typing.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), box));
    box->GotFocus = [box] {
        box->SetSelStart(0);
        box->SetSelLength(static_cast<int>(box->text().size()));
    };
    box->KeyPress = &frmOption::FilterKey;
    // What the box holds, for readers: Orca 43 reads a Qt box it lands on by
    // its name and selection but leaves out the text itself.
    connect(box, &QLineEdit::textChanged, box, [box](const QString& text) { box->setAccessibleDescription(text); });
    return box;
}

void frmOption::FilterKey(int16& KeyAscii)
{
    const bool digit = KeyAscii >= 48 && KeyAscii <= 57;
    if (!digit && KeyAscii != 8)
        KeyAscii = 0;
}

void frmOption::Form_Load()
{
    const QPoint mainTopLeft = main_.frameGeometry().topLeft();
    move(mainTopLeft + QPoint(TwipsToPixelsX(300), TwipsToPixelsY(300)));
    const Settings& settings = main_.game().settings;
    txtX_->setText(QString::fromStdString(Str16(settings.MaxPinWidth)));
    txtY_->setText(QString::fromStdString(Str16(settings.MaxPinHeight)));
    txtPinMg_->setText(QString::fromStdString(Str16(settings.PinMg)));
    chkBorder_->setCheckState(settings.PinBorder == 1 ? Qt::Checked : Qt::Unchecked);
    chkRnd_->setCheckState(settings.StartRndFlag == 1 ? Qt::Checked : Qt::Unchecked);
}

void frmOption::Refuse(FormTextBox* box)
{
    MsgBox(this, InvalidSizeMessage, MB_ICONEXCLAMATION);
    box->setFocus(Qt::OtherFocusReason);
}

void frmOption::btnOK_Click()
{
    const double width = Val(TextOf(txtX_));
    if (!(width > 0)) {
        Refuse(txtX_);
        return;
    }
    const double height = Val(TextOf(txtY_));
    if (!(height > 0)) {
        Refuse(txtY_);
        return;
    }
    // Beyond the two size tests: a board that cannot be built or a gap that
    // cannot be laid out is refused here, before any setting changes.
    const double gap = Val(TextOf(txtPinMg_));
    const auto fits = [](double value) { return value > -32768.5 && value < 32767.5; };
    if (!fits(width) || !fits(height)) {
        Refuse(txtX_);
        return;
    }
    if (!fits(gap)) {
        Refuse(txtPinMg_);
        return;
    }
    Settings candidate;
    candidate.MaxPinWidth = CInt16(width);
    candidate.MaxPinHeight = CInt16(height);
    candidate.PinMg = CInt16(gap);
    candidate.PinBorder = chkBorder_->isChecked() ? 1 : 0;
    candidate.StartRndFlag = chkRnd_->isChecked() ? 1 : 0;
    switch (main_.game().CheckSettings(candidate)) {
    case SettingsFault::BoardSize: Refuse(txtX_); return;
    case SettingsFault::Gap: Refuse(txtPinMg_); return;
    case SettingsFault::None: break;
    }
    main_.game().settings = candidate;
    main_.StartGame();
    accept();
}

void frmOption::btnCancel_Click() { reject(); }

void frmOption::keyPressEvent(QKeyEvent* event)
{
    // Escape clicks the cancel button rather than closing past it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kobant
