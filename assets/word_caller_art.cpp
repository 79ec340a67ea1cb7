/*
 * Describes each picture of the sight-word caller as data. A Description is a pixel size plus a
 * list of shapes, polygons, patterns and text boxes, built once into a namespace constant. A
 * GroupDescription adds member texts and looks keyed by member number, and a look's "%1" stands
 * for the member's text. The public functions at the end pass those constants through artworkOf.
 * Definition order matters: each word list is defined before the groups that read it during static
 * initialisation.
 */
#include "word_caller_art.h"

#include "shared/dolch_word_table.h"
#include "shared/word_picture_index.h"
#include "kit.h"
#include "artwork.h"
#include "painter.h"
#include "palette.h"

namespace art::word_caller {
namespace {

using namespace palette;

// ---- The window's backdrops -------------------------------------------------

// Square tiles turned on their corners: each a diamond `2 * half` across,
// light seams `seam` wide between them.
Description diagonalTiles(QSize size) {
  constexpr qreal half = 22;
  constexpr qreal seam = 1.6;
  Description d{size, {Shape{.rect = whole(size), .fill = solid(hex(0xa9d0ff))}}};
  const Fill shades[] = {vertical(hex(0x3d88e2), hex(0x2c72cc)), vertical(hex(0x4891e6), hex(0x3179d2))};
  int row = 0;
  // Rows are half apart and run until the bottom edge is passed by up to half. At 977 x 601 that
  // gives 29 rows (cy 0 to 616), and diamonds overhanging the edges leave no light gaps there.
  for (qreal cy = 0; cy < size.height() + half; cy += half, ++row) {
    int column = 0;
    // Odd rows start half across, so each diamond sits between two of the row above. Within a row
    // the centres are 2 * half = 44 apart, which gives 23 diamonds per row at width 977.
    for (qreal cx = row % 2 ? half : 0; cx < size.width() + half; cx += 2 * half, ++column) {
      // Shrinking each diamond from half to r = 22 - 1.6 = 20.4 lets the light first shape show
      // between neighbours. Side by side in a row the gap is 44 - 2 * 20.4 = 3.2.
      const qreal r = half - seam;
      // The shade flips every column and every second row. Rows 0 and 1 both start with shades[0]
      // and rows 2 and 3 with shades[1], making a coarser chequer across the interlocked diamonds.
      d.elements.push_back(Polygon{.points = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}},
                                   .fill = shades[(row / 2 + column) % 2]});
    }
  }
  return d;
}

const Description kBackground = diagonalTiles({977, 601});

// Heading texts with their boxes on the left panel: "Current Word" at the top and "Last Word" at y
// 249.
const Description kImage1 =
    callerPanel(QStringLiteral("Current Word"), {4, 8, 218, 26}, QStringLiteral("Last Word"), {4, 249, 218, 26});

// ---- The current and previous word ------------------------------------------

// The words of members 1..52, in the order the word pictures are numbered.
const std::vector<QString> kWordPictureWords(shared::WordPictureOrder().begin(), shared::WordPictureOrder().end());

// Member 0 is `start`, then come the picture words in order, then `hidden`. With 52 picture words
// that makes 54 texts, so `hidden` lands on member 53, where the {53} looks below are keyed; a
// different word count would move it.
std::vector<QString> startWordsAndHidden(const QString& start, const QString& hidden) {
  std::vector<QString> texts{start};
  texts.insert(texts.end(), kWordPictureWords.begin(), kWordPictureWords.end());
  texts.push_back(hidden);
  return texts;
}

// The show/hide pair covers rows 128 to 194 of the current word: its lettering
// stays above them.
constexpr QSize kCurrentSize{201, 205};
// Every current-word look shares the radial blue tile and the gloss band; `text` is appended after
// them, so only the lettering differs between looks.
Description currentLook(std::vector<Element> text) {
  return {kCurrentSize, tileOn(kPanel, kCurrentSize, radial(hex(0x7dbcff), hex(0x1745a6)), hex(0x0a2a6a), 24) +
                            std::vector<Element>{gloss({10, 6, 181, 56}, 20, 60)} + text};
}

// The multi-line notices at members 0 and 53 get smaller Text looks (72 and 48). The empty-key
// entry serves the single words in large lettering at 112, whose box ends at y 8 + 119 = 127.
const GroupDescription kCurrentWord{
    startWordsAndHidden(QStringLiteral("Press [C]\nTo Start"), QStringLiteral("Words Are\n[Hidden]\nWhen Called")),
    {
        {{0}, currentLook({Text{.text = QStringLiteral("%1"), .box = {8, 10, 185, 114}, .size = 72,
                                .family = kLetterFace, .accent = Qt::white, .outline = kNavyOutline,
                                .outlineWidth = 2, .accentOutline = kRed, .lineSpacing = 0.8}})},
        {{53}, currentLook({Text{.text = QStringLiteral("%1"), .box = {8, 8, 185, 118}, .size = 48,
                                 .family = kLetterFace, .accent = Qt::white, .outline = kRed, .outlineWidth = 2,
                                 .accentOutline = kOutlineBlue, .lineSpacing = 0.78}})},
        {{}, currentLook({lettering(QStringLiteral("%1"), {8, 8, 185, 119}, 112, kRed, 4)})},
    }};

constexpr QSize kPreviousSize{201, 86};
Description previousLook(Text text) {
  return {kPreviousSize, tileOn(kPanel, kPreviousSize, radial(hex(0x9ae995), hex(0x25832f)), hex(0x0e4a16), 16) +
                             std::vector<Element>{gloss({8, 4, 185, 28}, 12, 60), text}};
}

// Only the hidden notice at 53 gets a plain Text look; "None Yet" at member 0 shares the words'
// lettering at 46.
const GroupDescription kPreviousWord{
    startWordsAndHidden(QStringLiteral("None Yet"), QStringLiteral("Words Are\nHidden.")),
    {
        {{53}, previousLook(Text{.text = QStringLiteral("%1"), .box = {8, 5, 185, 76}, .size = 44,
                                 .family = kLetterFace, .outline = kOutlineBlue, .outlineWidth = 2,
                                 .lineSpacing = 0.8})},
        {{}, previousLook(lettering(QStringLiteral("%1"), {10, 10, 181, 66}, 46, kOutlineBlue, 2.5))},
    }};

// ---- The call counter -------------------------------------------------------

const QColor kCounterPanel = hex(0x5a2aa8);

// One empty-key look draws all 53 numerals, 0 to 52, alike.
const GroupDescription kCallCount{
    numerals(0, 52),
    {{{}, {{83, 48},
           {
               Shape{.rect = {0, 0, 83, 48}, .fill = vertical(hex(0x9fdcff), hex(0x1c56c4)), .edge = kBlueTileEdge,
                     .edgeWidth = 1.5},
               gloss({4, 2, 75, 16}, 4, 60),
               lettering(QStringLiteral("%1"), {4, 4, 75, 40}, 32, kRed, 2.5),
           }}}}};

const Description kNumberCalledBack{
    {171, 76},
    {
        Shape{.rect = {0.5, 0.5, 170, 75}, .fill = vertical(hex(0x8f5ae0), kCounterPanel), .radius = 8,
              .edge = hex(0x2e0f66), .edgeWidth = 2},
        gloss({4, 3, 163, 22}, 5, 70),
        lettering(QStringLiteral("Total Calls Now"), {6, 4, 159, 20}, 15, hex(0x2e0f66), 2),
    }};

// ---- The board --------------------------------------------------------------

// The words of the word table, in board order, as the banners write them.
std::vector<QString> smallLetterWords() {
  std::vector<QString> words;
  // Keeps the table's order, so banner k shows word k of the table; words repeated in the table
  // stay separate members.
  for (const QString& word : shared::DolchWordTable()) words.push_back(word.toLower());
  return words;
}

const std::vector<QString> kBannerWords = smallLetterWords();

const GroupDescription kBanner{
    kBannerWords,
    {{{}, {{100, 51},
           {
               Shape{.rect = {0, 0, 100, 51}, .fill = vertical(hex(0x11d8ff), hex(0x1105ee)), .edge = hex(0x0f80f0),
                     .edgeWidth = 1},
               Text{.text = QStringLiteral("%1"), .box = {4, 3, 92, 45}, .size = 31, .family = kLetterFace,
                    .outline = hex(0x07125a), .outlineWidth = 2},
           }}}}};

const Description kWordAreCalledBanner{
    {321, 74},
    {
        Shape{.rect = {0, 0, 321, 74}, .fill = vertical(hex(0x5ffb3b), hex(0x0c4a29)), .edge = hex(0x27ef36),
              .edgeWidth = 1},
        Text{.text = QStringLiteral("The Words Below\nAre Already Called."), .box = {8, 4, 305, 66}, .size = 30,
             .family = kLetterFace, .outline = kOutlineBlue, .outlineWidth = 2.5, .lineSpacing = 0.8},
    }};

// ---- The show/hide pair, reset and the auto-caller pair -------------------

Description wordsWhenCalled(const QString& firstLine, Fill ground, QColor veins, QColor border) {
  // The first line is lettered in the top box. The fixed "When Called." is drawn in red from y 36,
  // and a marble pattern with a fixed seed lies between the ground and the text.
  return {{201, 67},
          {
              Shape{.rect = {0, 0, 201, 67}, .fill = ground, .edge = border, .edgeWidth = 3},
              Pattern{.kind = Pattern::Kind::Marble, .area = {3, 3, 195, 61}, .cell = {5, 0}, .first = solid(veins),
                      .second = solid(white(60)), .count = 18, .seed = 11},
              lettering(firstLine, {8, 4, 185, 31}, 22, kOutlineBlue, 2.5),
              Text{.text = QStringLiteral("When Called."), .box = {8, 36, 185, 27}, .size = 19, .family = kLetterFace,
                   .colour = kRed, .outline = Qt::white, .outlineWidth = 2, .anchor = Text::Anchor::Ink,
                   .sizing = Text::Sizing::CapHeight},
          }};
}

// The hide and show buttons differ only in their first line and in the ground, vein and border
// colours.
const Description kHideWordsWhenCalledButton = wordsWhenCalled(
    QStringLiteral("Hide Words"), vertical(hex(0x4fc95a), hex(0x1f8a2c)), hex(0x0f5a1e, 90), hex(0xa6f59a));
const Description kShowWordsWhenCalledButton = wordsWhenCalled(
    QStringLiteral("Show Words"), vertical(hex(0xa66de6), hex(0x5e24a8)), hex(0x34105e, 90), hex(0xd9b8ff));

constexpr QSize kSmallButton{99, 67};

const Description kResetGame{
    kSmallButton,
    button(kSmallButton, vertical(hex(0xffb347), hex(0xe06a00)), hex(0x8a3d00), 12) + std::vector<Element>{
        Text{.text = QStringLiteral("Reset\nGame"), .box = {6, 6, 87, 55}, .size = 24, .family = kLetterFace,
             .outline = hex(0x8a3d00), .outlineWidth = 2, .lineSpacing = 0.8},
    }};

// "Turn Auto-caller" fills the top 40 rows and `state` is lettered from y 42. `edge` feeds the
// button, the heading's outline and the state's lettering.
Description autoCaller(Fill fill, QColor edge, const QString& state) {
  return {kSmallButton,
          button(kSmallButton, fill, edge, 12) + std::vector<Element>{
              Text{.text = QStringLiteral("Turn\nAuto-caller"), .box = {5, 4, 89, 36}, .size = 17,
                   .family = kLetterFace, .outline = edge, .outlineWidth = 1.5, .lineSpacing = 0.78},
              lettering(state, {5, 42, 89, 20}, 18, edge, 2),
          }};
}

const Description kTurnAutoCallerOffButton = autoCaller(kRedTile, kRedTileEdge, QStringLiteral("OFF"));
const Description kTurnAutoCallerOnButton = autoCaller(kGreenTile, kGreenTileEdge, QStringLiteral("ON"));

// ---- Automatic calling ------------------------------------------------------

std::vector<QString> twoDigits(int from, int to) {
  std::vector<QString> texts;
  // Pads to two digits with '0': 7 becomes "07" and 20 stays "20", so twoDigits(0, 20) gives the
  // 21 countdown texts.
  for (int n = from; n <= to; ++n) texts.push_back(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  return texts;
}

const GroupDescription kCountdownNumber{
    twoDigits(0, 20),
    {{{}, {{54, 33},
           tileOn(kBannerRed, {54, 33}, vertical(hex(0x68b0ff), hex(0x1a4fb5)), kBlueTileEdge, 6) +
               std::vector<Element>{lettering(QStringLiteral("%1"), {3, 3, 48, 27}, 21, kRed, 2)}}}}};

const Description kAutoCallTimerBack{
    {221, 76},
    {
        Shape{.rect = {0.5, 0.5, 220, 75}, .fill = solid(kBannerRed), .radius = 8, .edge = kRedTileEdge,
              .edgeWidth = 2},
        gloss({4, 3, 213, 24}, 5, 80),
        lettering(QStringLiteral("Next Number In.."), {6, 5, 209, 21}, 16, kRedTileEdge, 2),
    }};

// Sits on the track in the bar's upper band.
const GroupDescription kSpeedSetting{
    std::vector<QString>(19),
    {{{}, {{8, 32},
           {
               Shape{.rect = {0, 0, 8, 32}, .fill = solid(kTrack)},
               Shape{.rect = {1.5, 2, 5, 28}, .fill = horizontal(hex(0x8dff86), hex(0x22a82f)), .radius = 2.5,
                     .edge = hex(0x0f5a14), .edgeWidth = 1},
           }}}}};

// The upper band holds the track between two blue arrow blocks, which the
// speed buttons cover; "Fast" and "Slow" lie under its ends.
Polygon arrow(qreal tipX, qreal baseX, qreal centreY, qreal halfHeight, QColor colour) {
  // The point is at (tipX, centreY) and the base is vertical at baseX; a tip left of its base
  // points left.
  return Polygon{.points = {{tipX, centreY}, {baseX, centreY - halfHeight}, {baseX, centreY + halfHeight}},
                 .fill = solid(colour)};
}

// Blue blocks span x 1 to 42 and 214 to 255, with arrows pointing outward (tips at 9 and 247). The
// 172-wide track lies between x 42 and 214, and the labels sit below at y 52.
const Description kV42SpeedBar{
    {256, 106},
    {
        Shape{.rect = {0, 0, 256, 106}, .fill = solid(kBarGrey), .edge = hex(0x1c1c1c), .edgeWidth = 2},
        Shape{.rect = {1, 1, 41, 41}, .fill = kBlueTile},
        Shape{.rect = {214, 1, 41, 41}, .fill = kBlueTile},
        arrow(9, 31, 21, 11, Qt::white),
        arrow(247, 225, 21, 11, Qt::white),
        Shape{.rect = {42, 3, 172, 36}, .fill = solid(kTrack), .radius = 4},
        lettering(QStringLiteral("Fast"), {4, 52, 76, 24}, 17, kRed, 2),
        lettering(QStringLiteral("Slow"), {176, 52, 76, 24}, 17, kRed, 2),
    }};

// The thumb: the tick below shows through its slot.
const Description kSpeedSelectedSlider{
    {8, 40},
    {
        Shape{.rect = {0, 0, 8, 40}, .fill = horizontal(hex(0xe6e6e6), hex(0x9a9a9a)), .radius = 2,
              .edge = hex(0x4a4a4a), .edgeWidth = 1},
        Shape{.rect = {2, 7, 4, 26}, .fill = solid(Qt::white)},
        Shape{.rect = {3, 8, 2, 24}, .cut = true},
    }};

// The triangle spans rows 9 to 32 around the button's centre row 20.5; a tipX below baseX makes it
// point left.
Description arrowButton(qreal tipX, qreal baseX) {
  return {{41, 41},
          {
              Shape{.rect = {0, 0, 41, 41}, .fill = kBlueTile, .edge = kBlueTileEdge, .edgeWidth = 1.5},
              gloss({3, 3, 35, 15}, 4, 70),
              Polygon{.points = {{tipX, 20.5}, {baseX, 9}, {baseX, 32}}, .fill = solid(Qt::white), .edge = kNavyOutline,
                      .edgeWidth = 1},
          }};
}

// Tip 8 and base 31 point left, towards "Fast"; tip 33 and base 10 point right, towards "Slow".
const Description kSpeedUpButton = arrowButton(8, 31);
const Description kSpeedDownButton = arrowButton(33, 10);

}  // namespace

Artwork background() { return artworkOf(kBackground); }
Artwork image1() { return artworkOf(kImage1); }
GroupArtwork currentWord() { return artworkOf(kCurrentWord); }
GroupArtwork previousWord() { return artworkOf(kPreviousWord); }
// Returns the namespace constant itself, not a copy.
const std::vector<QString>& wordPictureWords() { return kWordPictureWords; }
GroupArtwork callCount() { return artworkOf(kCallCount); }
Artwork numberCalledBack() { return artworkOf(kNumberCalledBack); }
GroupArtwork banner() { return artworkOf(kBanner); }
const std::vector<QString>& bannerWords() { return kBannerWords; }
Artwork wordAreCalledBanner() { return artworkOf(kWordAreCalledBanner); }
Artwork hideWordsWhenCalledButton() { return artworkOf(kHideWordsWhenCalledButton); }
Artwork showWordsWhenCalledButton() { return artworkOf(kShowWordsWhenCalledButton); }
Artwork resetGame() { return artworkOf(kResetGame); }
Artwork turnAutoCallerOffButton() { return artworkOf(kTurnAutoCallerOffButton); }
Artwork turnAutoCallerOnButton() { return artworkOf(kTurnAutoCallerOnButton); }
GroupArtwork countdownNumber() { return artworkOf(kCountdownNumber); }
Artwork autoCallTimerBack() { return artworkOf(kAutoCallTimerBack); }
GroupArtwork speedSetting() { return artworkOf(kSpeedSetting); }
Artwork v42SpeedBar() { return artworkOf(kV42SpeedBar); }
Artwork speedSelectedSlider() { return artworkOf(kSpeedSelectedSlider); }
Artwork speedUpButton() { return artworkOf(kSpeedUpButton); }
Artwork speedDownButton() { return artworkOf(kSpeedDownButton); }

}  // namespace art::word_caller
