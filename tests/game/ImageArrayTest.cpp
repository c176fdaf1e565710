// SPDX-License-Identifier: GPL-3.0-or-later
// The cell array: elements loaded from the template and unloaded at run time,
// sizes taken from pictures, and the notices the board widget repaints by.

#include "game/CellTag.h"
#include "toolkit/ImageArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kobant::testing {
namespace {

const Picture peg{32, 32, nullptr};
const Picture otherPeg{32, 32, nullptr};
const Picture wide{40, 20, nullptr};

TEST(ImageArrayTest, StartsWithOnlyTheHiddenTemplate)
{
    const ImageArray pin(15, 15);
    EXPECT_EQ(pin.UBound(), 0);
    const Cell& pattern = pin[0];
    EXPECT_FALSE(pattern.Visible);
    EXPECT_EQ(pattern.picture, nullptr);
    EXPECT_EQ(pattern.Tag, CellTag::Blank);
    EXPECT_EQ(pattern.Width, 480);
    EXPECT_EQ(pattern.Height, 480);
}

TEST(ImageArrayTest, LoadCopiesTheTemplateAsItIsNowAndStartsHiddenAndEnabled)
{
    ImageArray pin(15, 15);
    pin.SetBorderStyle(0, 1);
    pin.SetSize(0, 300, 200);
    pin.SetVisible(0, true);
    pin.SetEnabled(0, false);
    pin.Load(1);
    pin.SetBorderStyle(0, 0);

    const Cell& cell = pin[1];
    EXPECT_EQ(cell.BorderStyle, 1);
    EXPECT_EQ(cell.Width, 300);
    EXPECT_EQ(cell.Height, 200);
    EXPECT_FALSE(cell.Visible);
    EXPECT_TRUE(cell.Enabled);
    EXPECT_EQ(cell.Tag, CellTag::Blank);
}

TEST(ImageArrayTest, TheUpperBoundIsTheHighestLoadedElement)
{
    ImageArray pin(15, 15);
    for (int16 i = 1; i <= 3; ++i)
        pin.Load(i);
    EXPECT_EQ(pin.UBound(), 3);

    pin.Unload(3);
    EXPECT_EQ(pin.UBound(), 2);
    pin.Unload(1);  // a gap does not lower the bound
    EXPECT_EQ(pin.UBound(), 2);
    pin.Unload(2);  // nor does it keep it up once the top goes
    EXPECT_EQ(pin.UBound(), 0);

    pin.Load(5);
    EXPECT_EQ(pin.UBound(), 5);
    EXPECT_EQ(pin.TryGet(4), nullptr);
}

TEST(ImageArrayTest, AnElementNotLoadedCannotBeReachedButReadsHiddenUnchecked)
{
    ImageArray pin(15, 15);
    pin.Load(1);
    pin.Load(2);
    pin.SetVisible(1, true);
    pin.SetTag(1, CellTag::Set);
    pin.Unload(1);

    EXPECT_THROW(pin[1], std::out_of_range);
    EXPECT_THROW(pin[3], std::out_of_range);
    EXPECT_THROW(pin[-1], std::out_of_range);
    EXPECT_THROW(pin.SetTag(1, CellTag::Non), std::out_of_range);
    EXPECT_THROW(pin.Drag(1), std::out_of_range);
    EXPECT_EQ(pin.TryGet(1), nullptr);
    EXPECT_EQ(pin.TryGet(-1), nullptr);
    EXPECT_NE(pin.TryGet(2), nullptr);
    EXPECT_FALSE(pin.Unchecked(1).Visible);
    EXPECT_EQ(pin.Unchecked(1).Tag, CellTag::Blank);
}

TEST(ImageArrayTest, LoadAndUnloadRefuseWhatCannotBeDone)
{
    ImageArray pin(15, 15);
    pin.Load(1);
    EXPECT_THROW(pin.Load(1), std::invalid_argument);
    EXPECT_THROW(pin.Load(0), std::invalid_argument);
    EXPECT_THROW(pin.Load(-1), std::invalid_argument);
    EXPECT_THROW(pin.Unload(0), std::invalid_argument);
    EXPECT_THROW(pin.Unload(2), std::logic_error);
    EXPECT_EQ(pin.UBound(), 1);
}

TEST(ImageArrayTest, AReloadedElementKeepsNothingOfItsPreviousLife)
{
    ImageArray pin(15, 15);
    pin.Load(1);
    pin.SetPicture(1, &peg);
    pin.SetTag(1, CellTag::Set);
    pin.SetVisible(1, true);
    pin.SetEnabled(1, false);
    pin.SetDragIcon(1, &peg);
    pin.SetLeft(1, 75);
    pin.Unload(1);
    pin.Load(1);

    const Cell& cell = pin[1];
    EXPECT_EQ(cell.picture, nullptr);
    EXPECT_EQ(cell.DragIcon, nullptr);
    EXPECT_EQ(cell.Tag, CellTag::Blank);
    EXPECT_FALSE(cell.Visible);
    EXPECT_TRUE(cell.Enabled);
    EXPECT_EQ(cell.Left, 0);
    EXPECT_EQ(cell.Width, 480);
}

TEST(ImageArrayTest, ACellTakesItsSizeFromItsPictureAndBorder)
{
    ImageArray pin(12, 15);
    pin.Load(1);
    pin.SetPicture(1, &peg);
    EXPECT_EQ(pin[1].Width, 384);
    EXPECT_EQ(pin[1].Height, 480);
    EXPECT_EQ(pin[1].picture, &peg);  // shared, not copied

    pin.SetBorderStyle(1, 1);  // one pixel each side
    EXPECT_EQ(pin[1].Width, 408);
    EXPECT_EQ(pin[1].Height, 510);

    pin.SetPicture(1, &wide);
    EXPECT_EQ(pin[1].Width, 504);
    EXPECT_EQ(pin[1].Height, 330);

    pin.SetBorderStyle(1, 0);
    EXPECT_EQ(pin[1].Width, 480);
    EXPECT_EQ(pin[1].Height, 300);
}

TEST(ImageArrayTest, OnlyAPicturelessElementCanBeSizedByHand)
{
    ImageArray pin(15, 15);
    pin.Load(1);
    pin.SetSize(1, 100, 50);
    EXPECT_EQ(pin[1].Width, 100);
    EXPECT_EQ(pin[1].Height, 50);
    pin.SetPicture(1, &peg);
    pin.SetSize(1, 100, 50);
    EXPECT_EQ(pin[1].Width, 480);
    EXPECT_EQ(pin[1].Height, 480);
}

TEST(ImageArrayTest, PositionsAndTagsReadBackExactlyAsWritten)
{
    ImageArray pin(15, 15);
    pin.Load(1);
    pin.SetLeft(1, 2295.0f);
    pin.SetTop(1, 1144.80005f);
    EXPECT_EQ(pin[1].Left, 2295.0f);
    EXPECT_EQ(pin[1].Top, 1144.80005f);
    for (CellTag tag : {CellTag::Set, CellTag::Non, CellTag::Ok}) {
        pin.SetTag(1, tag);
        EXPECT_EQ(pin[1].Tag, tag);
    }
}

TEST(CellTagTest, TheStateTextsAreExact)
{
    EXPECT_EQ(TagText(CellTag::Set), "set");
    EXPECT_EQ(TagText(CellTag::Non), "non");
    EXPECT_EQ(TagText(CellTag::Ok), "ok");
    EXPECT_EQ(TagText(CellTag::Blank), "");
}

// What the widget would repaint: the cell as it stood at each notice.
class NoticeRecorder : public ImageArrayObserver {
public:
    explicit NoticeRecorder(const ImageArray& pin) : pin_(pin) {}

    struct Seen {
        int16 index;
        float left, width;
        bool visible;
        const Picture* picture;
    };
    std::vector<Seen> cells;
    int arrayChanges = 0;
    std::vector<int16> drags;
    std::vector<int16> moves;
    std::vector<int16> tags;

    void CellChanged(int16 index) override
    {
        const Cell& c = pin_[index];
        cells.push_back({index, c.Left, c.Width, c.Visible, c.picture});
    }
    void ArrayChanged() override { ++arrayChanges; }
    void DragBegun(int16 index) override { drags.push_back(index); }
    void CellMoved(int16 index) override { moves.push_back(index); }
    void TagChanged(int16 index) override { tags.push_back(index); }

private:
    const ImageArray& pin_;
};

class ImageArrayNoticeTest : public ::testing::Test {
protected:
    ImageArrayNoticeTest()
    {
        pin.Load(1);
        pin.SetPicture(1, &peg);
        pin.SetVisible(1, true);
        pin.SetObserver(&seen);
    }
    ImageArray pin{15, 15};
    NoticeRecorder seen{pin};
};

// What finds cells by their place must hear of every new place or size, of
// a hidden cell too, and of nothing else.
TEST_F(ImageArrayNoticeTest, EveryNewPlaceOrSizeIsReportedAsAMove)
{
    pin.Load(2);
    pin.SetLeft(2, 40);  // hidden
    pin.SetTop(1, 30);
    pin.SetPicture(1, &wide);
    pin.SetBorderStyle(1, 1);
    EXPECT_EQ(seen.moves, (std::vector<int16>{2, 1, 1, 1}));
    seen.moves.clear();
    pin.SetPicture(1, &peg);  // back to a picture of the other size
    pin.SetPicture(1, &otherPeg);  // the same size: no move
    pin.SetTag(1, CellTag::Set);
    EXPECT_EQ(seen.moves, (std::vector<int16>{1}));
}

TEST_F(ImageArrayNoticeTest, AShownCellsTagChangeIsReportedOnceAndOnlyWhenItChanges)
{
    pin.SetTag(1, CellTag::Set);
    pin.SetTag(1, CellTag::Set);
    pin.SetTag(1, CellTag::Ok);
    pin.Load(2);
    pin.SetTag(2, CellTag::Non);  // hidden: nothing to tell
    EXPECT_EQ(seen.tags, (std::vector<int16>{1, 1}));
}

TEST_F(ImageArrayNoticeTest, AVisibleCellThatMovesIsReportedWhereItWasAndWhereItIs)
{
    pin.SetLeft(1, 75);
    ASSERT_EQ(seen.cells.size(), 2u);
    EXPECT_EQ(seen.cells[0].left, 0);
    EXPECT_EQ(seen.cells[1].left, 75);
}

TEST_F(ImageArrayNoticeTest, AResizedCellIsReportedAtBothSizes)
{
    pin.SetPicture(1, &wide);
    ASSERT_EQ(seen.cells.size(), 2u);
    EXPECT_EQ(seen.cells[0].width, 480);
    EXPECT_EQ(seen.cells[1].width, 600);

    seen.cells.clear();
    pin.SetBorderStyle(1, 1);
    ASSERT_EQ(seen.cells.size(), 2u);
    EXPECT_EQ(seen.cells[0].width, 600);
    EXPECT_EQ(seen.cells[1].width, 630);
}

TEST_F(ImageArrayNoticeTest, ANewPictureOfTheSameSizeIsReportedOnceAfterTheChange)
{
    pin.SetPicture(1, &otherPeg);
    ASSERT_EQ(seen.cells.size(), 1u);
    EXPECT_EQ(seen.cells[0].picture, &otherPeg);

    seen.cells.clear();
    pin.SetPicture(1, &otherPeg);
    EXPECT_TRUE(seen.cells.empty());
}

TEST_F(ImageArrayNoticeTest, HidingIsReportedWhileVisibleAndShowingOnceVisible)
{
    pin.SetVisible(1, false);
    ASSERT_EQ(seen.cells.size(), 1u);
    EXPECT_TRUE(seen.cells[0].visible);

    seen.cells.clear();
    pin.SetLeft(1, 75);  // nothing on screen changes
    EXPECT_TRUE(seen.cells.empty());

    pin.SetVisible(1, true);
    ASSERT_EQ(seen.cells.size(), 1u);
    EXPECT_TRUE(seen.cells[0].visible);
    EXPECT_EQ(seen.cells[0].left, 75);
}

TEST_F(ImageArrayNoticeTest, LoadUnloadAndDragAreReported)
{
    pin.Load(2);
    pin.Unload(2);
    EXPECT_EQ(seen.arrayChanges, 2);
    pin.Drag(1);
    EXPECT_EQ(seen.drags, std::vector<int16>{1});
    EXPECT_THROW(pin.Drag(2), std::out_of_range);
    EXPECT_EQ(seen.drags.size(), 1u);
}

} // namespace
} // namespace kobant::testing
