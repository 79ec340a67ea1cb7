/*
 * Checks the program's generated artwork through one table of every picture. Each entry gives a
 * name, a group painter that takes a member index and a device-pixel ratio, the member count, and
 * the member size in device-independent pixels. single() wraps one-picture painters so they fit
 * the same table as a group of one. The tests walk the table for sizes, ratios, opacity and
 * distinct members, and probe a few pictures at chosen points for transparency, colour and
 * scaling.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "assets/common_art.h"
#include "assets/letter_caller_art.h"
#include "assets/menu_art.h"

namespace lc = art::letter_caller;
using platform::Artwork;
using platform::GroupArtwork;

namespace {

// Member 0 paints the picture, and any other index gives a null image, which is what the size test
// expects past the end and at -1.
GroupArtwork single(Artwork art) {
  return [art](int member, qreal dpr) { return member == 0 ? art(dpr) : QImage(); };
}

// One row of the table. Members are numbered from 0 to members-1, and `size` is the ratio-1 size
// of every member except the listed tail members.
struct Picture {
  std::string name;
  GroupArtwork art;
  int members;
  QSize size;
  std::vector<int> tailMembers = {};  // members that are 729 x 161 instead
};

// The table is built once, on first use, and every test walks the same painters.
const std::vector<Picture>& pictures() {
  static const std::vector<Picture> table = {
      {"exitButton", single(art::exitButton()), 1, {69, 59}},
      {"menu background", single(art::menu::background()), 1, {659, 531}},
      {"lowerCaseLetters", single(art::menu::lowerCaseLetters()), 1, {379, 62}},
      {"upperCaseLetters", single(art::menu::upperCaseLetters()), 1, {379, 62}},
      {"kindergartenDolchWords", single(art::menu::kindergartenDolchWords()), 1, {379, 62}},
      {"printCardButton", single(art::menu::printCardButton()), 1, {379, 62}},
      {"letter caller background", single(lc::background()), 1, {977, 601}},
      {"currentLetter", lc::currentLetter(), 53, {201, 206}},
      {"prevLetter", lc::prevLetter(), 53, {163, 158}},
      {"letterExample", lc::letterExample(), 27, {729, 168}},
      {"lowerCaseLetterExample", lc::lowerCaseLetterExample(), 26, {729, 168}, {6, 9, 15, 16, 24}},
      {"boardNum", lc::boardNum(), 26, {62, 59}},
      {"boardLetterGrey", lc::boardLetterGrey(), 26, {62, 59}},
      {"lowerCaseBoardLetter", lc::lowerCaseBoardLetter(), 26, {62, 59}},
      {"lowerCaseLetterGrey", lc::lowerCaseLetterGrey(), 26, {62, 59}},
      {"countdownInterval", lc::countdownInterval(), 22, {81, 74}},
      {"autoCallCountInterval", lc::autoCallCountInterval(), 19, {55, 50}},
      {"speedSetting", lc::speedSetting(), 19, {32, 8}},
      {"callALetterButton", single(lc::callALetterButton()), 1, {179, 63}},
      {"repeatLastCall", single(lc::repeatLastCall()), 1, {179, 63}},
      {"turnOffAutoCallTimer", single(lc::turnOffAutoCallTimer()), 1, {137, 117}},
      {"turnOnAutoCallTimer", single(lc::turnOnAutoCallTimer()), 1, {137, 117}},
      {"nextCallBanner", single(lc::nextCallBanner()), 1, {302, 84}},
      {"speedBar", single(lc::speedBar()), 1, {97, 211}},
      {"speedUpButton", single(lc::speedUpButton()), 1, {42, 19}},
      {"speedDownButton", single(lc::speedDownButton()), 1, {42, 19}},
      {"speedSelectedSlider", single(lc::speedSelectedSlider()), 1, {40, 8}},
      {"turnMuteOn", single(lc::turnMuteOn()), 1, {69, 59}},
      {"turnMuteOff", single(lc::turnMuteOff()), 1, {69, 59}},
      {"chooseGameButton", single(lc::chooseGameButton()), 1, {137, 117}},
      {"image1", single(lc::image1()), 1, {226, 601}},
      {"image4", single(lc::image4()), 1, {749, 184}},
      {"autoCallInterval", lc::autoCallInterval(), 6, {27, 40}},
      {"autoCallIntervalCheck", lc::autoCallIntervalCheck(), 6, {27, 40}},
      {"autoCallSpeedBack", single(lc::autoCallSpeedBack()), 1, {39, 361}},
  };
  return table;
}

// True when `member` is one of the picture's listed exceptions.
bool isTail(const Picture& p, int member) {
  return std::find(p.tailMembers.begin(), p.tailMembers.end(), member) != p.tailMembers.end();
}

// Converts to ARGB32 first so qAlpha reads real alpha whatever the stored format; a single pixel
// below 255 makes the image not opaque.
bool opaque(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(argb.pixel(x, y)) != 255) return false;
  return true;
}

// Reads the alpha at one device pixel; callers scale their coordinates by the ratio themselves.
int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

}  // namespace

// Every member must have its size at ratio 1, and index `members` and index -1 must paint nothing,
// so a group never paints past either end.
TEST(Art, EveryMemberHasItsPixelSizeAndNoMoreMembers) {
  for (const Picture& p : pictures()) {
    for (int member = 0; member < p.members; ++member) {
      const QImage image = p.art(member, 1.0);
      // For lowerCaseLetterExample, member 6 must be 729 x 161 and member 5 must be 729 x 168.
      const QSize expected = isTail(p, member) ? QSize(729, 161) : p.size;
      EXPECT_EQ(image.size(), expected) << p.name << " member " << member;
      EXPECT_EQ(image.devicePixelRatio(), 1.0) << p.name;
    }
    EXPECT_TRUE(p.art(p.members, 1.0).isNull()) << p.name << " paints a member it does not have";
    EXPECT_TRUE(p.art(-1, 1.0).isNull()) << p.name;
  }
}

// The device-independent size must still be the ratio-1 size: exitButton at ratio 2 is 138 x 118
// pixels and 69 x 59 independent.
TEST(Art, AtRatioTwoEveryPictureHasTwiceThePixels) {
  for (const Picture& p : pictures()) {
    // Only the first and last members are checked; for a one-member picture both are 0.
    for (const int member : {0, p.members - 1}) {
      const QImage image = p.art(member, 2.0);
      const QSize expected = isTail(p, member) ? QSize(729, 161) : p.size;
      EXPECT_EQ(image.size(), expected * 2) << p.name << " member " << member;
      EXPECT_EQ(image.devicePixelRatio(), 2.0) << p.name;
      EXPECT_EQ(image.deviceIndependentSize().toSize(), expected) << p.name;
    }
  }
}

TEST(Art, TheDrawingIsScaledToTheRatioNotLeftInACorner) {
  // The probe points are given at ratio 1 and scaled, so a drawing left at ratio-1 size in the
  // top-left corner would miss them. At 1.5 the centre 34.5,29.5 becomes pixel 51,44.
  for (const qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
    const QImage exit = art::exitButton()(dpr);
    const QColor centre = exit.pixelColor(int(34.5 * dpr), int(29.5 * dpr));  // where the X crosses
    // At ratio 3 this is pixel 18,156, inside the 207 x 177 image.
    const QColor nearCorner = exit.pixelColor(int(6 * dpr), int(52 * dpr));
    EXPECT_EQ(centre, QColor(Qt::white)) << "dpr " << dpr;
    EXPECT_GT(nearCorner.red(), 150) << "dpr " << dpr;
    EXPECT_LT(nearCorner.green(), 80) << "dpr " << dpr;
  }
}

TEST(Art, BackdropsAndLetterPicturesAreOpaque) {
  // Names must match the table's names exactly; a name the table lacks is never checked.
  const std::set<std::string> opaqueOnes = {
      "menu background", "letter caller background", "image1", "image4", "currentLetter", "prevLetter",
      "letterExample", "lowerCaseLetterExample", "boardNum", "boardLetterGrey", "lowerCaseBoardLetter",
      "lowerCaseLetterGrey", "countdownInterval", "autoCallCountInterval", "speedSetting", "nextCallBanner",
      "speedBar", "exitButton"};
  for (const Picture& p : pictures()) {
    if (!opaqueOnes.count(p.name)) continue;
    // Each picture is checked at ratios 1 and 2, so its edges must stay opaque after scaling.
    for (const int member : {0, p.members - 1}) {
      EXPECT_TRUE(opaque(p.art(member, 1.0))) << p.name << " member " << member;
      EXPECT_TRUE(opaque(p.art(member, 2.0))) << p.name << " member " << member << " at ratio 2";
    }
  }
}

TEST(Art, TheThumbsSlotAndTheMuteCornersAreTransparent) {
  for (const qreal dpr : {1.0, 2.0}) {
    const QImage thumb = lc::speedSelectedSlider()(dpr);
    // `at` scales ratio-1 coordinates, so at ratio 2 the slot point 20,3 becomes pixel 40,6.
    const auto at = [&](int x, int y) { return alphaAt(thumb, int(x * dpr), int(y * dpr)); };
    // The slot is 24 x 2 pixels in the middle: columns 8..31, rows 3 and 4.
    for (const int x : {8, 20, 31}) {
      EXPECT_EQ(at(x, 3), 0) << "slot at " << x << " dpr " << dpr;
      EXPECT_EQ(at(x, 4), 0) << "slot at " << x << " dpr " << dpr;
    }
    // Points just above, below and beside the slot must be solid, so the slot's transparency stays
    // within the slot at these points.
    EXPECT_EQ(at(20, 1), 255) << "the thumb above the slot";
    EXPECT_EQ(at(20, 6), 255) << "the thumb below the slot";
    EXPECT_EQ(at(4, 4), 255) << "the thumb beside the slot";
    EXPECT_EQ(at(36, 4), 255) << "the thumb beside the slot";

    for (const Artwork& mute : {lc::turnMuteOn(), lc::turnMuteOff()}) {
      const QImage image = mute(dpr);
      // w and h are the last pixel indices of the image at this ratio, so the corners are tested
      // at its real edges.
      const int w = image.width() - 1;
      const int h = image.height() - 1;
      EXPECT_EQ(alphaAt(image, 0, 0), 0);
      EXPECT_EQ(alphaAt(image, w, 0), 0);
      EXPECT_EQ(alphaAt(image, 0, h), 0);
      EXPECT_EQ(alphaAt(image, w, h), 0);
      EXPECT_EQ(alphaAt(image, w / 2, h / 2), 255);
    }
  }
}

TEST(Art, VowelTilesAreGreenOthersBlueCalledOnesGrey) {
  enum class Hue { Green, Blue, Grey };
  // A colour is grey when red and green are each within 24 of blue; otherwise the larger of green
  // and blue decides. So (120,130,125) is grey and (40,180,90) is green.
  const auto hueOf = [](const QImage& tile) {
    const QColor c = tile.pixelColor(6, 50);  // inside the tile, clear of letter and tick
    if (std::abs(c.red() - c.blue()) < 24 && std::abs(c.green() - c.blue()) < 24) return Hue::Grey;
    return c.green() > c.blue() ? Hue::Green : Hue::Blue;
  };
  // Alphabet positions counted from 0: A, E, I, O, U.
  const std::set<int> vowels = {0, 4, 8, 14, 20};
  for (int k = 0; k < 26; ++k) {
    const Hue expected = vowels.count(k) ? Hue::Green : Hue::Blue;
    // Called tiles must be grey for every letter, while uncalled tiles follow the vowel rule.
    EXPECT_EQ(hueOf(lc::boardNum()(k, 1.0)), expected) << "capital tile " << k;
    EXPECT_EQ(hueOf(lc::lowerCaseBoardLetter()(k, 1.0)), expected) << "small-letter tile " << k;
    EXPECT_EQ(hueOf(lc::boardLetterGrey()(k, 1.0)), Hue::Grey) << "called capital tile " << k;
    EXPECT_EQ(hueOf(lc::lowerCaseLetterGrey()(k, 1.0)), Hue::Grey) << "called small-letter tile " << k;
  }
}

TEST(Art, NoTwoMembersOfAGroupLookAlike) {
  for (const Picture& p : pictures()) {
    if (p.members < 2 || p.name == "speedSetting") continue;  // the tick marks are all alike
    std::vector<QImage> seen;
    for (int member = 0; member < p.members; ++member) {
      const QImage image = p.art(member, 1.0);
      // Every member is compared with every earlier one, so a group of n makes n(n-1)/2
      // comparisons, 1378 for a 53-member group.
      for (size_t other = 0; other < seen.size(); ++other)
        EXPECT_NE(image, seen[other]) << p.name << ": members " << other << " and " << member << " are the same";
      seen.push_back(image);
    }
  }
}

TEST(Art, TheIconIsSquareAtEverySizeAsked) {
  // Small, middle and large sizes; at each, the corner pixel must be fully transparent and the
  // centre fully opaque.
  for (const int size : {16, 48, 256}) {
    const QImage icon = art::programIconImage(size);
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(alphaAt(icon, 0, 0), 0) << "a round ball leaves the corners clear";
    EXPECT_EQ(alphaAt(icon, size / 2, size / 2), 255);
  }
  // programIcon() is checked only for being non-null.
  EXPECT_FALSE(art::programIcon().isNull());
}
