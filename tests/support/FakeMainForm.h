// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window without a display: plain controls whose state tests read,
// and window-system answers they set.

#include "game/Game.h"
#include "game/MainForm.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kobant::testing {

struct FakeTimer : Timer {
    bool enabled = false;
    void SetEnabled(bool e) override { enabled = e; }
    bool Enabled() const override { return enabled; }
};

struct FakeLabel : Label {
    std::string caption;
    void SetCaption(const std::string& c) override { caption = c; }
    std::string Caption() const override { return caption; }
};

struct FakeMenuItem : MenuItem {
    bool enabled = true;
    void SetEnabled(bool e) override { enabled = e; }
    bool Enabled() const override { return enabled; }
};

class FakeMainForm : public MainForm {
public:
    explicit FakeMainForm(float twipsPerPixel = 15);

    // The window-system answers; Windows-like defaults.
    int16 captionPx = 18, framePx = 3, menuPx = 19;
    int16 leftButton = 0, rightButton = 0, middleButton = 0;
    std::deque<float> rndValues;  // consumed by Rnd(); 0 when empty
    int randomizeCalls = 0;

    // What the game did.
    float windowWidth = 0, windowHeight = 0;
    // Every outcome reported, in order; a benchmark keeps only the count of ends.
    std::vector<Outcome> reported;
    bool keepReports = true;
    int ends = 0;
    // Runs as each outcome is reported, after it has been recorded. The end's
    // message is modal: this is where a test sees the state the player sees.
    std::function<void(const Outcome&)> whileReported;
    int dragsBegun = 0;

    Picture pinPicture{32, 32, nullptr}, nonPicture{32, 32, nullptr}, okPicture{32, 32, nullptr},
        curPinPicture{32, 32, nullptr}, dragPicture{32, 32, nullptr};

    ImageArray& pin() override { return pin_; }
    // The controls the game switches, whose state tests read.
    FakeTimer& dTimer() override { return dTimer_; }
    FakeTimer& CntTimer() override { return CntTimer_; }
    FakeLabel& lblTime() override { return lblTime_; }
    FakeMenuItem& menuUndo() override { return menuUndo_; }
    const CellPictures& Pictures() const override { return pictures_; }
    float frmHeight() const override { return 540; }
    void SetWindowSize(float width, float height) override;
    float TwipsPerPixelX() const override { return twipsPerPixel_; }
    float TwipsPerPixelY() const override { return twipsPerPixel_; }
    int16 GetSystemMetrics(int16 index) const override;
    int16 GetAsyncKeyState(int16 key) override;
    void Report(const Outcome& what) override;
    void Randomize() override { ++randomizeCalls; }
    float Rnd() override;

    // The ends reported, and the outcomes since the last call to TakeReported.
    std::vector<outcome::Ended> Ends() const;
    std::vector<Outcome> TakeReported();

    // The client area that the window size leaves, twips.
    float ClientWidth() const;
    float ClientHeight() const;

private:
    class DragCounter : public ImageArrayObserver {
    public:
        explicit DragCounter(int& drags) : drags_(drags) {}
        void CellChanged(int16) override {}
        void ArrayChanged() override {}
        void DragBegun(int16) override { ++drags_; }

    private:
        int& drags_;
    };

    float twipsPerPixel_;
    FakeTimer dTimer_, CntTimer_;
    FakeLabel lblTime_;
    FakeMenuItem menuUndo_;
    ImageArray pin_;
    CellPictures pictures_;
    DragCounter dragCounter_{dragsBegun};
};

} // namespace kobant::testing
