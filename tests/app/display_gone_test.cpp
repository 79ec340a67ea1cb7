#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <vector>

#include "app/choose_bingo_game_layout.h"
#include "app/private_x_server.h"
#include "app/program_start.h"
#include "cards/print_cards_alphabet_layout.h"
#include "letter_caller/bingo90_layout.h"
#include "platform/twips.h"
#include "word_caller/word_caller_layout.h"

// The program's X server goes away (a logout, a crash of the display server)
// while the program is in one window or another: the program ends with
// status 1 and a line of its own, never with a signal.

namespace {

using platform::toPixels;
using platform::TwipRect;

QSize windowSize(int clientWidth, int clientHeight) { return {toPixels(clientWidth), toPixels(clientHeight)}; }

const QSize kMenu = windowSize(choose_bingo_game_layout::kClientWidth, choose_bingo_game_layout::kClientHeight);
const QSize kLetterCaller = windowSize(bingo90_layout::kClientWidth, bingo90_layout::kClientHeight);
const QSize kWordCaller = windowSize(word_caller_layout::kClientWidth, word_caller_layout::kClientHeight);
const QSize kCardMaker =
    windowSize(print_cards_alphabet_layout::kClientWidth, print_cards_alphabet_layout::kClientHeight);

// A click on a button of the window on the screen, and the window that is
// on the screen afterwards.
struct Click {
  const char* what;
  QSize window;
  TwipRect button;
  QSize after;
};

const Click kUpperCaseLetters{"upper case letters", kMenu, choose_bingo_game_layout::UpperCaseLetters, kLetterCaller};
const Click kCallALetter{"call a letter", kLetterCaller, bingo90_layout::CallALetterButton, kLetterCaller};
const Click kAutoCall{"automatic calling on", kLetterCaller, bingo90_layout::TurnAutoCallTimer, kLetterCaller};
const Click kChooseGame{"back to the menu", kLetterCaller, bingo90_layout::ChooseGameButton, kMenu};
const Click kSightWords{"sight words", kMenu, choose_bingo_game_layout::KindergartenDolchWords, kWordCaller};
const Click kCallAWord{"call a word", kWordCaller, word_caller_layout::CallALetterButton, kWordCaller};
const Click kCardMakerButton{"print bingo cards", kMenu, choose_bingo_game_layout::PrintCardButton, kCardMaker};

struct Visit {
  const char* what;
  std::vector<Click> clicks;
};

// Watches the private server's screen as a client of its own.
class Screen {
 public:
  explicit Screen(const PrivateXServer& server) {
    QByteArray name = "MIT-MAGIC-COOKIE-1";
    QByteArray key = server.key();
    xcb_auth_info_t auth{static_cast<int>(name.size()), name.data(), static_cast<int>(key.size()), key.data()};
    connection_ = xcb_connect_to_display_with_auth_info(server.display().toLocal8Bit().constData(), &auth, nullptr);
    if (xcb_connection_has_error(connection_) == 0) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  }
  ~Screen() { xcb_disconnect(connection_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool connected() const { return root_ != nullptr; }

  // The place of the one window of `size` that is shown, if there is one.
  std::optional<QRect> shown(QSize size) const {
    std::optional<QRect> found;
    int count = 0;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_->root), nullptr), &free);
    if (!tree) return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
          xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, children[i]), nullptr),
          &free);
      std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr), &free);
      if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      if (QSize(geometry->width, geometry->height) != size) continue;
      found = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
      ++count;
    }
    return count == 1 ? found : std::nullopt;
  }

  QByteArray picture() const {
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_->root, 0, 0,
                                          root_->width_in_pixels, root_->height_in_pixels, ~0U),
                            nullptr),
        &free);
    if (!image) return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
                      xcb_get_image_data_length(image.get()));
  }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* root_ = nullptr;
};

class DisplayGone : public ProgramStart {
 protected:
  // Waits until `size`'s window is the one shown and, when `before` is
  // given, the screen shows something else than it did; the program is
  // still running.
  static std::optional<QRect> waitFor(QProcess& program, const Screen& screen, QSize size, int seconds,
                                      const QByteArray* before = nullptr) {
    const QDeadlineTimer deadline(seconds * 1000);
    while (program.state() == QProcess::Running && !deadline.hasExpired()) {
      const std::optional<QRect> place = screen.shown(size);
      if (place && (!before || screen.picture() != *before)) return place;
      program.waitForFinished(50);
    }
    return std::nullopt;
  }

  static bool click(const PrivateXServer& server, QPoint where) {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", server.display());
    environment.insert("XAUTHORITY", server.keyFile());
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStandardPaths::findExecutable("xdotool"),
                  {"mousemove", "--sync", QString::number(where.x()), QString::number(where.y()), "click", "1"});
    return xdotool.waitForFinished(30000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
  }
};

TEST_F(DisplayGone, InAnyWindowTheProgramEndsWithStatus1AndOneLine) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool clicks the buttons";
  const std::vector<Visit> visits = {
      {"in the menu", {}},
      {"in the letter caller before a call", {kUpperCaseLetters}},
      {"in the letter caller after a call", {kUpperCaseLetters, kCallALetter}},
      {"in the letter caller calling by itself", {kUpperCaseLetters, kCallALetter, kAutoCall}},
      {"back in the menu after the letter caller", {kUpperCaseLetters, kCallALetter, kChooseGame}},
      {"in the sight-word caller after a call", {kSightWords, kCallAWord}},
      {"in the card maker", {kCardMakerButton}},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.what);
    PrivateXServer server;
    ASSERT_TRUE(server.start(folder())) << "no Xvfb";
    const Screen screen(server);
    ASSERT_TRUE(screen.connected());
    QProcess process;
    // SDL's dummy sound driver says nothing on stderr.
    start(process,
          {visit.what, {}, {"DISPLAY=" + server.display(), "XAUTHORITY=" + server.keyFile(), "SDL_AUDIODRIVER=dummy"}});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(waitFor(process, screen, kMenu, 60)) << "no menu within 60 s";
    for (const Click& step : visit.clicks) {
      SCOPED_TRACE(step.what);
      const std::optional<QRect> window = screen.shown(step.window);
      ASSERT_TRUE(window);
      const QByteArray before = screen.picture();
      const QPoint button = window->topLeft() + QPoint(toPixels(step.button.left + step.button.width / 2),
                                                       toPixels(step.button.top + step.button.height / 2));
      ASSERT_TRUE(click(server, button));
      ASSERT_TRUE(waitFor(process, screen, step.after, 30, &before)) << "the click changed nothing within 30 s";
    }
    server.end();
    ASSERT_TRUE(process.waitForFinished(60000)) << "still running 60 s after its display went away";
    const QString told = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal: " << told.toStdString();
    EXPECT_EQ(process.exitCode(), 1) << told.toStdString();
    EXPECT_EQ(told.count('\n'), 1) << told.toStdString();
    EXPECT_TRUE(told.startsWith("quivlo-bingo: ") && told.endsWith('\n')) << told.toStdString();
  }
}

}  // namespace
