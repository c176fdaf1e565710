// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: board size, gap, cell border and random start hole.

#include "toolkit/Int16.h"
#include "toolkit/qt/controls/FormTextBox.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kobant {

class frmMain;

class frmOption : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load handler against the main window.
    explicit frmOption(frmMain& main);

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

    FormTextBox* txtX() const { return txtX_; }
    FormTextBox* txtY() const { return txtY_; }
    FormTextBox* txtPinMg() const { return txtPinMg_; }
    QCheckBox* chkBorder() const { return chkBorder_; }
    QCheckBox* chkRnd() const { return chkRnd_; }
    QPushButton* btnOK() const { return btnOK_; }
    QPushButton* btnCancel() const { return btnCancel_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }

    // The key filter of the three boxes: digits and backspace pass.
    static void FilterKey(int16& KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FormTextBox* NewDigitBox(double left, double top);
    void Refuse(FormTextBox* box);

    frmMain& main_;
    FormTextBox* txtX_;
    FormTextBox* txtY_;
    FormTextBox* txtPinMg_;
    QCheckBox* chkBorder_;
    QCheckBox* chkRnd_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
};

} // namespace kobant
