/*
 * Tests the platform's window controls on one small form. Board holds two overlapping pictures, a
 * three-member picture group, a label placed past the client area's right edge, and a list box.
 * Positions are given in twips, and the tests convert them with toPixels. The tests click through
 * Qt's test mouse, grab the rendered form, and read back visibility, geometry, captions and list
 * state to check stacking, hit testing, twip-to-pixel placement and the list box's click on
 * selection.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/form.h"
#include "platform/forms.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture.h"

using platform::Picture;
using platform::PictureGroup;
using platform::TwipRect;

namespace {

// Premultiplied ARGB is filled with one color, so every pixel reads back as that color.
QImage solid(QColor color, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return image;
}

// Artwork is asked for a device pixel ratio. The returned image has 20 × 20 logical pixels, so at
// ratio 2 it holds 40 × 40 real pixels.
platform::Artwork filled(QColor color) {
  return [color](qreal dpr) {
    QImage image = solid(color, QSize(20, 20) * dpr);
    image.setDevicePixelRatio(dpr);
    return image;
  };
}

// A window with two overlapping pictures, a group, a label beyond the right
// edge and a list box.
class Board : public platform::Form {
 public:
  static constexpr const char* kName = "Board";
  // Top spans 0–600 twips and Under spans 300–900, so they overlap between 300 and 600. Store
  // starts at 3600, past the 3000-twip client width. Each digit's hue is k × 100.
  Board()
      : Form(kName, {.caption = "Board", .clientWidth = 3000, .clientHeight = 1500}),
        Top(*this, {0, 0, 600, 600}, filled(Qt::red)),
        Under(*this, {300, 0, 600, 600}, filled(Qt::blue)),
        Digits(*this, 3, {1500, 0, 300, 300},
               [](int k, qreal) { return solid(QColor::fromHsv(k * 100, 255, 255), {20, 20}); },
               PictureGroup::Stacking::LastOnTop),
        Store(*this, {3600, 0, 600, 255}, "kept"),
        Games(*this, {0, 900, 1500, 600}) {
    // Each click appends the picture's name, so the tests can see which control received it and in
    // what order.
    Top.onClick([this] { clicks.push_back("Top"); });
    Under.onClick([this] { clicks.push_back("Under"); });
  }
  Picture Top;
  Picture Under;
  PictureGroup Digits;
  platform::Label Store;
  platform::ListBox Games;
  std::vector<std::string> clicks;
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { board = &platform::Forms::show<Board>(); }
  void TearDown() override { platform::Forms::reset(); }

  // A click of the mouse at a point of the client area, in twips.
  void clickAt(int x, int y) {
    // Twips are converted to pixels before hit testing; a point with no child control fails the
    // assertion.
    QWidget* hit = board->host()->childAt(platform::toPixels(x), platform::toPixels(y));
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(board->host(), QPoint(platform::toPixels(x), platform::toPixels(y))));
  }

  Board* board = nullptr;
};

// Pixel 30 is 450 twips, inside both pictures, and shows Top's red. Pixel 50 is 750 twips, inside
// Under only, and shows blue.
TEST_F(ControlsTest, TheControlEarlierInTheListIsDrawnAndClickedOnTop) {
  clickAt(450, 300);  // where both lie
  clickAt(750, 300);  // the lower one alone
  EXPECT_EQ(board->clicks, (std::vector<std::string>{"Top", "Under"}));
  const QImage shot = board->grab();
  EXPECT_EQ(shot.pixelColor(30, 20), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(50, 20), QColor(Qt::blue));
}

// Once Top is hidden, the overlapped point reaches Under, both for clicks and for drawing.
TEST_F(ControlsTest, AHiddenPictureIsNeitherSeenNorClicked) {
  board->Top.hide();
  clickAt(450, 300);
  EXPECT_EQ(board->clicks, (std::vector<std::string>{"Under"}));
  EXPECT_EQ(board->grab().pixelColor(30, 20), QColor(Qt::blue));
}

// Hiding and showing the whole form leaves each control's own flag as it was. Store still reports
// itself visible even though no widget can be hit at its position.
TEST_F(ControlsTest, VisibilityIsTheControlsOwnFlag) {
  board->hide();
  EXPECT_TRUE(board->Top.visible());
  board->Under.hide();
  board->show();
  EXPECT_TRUE(board->Top.visible());
  EXPECT_FALSE(board->Under.visible());
  // Beyond the right edge: it exists and keeps its state, unseen.
  EXPECT_TRUE(board->Store.visible());
  EXPECT_EQ(board->Store.caption(), "kept");
  EXPECT_EQ(board->host()->childAt(platform::toPixels(3700), 5), nullptr);
}

// showOnly leaves exactly one member visible. With LastOnTop stacking, member 2 covers member 0
// where they overlap.
TEST_F(ControlsTest, AGroupShowsOneValueAndStacksAsAsked) {
  board->Digits.showOnly(1);
  EXPECT_EQ(board->Digits.visibleMembers(), std::vector<int>{1});
  board->Digits.hideAll();
  board->Digits(0).show();
  board->Digits(2).show();
  // The last member lies on top.
  EXPECT_EQ(board->host()->childAt(platform::toPixels(1600), 5), board->Digits(2).widget());
}

TEST_F(ControlsTest, MovingKeepsTwipsAndPlacesInPixels) {
  board->Under.move(1470, 7760);
  EXPECT_EQ(board->Under.Left(), 1470);
  EXPECT_EQ(board->Under.Top(), 7760);
  // Left and Top read back in twips, while the widget geometry is in pixels: 1470 / 15 = 98, 7760
  // / 15 gives 517 (the fraction is dropped), and 600 twips is 40 pixels.
  EXPECT_EQ(board->Under.widget()->geometry(), QRect(98, 517, 40, 40));
}

TEST_F(ControlsTest, AListBoxKeepsOrderAndRaisesClickOnSelection) {
  platform::ListBox& games = board->Games;
  int clicks = 0;
  games.onClick([&clicks] { ++clicks; });
  for (const char* item : {"b", "a", "c"}) games.addItem(item);
  // After the three adds the list is b, a, c. setList(1) replaces "a" with "z", and removing index
  // 0 leaves z, c.
  games.setList(1, "z");
  games.removeItem(0);
  EXPECT_EQ(games.items(), (QStringList{"z", "c"}));
  // Changing items selects nothing; only setListIndex raises the click handler, and it does so
  // once.
  EXPECT_EQ(games.listIndex(), -1);
  games.setListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(games.text(), "c");
  games.clear();
  EXPECT_EQ(games.listCount(), 0);
  EXPECT_EQ(games.text(), "");
}

TEST_F(ControlsTest, ALabelReadsBackItsCaptionAndFontSize) {
  board->Store.setCaption("26");
  board->Store.setFontSize(16);
  EXPECT_EQ(board->Store.caption(), "26");
  EXPECT_DOUBLE_EQ(board->Store.fontSize(), 16.0);
  // A 16-point font gives a 21-pixel font in the widget, while fontSize reads back the points.
  EXPECT_EQ(board->Store.widget()->font().pixelSize(), 21);
}

// image(dpr) scales the 20-pixel artwork by the ratio.
TEST_F(ControlsTest, PicturesArePaintedAtTheScreensPixelRatio) {
  EXPECT_EQ(board->Top.image(2.0).size(), QSize(40, 40));
  EXPECT_EQ(board->Top.image(1.0).size(), QSize(20, 20));
}

}  // namespace
