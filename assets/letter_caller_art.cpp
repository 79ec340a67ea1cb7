/*
 * Describes every picture of the letter caller as element lists and passes each to artworkOf,
 * which paints it on first use and keeps it. Single pictures are Descriptions. Sets that differ in
 * their words are GroupDescriptions, which pair a list of texts, one per member, with rules that
 * give the listed members a look; in that look the member's text stands for "%1". Builders such as
 * currentLook, writingLine, boardTile and autoCallToggle keep the layout of related pictures in
 * one place. Each function at the end wraps one constant.
 */
#include "letter_caller_art.h"

#include "kit.h"
#include "artwork.h"
#include "painter.h"
#include "palette.h"

namespace art::letter_caller {
namespace {

using namespace palette;

const QColor kInk = hex(0x111111);
const QColor kLineBlue = hex(0x2f6fe0);
const QColor kLineRed = hex(0xe03a3a);
const Fill kGreyTile = vertical(hex(0xa8a8a8), hex(0x7a7a7a));
const Fill kPurple = vertical(hex(0xb07ae8), hex(0x6a2db3));
const QColor kPurpleEdge = hex(0x431a78);

// ---- The window's backdrops -------------------------------------------------

const Description kBackground{
    {977, 601},
    // The wall starts where the left panel ends; the board's panel holds the tiles.
    tiledWall({977, 601}, 226) + std::vector<Element>{
        Shape{.rect = {230, 186, 740, 216}, .fill = solid(kPanel), .radius = 10, .edge = kPanelEdge, .edgeWidth = 1.5},
    }};

// The two headings sit in 218-wide boxes, one at the top of the 226 x 601 panel and one at y =
// 256.
const Description kImage1 =
    callerPanel(QStringLiteral("Current Letter"), {4, 7, 218, 28}, QStringLiteral("Last Letter"), {4, 256, 218, 28});

// A grey frame with a darker inner field inset by 6. Its 741-wide field is wider than the 729-wide
// writing lines.
const Description kImage4{
    {749, 184},
    {
        Shape{.rect = {0, 0, 749, 184}, .fill = vertical(hex(0xc4c4c4), hex(0x8e8e8e)), .edge = hex(0x505050),
              .edgeWidth = 2},
        Shape{.rect = {6, 6, 741, 172}, .fill = solid(hex(0x6e6e6e)), .radius = 2},
    }};

// ---- The current and previous letter ----------------------------------------

Description currentLook(std::vector<Element> text) {
  // The tile covers the whole 201 x 206 picture on the panel's colour. A faint gloss over its top
  // follows, and then the caller's text.
  return {{201, 206},
          tileOn(kPanel, {201, 206}, radial(hex(0x7dbcff), hex(0x1745a6)), hex(0x0a2a6a), 24) +
              std::vector<Element>{gloss({10, 6, 181, 56}, 20, 60)} + text};
}

// Member 0 is the start text. The capitals from alphabet('A') follow, then the small letters from
// alphabet('a'), so the letter ranges below start at 1.
std::vector<QString> startAndLetters(const QString& start) {
  std::vector<QString> texts{start};
  for (const QChar first : {QChar('A'), QChar('a')}) {
    const std::vector<QString> letters = alphabet(first);
    texts.insert(texts.end(), letters.begin(), letters.end());
  }
  return texts;
}

// Member 0 has its own multi-line look with red and white accents. Members 1..26 and 27..52 use
// the same lettering, with a cap height of 140, told apart only by a red or a blue outline.
const GroupDescription kCurrentLetter{
    startAndLetters(QStringLiteral("Press\n[C] To\nStart!")),
    {
        {{0}, currentLook({Text{.text = QStringLiteral("%1"), .box = {10, 12, 181, 182}, .size = 48,
                                .family = kLetterFace, .accent = kRed, .outline = kRed, .outlineWidth = 3,
                                .accentOutline = Qt::white, .lineSpacing = 0.62}})},
        {members(1, 26), currentLook({lettering(QStringLiteral("%1"), {10, 12, 181, 182}, 140, kRed, 5)})},
        {members(27, 52), currentLook({lettering(QStringLiteral("%1"), {10, 12, 181, 182}, 140, kOutlineBlue, 5)})},
    }};

// The same build as currentLook at 163 x 158, with green in place of blue.
Description prevLook(std::vector<Element> text) {
  return {{163, 158},
          tileOn(kPanel, {163, 158}, radial(hex(0x9ae995), hex(0x25832f)), hex(0x0e4a16), 20) +
              std::vector<Element>{gloss({8, 5, 147, 44}, 16, 60)} + text};
}

const QColor kPrevOutline = hex(0x123016);

// Member 0 shows the two-line start text at size 50. The rule with an empty member list gives
// every letter one look: a height of 104 and a dark green outline.
const GroupDescription kPrevLetter{
    startAndLetters(QStringLiteral("None\nYet")),
    {
        {{0}, prevLook({Text{.text = QStringLiteral("%1"), .box = {10, 14, 143, 130}, .size = 50,
                             .family = kLetterFace, .outline = kPrevOutline, .outlineWidth = 1.5,
                             .lineSpacing = 0.62}})},
        {{}, prevLook({lettering(QStringLiteral("%1"), {8, 8, 147, 142}, 104, kPrevOutline, 1.5)})},
    }};

// ---- Writing lines ----------------------------------------------------------

// White paper with a thin dark border.
std::vector<Element> paper(QSize size) {
  return {Shape{.rect = whole(size), .fill = solid(Qt::white), .edge = hex(0x333333), .edgeWidth = 1.5}};
}

// Lines run from x = 6 to 723 on the 729-wide paper. Solid lines are blue and 3 wide; dashed ones
// are red and 2 wide, in 12-unit dashes.
Stroke writingLine(qreal y, bool dashed) {
  return dashed ? Stroke{.points = {{6, y}, {723, y}}, .colour = kLineRed, .width = 2, .dash = 12}
                : Stroke{.points = {{6, y}, {723, y}}, .colour = kLineBlue, .width = 3};
}

// Three lines: the top, the dashed middle and the base line.
constexpr qreal kTopLine = 24;
// The lines are 60 apart, so a capital from top to base is 120 high and a small letter from middle
// to base is 60 high.
constexpr qreal kMiddleLine = 84;
constexpr qreal kBaseLine = 144;
const std::vector<Element> kThreeLines = paper({729, 168}) + std::vector<Element>{
    writingLine(kTopLine, false), writingLine(kMiddleLine, true), writingLine(kBaseLine, false)};

// Five lines for the letters with a tail: the letter sits on the middle one.
const std::vector<qreal> kFiveLines = {14, 52, 90, 119, 148};
// This reads kFiveLines, and constants in one file are initialised from top to bottom, so it must
// stay below that vector. Solid lines sit at 14, 90 and 148; dashed ones sit at 52 and 119.
const std::vector<Element> kFiveLineRuling = paper({729, 161}) + std::vector<Element>{
    writingLine(kFiveLines[0], false), writingLine(kFiveLines[1], true), writingLine(kFiveLines[2], false),
    writingLine(kFiveLines[3], true), writingLine(kFiveLines[4], false)};

// A letter in thick black strokes standing on a base line: `size` is the
// height of a capital or of an "x", the outline thickening the strokes.
Text writtenLetter(qreal baseLine, qreal size, Text::Sizing sizing, qreal thickening) {
  // The box end and the size both shrink by the outline width, so the thickened strokes keep to
  // the ruling. A capital on the three lines has base 144, size 120 and thickening 2, so it gets a
  // box ending at 142 and a size of 118. shrinkToFit stays off so the height follows the ruling
  // exactly.
  return Text{.text = QStringLiteral("%1"), .box = {0, 0, 729, baseLine - thickening}, .size = size - thickening,
              .family = kLetterFace, .colour = kInk, .outline = kInk, .outlineWidth = thickening,
              .anchor = Text::Anchor::Baseline, .sizing = sizing, .shrinkToFit = false};
}

// Member 0 is an empty string, so that member shows only the ruled lines.
std::vector<QString> emptyAndCapitals() {
  std::vector<QString> texts{QString()};
  const std::vector<QString> capitals = alphabet('A');
  texts.insert(texts.end(), capitals.begin(), capitals.end());
  return texts;
}

// One rule covers every member: a capital 144 - 24 = 120 high standing on the base line at 144.
const GroupDescription kLetterExample{
    emptyAndCapitals(),
    {{{}, {{729, 168},
           kThreeLines + std::vector<Element>{writtenLetter(kBaseLine, kBaseLine - kTopLine, Text::Sizing::CapHeight, 2)}}}}};

// Counting a as 0, members 6, 9, 15, 16 and 24 are g, j, p, q and y. They stand on the five-line
// ruling, with an x-height of 90 - 52 = 38 on the middle line at 90, which leaves the lines below
// for the tail. The other letters use the three lines, with an x-height of 144 - 84 = 60.
const GroupDescription kLowerCaseLetterExample{
    alphabet('a'),
    {
        {{6, 9, 15, 16, 24}, {{729, 161},
                               kFiveLineRuling + std::vector<Element>{writtenLetter(
                                   kFiveLines[2], kFiveLines[2] - kFiveLines[1], Text::Sizing::XHeight, 1.5)}}},
        {{}, {{729, 168},
              kThreeLines + std::vector<Element>{
                  writtenLetter(kBaseLine, kBaseLine - kMiddleLine, Text::Sizing::XHeight, 2)}}},
    }};

// ---- The board --------------------------------------------------------------

constexpr QSize kTile{62, 59};
// Counting A as 0, these are A, E, I, O and U, the members drawn on green.
const std::vector<int> kVowels = {0, 4, 8, 14, 20};

// The letters of a row of tiles share one base line.
Text tileLetter(QColor colour, QColor outline, qreal size, Text::Sizing sizing, qreal baseLine) {
  // The box spans x 4 to 58 of the 62-wide tile and ends at baseLine. An outline colour with zero
  // alpha, such as Qt::transparent on the called tiles, gets an outline width of 0.
  return Text{.text = QStringLiteral("%1"), .box = {4, 0, 54, baseLine}, .size = size, .family = kLetterFace,
              .colour = colour, .outline = outline, .outlineWidth = outline.alpha() ? 1.5 : 0,
              .anchor = Text::Anchor::Baseline, .sizing = sizing, .shrinkToFit = false};
}

Description boardTile(Fill fill, QColor edge, Text letter) {
  return {kTile, tileOn(kPanel, kTile, fill, edge, 9) + std::vector<Element>{gloss({4, 3, 54, 22}, 7, 80), letter}};
}

// The called tile: the letter faded under a big tick.
Description calledTile(Text letter) {
  // The tick follows the letter in the list, and its white stroke carries a green outline.
  return {kTile, tileOn(kPanel, kTile, kGreyTile, hex(0x555555), 9) + std::vector<Element>{
                     letter,
                     Stroke{.points = {{13, 30}, {26, 45}, {50, 12}}, .colour = Qt::white, .width = 8,
                            .outline = hex(0x25a03a), .outlineWidth = 2.5},
                 }};
}

GroupDescription boardGroup(QChar first, qreal size, Text::Sizing sizing, qreal baseLine) {
  // The vowel rule comes first, and the empty member list takes every other letter onto a blue
  // tile.
  return {alphabet(first),
          {
              {kVowels, boardTile(kGreenTile, kGreenTileEdge, tileLetter(Qt::white, hex(0x0d4a18), size, sizing, baseLine))},
              {{}, boardTile(kBlueTile, kBlueTileEdge, tileLetter(Qt::white, kNavyOutline, size, sizing, baseLine))},
          }};
}

GroupDescription calledGroup(QChar first, qreal size, Text::Sizing sizing, qreal baseLine) {
  return {alphabet(first), {{{}, calledTile(tileLetter(hex(0xdadada), Qt::transparent, size, sizing, baseLine))}}};
}

// Capitals are 34 to the cap line and small letters 24 to the x-height. They stand on base lines
// at 46.5 and 44 of the 59-high tile, so every tile of a group shares one base line.
const GroupDescription kBoardNum = boardGroup('A', 34, Text::Sizing::CapHeight, 46.5);
const GroupDescription kBoardLetterGrey = calledGroup('A', 34, Text::Sizing::CapHeight, 46.5);
const GroupDescription kLowerCaseBoardLetter = boardGroup('a', 24, Text::Sizing::XHeight, 44);
const GroupDescription kLowerCaseLetterGrey = calledGroup('a', 24, Text::Sizing::XHeight, 44);

// ---- Automatic calling ------------------------------------------------------

std::vector<QString> dashesAndSeconds() {
  // Member 0 is the placeholder dashes and the numerals from numerals(0, 20) follow, so member k
  // from 1 on shows k - 1.
  std::vector<QString> texts{QStringLiteral("- -")};
  const std::vector<QString> n = numerals(0, 20);
  texts.insert(texts.end(), n.begin(), n.end());
  return texts;
}

// Sits over the plain right end of the banner, whose red shows at its corners.
const GroupDescription kCountdownInterval{
    dashesAndSeconds(),
    {{{}, {{81, 74},
           tileOn(kBannerRed, {81, 74}, radial(hex(0x68b0ff), hex(0x1a4fb5)), kBlueTileEdge, 11) +
               std::vector<Element>{
                   gloss({5, 3, 71, 24}, 8, 60),
                   lettering(QStringLiteral("%1"), {4, 4, 73, 44}, 34, kRed, 2.5),
                   lettering(QStringLiteral("Seconds"), {4, 51, 73, 18}, 12, kRed, 1.5),
               }}}}};

// Sits on the left strip of the speed bar.
const GroupDescription kAutoCallCountInterval{
    numerals(2, 20),
    {{{}, {{55, 50},
           tileOn(kBarGrey, {55, 50}, radial(hex(0x68b0ff), hex(0x1a4fb5)), kBlueTileEdge, 9) +
               std::vector<Element>{gloss({4, 3, 47, 18}, 6, 60),
                                    lettering(QStringLiteral("%1"), {4, 4, 47, 42}, 28, kRed, 2.5)}}}}};

// Sits on the speed bar's track.
const GroupDescription kSpeedSetting{
    std::vector<QString>(19),
    {{{}, {{32, 8},
           {
               Shape{.rect = {0, 0, 32, 8}, .fill = solid(kTrack)},
               Shape{.rect = {2, 1.5, 28, 5}, .fill = vertical(hex(0x8dff86), hex(0x22a82f)), .radius = 2.5,
                     .edge = hex(0x0f5a14), .edgeWidth = 1},
           }}}}};

// The bar splits at the dark line at x = 56.5. The Fast and Slow labels fill the 54-wide left
// strip, and the rounded track from x 58 to 95 carries a light arrow at each end.
const Description kSpeedBar{
    {97, 211},
    {
        Shape{.rect = {0, 0, 97, 211}, .fill = solid(kBarGrey), .edge = hex(0x1c1c1c), .edgeWidth = 2},
        Stroke{.points = {{56.5, 2}, {56.5, 209}}, .colour = hex(0x2c2c2c), .width = 1},
        lettering(QStringLiteral("Fast"), {3, 6, 51, 22}, 15, kRed, 2),
        lettering(QStringLiteral("Slow"), {3, 183, 51, 22}, 15, kRed, 2),
        Shape{.rect = {58, 2, 37, 207}, .fill = solid(kTrack), .radius = 5},
        Polygon{.points = {{77, 4}, {90, 16}, {64, 16}}, .fill = solid(hex(0xd0d0d0))},
        Polygon{.points = {{77, 207}, {90, 195}, {64, 195}}, .fill = solid(hex(0xd0d0d0))},
    }};

// A 42 x 19 blue key holding the given white triangle. The two speed buttons differ only in which
// way the triangle points.
Description arrowButton(const std::vector<QPointF>& triangle) {
  return {{42, 19},
          {
              Shape{.rect = {0, 0, 42, 19}, .fill = kBlueTile, .edge = kBlueTileEdge, .edgeWidth = 1.5},
              Polygon{.points = triangle, .fill = solid(Qt::white), .edge = kNavyOutline, .edgeWidth = 1},
          }};
}

// Points up: the apex at y = 3, above a base at 15.5.
const Description kSpeedUpButton = arrowButton({{21, 3}, {33, 15.5}, {9, 15.5}});
// Points down: the apex at y = 16, below a base at 3.5.
const Description kSpeedDownButton = arrowButton({{21, 16}, {33, 3.5}, {9, 3.5}});

// The thumb: the tick below shows through its slot.
const Description kSpeedSelectedSlider{
    {40, 8},
    {
        Shape{.rect = {0, 0, 40, 8}, .fill = vertical(hex(0xe6e6e6), hex(0x9a9a9a)), .radius = 2,
              .edge = hex(0x4a4a4a), .edgeWidth = 1},
        Shape{.rect = {7, 2, 26, 4}, .fill = solid(Qt::white)},
        Shape{.rect = {8, 3, 24, 2}, .cut = true},
    }};

// Both toggles share the two-line "Turn Auto Call" and differ in fill, edge colour and the state
// word below it. The edge colour also outlines the words.
Description autoCallToggle(Fill fill, QColor edge, const QString& state) {
  return {{137, 117},
          button({137, 117}, fill, edge, 20) + std::vector<Element>{
              Text{.text = QStringLiteral("Turn Auto\nCall"), .box = {8, 8, 121, 62}, .size = 30,
                   .family = kLetterFace, .outline = edge, .outlineWidth = 2, .lineSpacing = 0.66},
              lettering(state, {8, 70, 121, 38}, 30, edge, 2.5),
          }};
}

const Description kTurnOffAutoCallTimer = autoCallToggle(kRedTile, kRedTileEdge, QStringLiteral("OFF"));
const Description kTurnOnAutoCallTimer = autoCallToggle(kGreenTile, kGreenTileEdge, QStringLiteral("ON"));

// The words stay within x 8 to 210, which leaves the right end of the 302-wide banner plain for
// the 81-wide countdown that sits over it.
const Description kNextCallBanner{
    {302, 84},
    {
        Shape{.rect = {0, 0, 302, 84}, .fill = solid(kBannerRed), .edge = kRedTileEdge, .edgeWidth = 2},
        gloss({4, 3, 206, 30}, 8, 90),
        Text{.text = QStringLiteral("Next Call\nWill Be In...."), .box = {8, 6, 202, 72}, .size = 30,
             .family = kLetterFace, .outline = hex(0x8a0a10), .outlineWidth = 2.5, .lineSpacing = 0.66},
    }};

// ---- Buttons ----------------------------------------------------------------

const Description kCallALetterButton{
    {179, 63},
    {
        Shape{.rect = {0, 0, 179, 63}, .fill = vertical(hex(0x4a94f5), hex(0x1b55c2)), .edge = kBlueTileEdge,
              .edgeWidth = 2},
        Pattern{.kind = Pattern::Kind::Marble, .area = {2, 2, 175, 59}, .cell = {4, 0}, .first = solid(white(55)),
                .second = solid(hex(0x0c2f75, 45)), .count = 16, .seed = 7},
        gloss({4, 3, 171, 24}, 6, 90),
        Text{.text = QStringLiteral("Call A Letter"), .box = {6, 6, 167, 51}, .size = 32, .family = kLetterFace,
             .outline = hex(0x0b2c72), .outlineWidth = 2.5},
    }};

// Matches the call button in size and gloss, but uses a dot pattern in place of marble.
const Description kRepeatLastCall{
    {179, 63},
    {
        Shape{.rect = {0, 0, 179, 63}, .fill = vertical(hex(0xa878ee), hex(0x5e2cae)), .edge = hex(0x3a1470),
              .edgeWidth = 2},
        Pattern{.kind = Pattern::Kind::Dots, .area = {2, 2, 175, 59}, .cell = {6, 12}, .first = solid(white(50)),
                .second = solid(white(28))},
        gloss({4, 3, 171, 24}, 6, 80),
        Text{.text = QStringLiteral("Repeat Last Call"), .box = {6, 6, 167, 51}, .size = 30, .family = kLetterFace,
             .outline = hex(0x1d4fc0), .outlineWidth = 2.5},
    }};

const Description kChooseGameButton{
    {137, 117},
    button({137, 117}, kBlueTile, kBlueTileEdge, 20) + std::vector<Element>{
        Text{.text = QStringLiteral("Choose\nGame"), .box = {8, 10, 121, 97}, .size = 40, .family = kLetterFace,
             .outline = hex(0x0b2c72), .outlineWidth = 2.5, .lineSpacing = 0.66},
    }};

// A loudspeaker horn facing right, its mouth at x = 38.
std::vector<QPointF> horn() { return {{18, 14}, {26, 14}, {38, 5}, {38, 35}, {26, 26}, {18, 26}}; }

// A 69 x 59 rounded button with a radius of 12, followed in the list by its sign.
Description muteTile(Fill fill, QColor edge, std::vector<Element> sign) {
  return {{69, 59}, button({69, 59}, fill, edge, 12) + sign};
}

// The caption runs along the bottom strip, from y 40 to 56, below the horn.
Text muteCaption(const QString& caption, QColor outline) {
  return lettering(caption, {3, 40, 63, 16}, 11, outline, 1.5);
}

const QColor kMuteOnEdge = hex(0x15601c);
const QColor kMuteOffEdge = hex(0x9a6400);

// Two white 90-degree arcs from -45 to 45 degrees, with radii 7 and 12, centred at (40, 20) and
// (41, 20), open out to the right of the horn's mouth at x = 38.
const Description kTurnMuteOn = muteTile(
    kGreenTile, kMuteOnEdge,
    {
        Polygon{.points = horn(), .fill = vertical(hex(0x4a8cff), hex(0x1a4fc4)), .edge = hex(0x0b2a6e), .edgeWidth = 1.5},
        Shape{.rect = {33, 13, 14, 14}, .edge = Qt::white, .edgeWidth = 2.2, .kind = Shape::Kind::Arc,
              .startAngle = -45, .spanAngle = 90},
        Shape{.rect = {29, 8, 24, 24}, .edge = Qt::white, .edgeWidth = 2.2, .kind = Shape::Kind::Arc,
              .startAngle = -45, .spanAngle = 90},
        muteCaption(QStringLiteral("Mute"), kMuteOnEdge),
    });

// In place of the sound arcs, a pink X from x 43 to 52 stands beside the horn.
const Description kTurnMuteOff = muteTile(
    vertical(hex(0xffe55c), hex(0xf2b400)), kMuteOffEdge,
    {
        Polygon{.points = horn(), .fill = vertical(hex(0xff8cc4), hex(0xe8418f)), .edge = hex(0x96205a), .edgeWidth = 1.5},
        Stroke{.points = {{43, 15}, {52, 25}}, .colour = hex(0xe8418f), .width = 3},
        Stroke{.points = {{52, 15}, {43, 25}}, .colour = hex(0xe8418f), .width = 3},
        muteCaption(QStringLiteral("Unmute"), hex(0x7a4a00)),
    });

// ---- The interval picker ----------------------------------------------------

const std::vector<QString> kPickerValues = {QStringLiteral("2"),  QStringLiteral("5"),  QStringLiteral("9"),
                                            QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")};

// A 27 x 40 cell with a 1-wide edge, and the value lettered at a cap height of 20.
Description pickerNumeral(Fill fill, QColor edge, QColor outline) {
  return {{27, 40},
          {
              Shape{.rect = {0, 0, 27, 40}, .fill = fill, .edge = edge, .edgeWidth = 1},
              lettering(QStringLiteral("%1"), {2, 6, 23, 28}, 20, outline, 2),
          }};
}

// Both pickers list the same six values, member i showing the i-th of 2, 5, 9, 10, 15 and 20. They
// differ only in their green or purple fill and outline colour.
const GroupDescription kAutoCallInterval{kPickerValues,
                                         {{{}, pickerNumeral(kGreenTile, kGreenTileEdge, hex(0x6a2db3))}}};
const GroupDescription kAutoCallIntervalCheck{kPickerValues,
                                              {{{}, pickerNumeral(kPurple, kPurpleEdge, hex(0x1d4fc0))}}};

// A plain grey 39 x 361 block with no edge or text.
const Description kAutoCallSpeedBack{{39, 361}, {Shape{.rect = {0, 0, 39, 361}, .fill = solid(hex(0x8c8c8c))}}};

}  // namespace

// Each function wraps a constant of this file. artworkOf keeps pictures by the constant's address,
// so these must stay namespace-scope objects rather than temporaries.
Artwork background() { return artworkOf(kBackground); }
GroupArtwork currentLetter() { return artworkOf(kCurrentLetter); }
GroupArtwork prevLetter() { return artworkOf(kPrevLetter); }
GroupArtwork letterExample() { return artworkOf(kLetterExample); }
GroupArtwork lowerCaseLetterExample() { return artworkOf(kLowerCaseLetterExample); }
GroupArtwork boardNum() { return artworkOf(kBoardNum); }
GroupArtwork boardLetterGrey() { return artworkOf(kBoardLetterGrey); }
GroupArtwork lowerCaseBoardLetter() { return artworkOf(kLowerCaseBoardLetter); }
GroupArtwork lowerCaseLetterGrey() { return artworkOf(kLowerCaseLetterGrey); }
GroupArtwork countdownInterval() { return artworkOf(kCountdownInterval); }
GroupArtwork autoCallCountInterval() { return artworkOf(kAutoCallCountInterval); }
GroupArtwork speedSetting() { return artworkOf(kSpeedSetting); }
Artwork callALetterButton() { return artworkOf(kCallALetterButton); }
Artwork repeatLastCall() { return artworkOf(kRepeatLastCall); }
Artwork turnOffAutoCallTimer() { return artworkOf(kTurnOffAutoCallTimer); }
Artwork turnOnAutoCallTimer() { return artworkOf(kTurnOnAutoCallTimer); }
Artwork nextCallBanner() { return artworkOf(kNextCallBanner); }
Artwork speedBar() { return artworkOf(kSpeedBar); }
Artwork speedUpButton() { return artworkOf(kSpeedUpButton); }
Artwork speedDownButton() { return artworkOf(kSpeedDownButton); }
Artwork speedSelectedSlider() { return artworkOf(kSpeedSelectedSlider); }
Artwork turnMuteOn() { return artworkOf(kTurnMuteOn); }
Artwork turnMuteOff() { return artworkOf(kTurnMuteOff); }
Artwork chooseGameButton() { return artworkOf(kChooseGameButton); }
Artwork image1() { return artworkOf(kImage1); }
Artwork image4() { return artworkOf(kImage4); }
GroupArtwork autoCallInterval() { return artworkOf(kAutoCallInterval); }
GroupArtwork autoCallIntervalCheck() { return artworkOf(kAutoCallIntervalCheck); }
Artwork autoCallSpeedBack() { return artworkOf(kAutoCallSpeedBack); }

}  // namespace art::letter_caller
