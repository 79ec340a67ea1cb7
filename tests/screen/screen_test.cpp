/*
 * Checks on a real X server what the menu and letter-caller windows actually paint, by grabbing
 * each window back from the screen and testing sampled points against loose colour ranges.
 * onScreen waits for the window to be exposed and painted before its final grab, and expectHues
 * converts each sample's twip position to pixels and reports the hue it expected beside the colour
 * it found. Each test saves its screenshot as a PNG in the working directory and asserts the
 * window's pixel size first, since every sample position assumes that size.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/choose_bingo_game.h"
#include "letter_caller/bingo90.h"
#include "letter_caller/bingo90_layout.h"
#include "support/window_test.h"

// On a real X server: what the windows put on the screen, read back from it.

using platform::Forms;
using platform::toPixels;

namespace {

enum class Hue { Red, Green, Blue, Purple, OliveYellow, Grey };

// Used only to name the expected hue in failure messages.
const char* hueName(Hue h) {
  switch (h) {
    case Hue::Red: return "red";
    case Hue::Green: return "green";
    case Hue::Blue: return "blue";
    case Hue::Purple: return "purple";
    case Hue::OliveYellow: return "olive-yellow";
    case Hue::Grey: return "grey";
  }
  return "?";
}

// Ranges are loose so that anti-aliasing and colour depth do not matter: (200, 80, 80) counts as
// red, and (128, 140, 130) as grey because each pair of channels differs by under 25.
bool looksLike(QColor c, Hue h) {
  const int r = c.red(), g = c.green(), b = c.blue();
  switch (h) {
    case Hue::Red: return r > 150 && g < 110 && b < 110;
    case Hue::Green: return g > r + 30 && g > b + 20;
    case Hue::Blue: return b > r + 40 && b > g + 10;
    case Hue::Purple: return r > g + 30 && b > g + 30;
    case Hue::OliveYellow: return r > b + 50 && g > b + 50;
    case Hue::Grey: return std::abs(r - g) < 25 && std::abs(g - b) < 25 && std::abs(r - b) < 25;
  }
  return false;
}

// The window as the X server shows it, once it has been painted.
QImage onScreen(platform::Form& form) {
  QWidget* window = form.topLevel();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  QImage shot;
  // Polls for up to 3000 ms: a null grab or a black centre pixel means the window has not been
  // painted yet.
  const bool painted = QTest::qWaitFor(
      [&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        return !shot.isNull() && shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(Qt::black);
      },
      3000);
  EXPECT_TRUE(painted);
  // The image from the polling loop is not returned, because a later paint may still be on its
  // way; the second grab follows the wait.
  QTest::qWait(100);  // let the last paint reach the server
  return window->screen()->grabWindow(window->winId()).toImage();
}

struct Sample {
  const char* what;
  int x, y;  // twips in the client area
  Hue hue;
};

void expectHues(const QImage& shot, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) {
    // Twips become pixels with the same conversion the windows use, so a sample lands at the same
    // spot at any screen resolution.
    const QColor c = shot.pixelColor(toPixels(s.x), toPixels(s.y));
    EXPECT_TRUE(looksLike(c, s.hue)) << s.what << " should be " << hueName(s.hue) << ", is " << c.name().toStdString();
  }
}

class ScreenTest : public testing_support::WindowTest {};

TEST_F(ScreenTest, TheMenuShowsItsBarsAndTheRedExit) {
  ChooseBingoGame& menu = Forms::show<ChooseBingoGame>();
  const QImage shot = onScreen(menu);
  shot.save(QStringLiteral("screen_menu.png"));
  ASSERT_EQ(shot.size(), QSize(657, 532));
  // Near the left end of each bar, clear of its lettering.
  expectHues(shot, {{"lower case bar", 2040 + 90, 3720 + 120, Hue::Green},
                    {"upper case bar", 2040 + 90, 4800 + 120, Hue::Blue},
                    {"Dolch words bar", 2040 + 90, 5880 + 120, Hue::Purple},
                    {"print cards bar", 2040 + 90, 6960 + 120, Hue::OliveYellow},
                    {"exit square", 8400 + 150, 6840 + 442, Hue::Red}});
}

TEST_F(ScreenTest, ACallTurnsItsTileGreyAndShowsTheLetterInItsSpot) {
  Forms::show<ChooseBingoGame>().UpperCaseLetters_Click();
  Bingo90& caller = Forms::get<Bingo90>();
  caller.turnmuteon_Click();
  caller.CallALetterButton_Click();
  // The called letter's position in the alphabet picks its tile: a caption of "C" gives k = 2.
  const int k = caller.Label1.caption().at(0).unicode() - 'A';
  const platform::TwipRect tile = bingo90_layout::boardPlace(k);
  // Tile 0 serves as the uncalled neighbour, unless the call was tile 0 itself, in which case tile
  // 1 does.
  const platform::TwipRect neighbour = bingo90_layout::boardPlace(k == 0 ? 1 : 0);
  const QImage shot = onScreen(caller);
  shot.save(QStringLiteral("screen_letter_caller.png"));
  ASSERT_EQ(shot.size(), QSize(974, 600));
  // A tile's corner region, inside its rounded edge.
  expectHues(shot, {{"called tile", tile.left + 120, tile.top + 120, Hue::Grey},
                    {"uncalled neighbour", neighbour.left + 120, neighbour.top + 120,
                     (k == 0 ? 1 : 0) == 0 ? Hue::Green : Hue::Blue},
                    {"current letter spot", 120 + 300, 600 + 1545, Hue::Blue},
                    {"exit square", 13560 + 150, 7920 + 442, Hue::Red}});
}

}  // namespace
