// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeMainForm.h"

#include "toolkit/SystemMetrics.h"

#include <utility>

namespace kobant::testing {

FakeMainForm::FakeMainForm(float twipsPerPixel) : twipsPerPixel_(twipsPerPixel), pin_(twipsPerPixel, twipsPerPixel)
{
    pictures_ = {&pinPicture, &nonPicture, &okPicture, &curPinPicture, &dragPicture};
    pin_.SetObserver(&dragCounter_);
}

void FakeMainForm::SetWindowSize(float width, float height)
{
    windowWidth = width;
    windowHeight = height;
}

int16 FakeMainForm::GetSystemMetrics(int16 index) const
{
    switch (index) {
    case SM_CYCAPTION: return captionPx;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return framePx;
    case SM_CYMENU: return menuPx;
    default: return 0;
    }
}

int16 FakeMainForm::GetAsyncKeyState(int16 key)
{
    return key == VK_LBUTTON ? leftButton : key == VK_RBUTTON ? rightButton : key == VK_MBUTTON ? middleButton : 0;
}

void FakeMainForm::Report(const Outcome& what)
{
    if (std::holds_alternative<outcome::Ended>(what))
        ++ends;
    if (keepReports)
        reported.push_back(what);
    if (whileReported)
        whileReported(what);
}

std::vector<outcome::Ended> FakeMainForm::Ends() const
{
    std::vector<outcome::Ended> found;
    for (const Outcome& what : reported)
        if (const auto* ended = std::get_if<outcome::Ended>(&what))
            found.push_back(*ended);
    return found;
}

std::vector<Outcome> FakeMainForm::TakeReported() { return std::exchange(reported, {}); }

float FakeMainForm::Rnd()
{
    if (rndValues.empty())
        return 0;
    const float value = rndValues.front();
    rndValues.pop_front();
    return value;
}

float FakeMainForm::ClientWidth() const { return windowWidth - 2.0f * framePx * twipsPerPixel_; }

float FakeMainForm::ClientHeight() const
{
    return windowHeight - (captionPx + menuPx + 2.0f * framePx) * twipsPerPixel_;
}

} // namespace kobant::testing
