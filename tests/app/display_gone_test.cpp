#include <cups/cups.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/choose_bingo_game_layout.h"
#include "app/display_gone.h"
#include "app/private_x_server.h"
#include "app/program_start.h"
#include "app/slow_link.h"
#include "cards/print_cards_alphabet_layout.h"
#include "platform/printing/print_services.h"
#include "letter_caller/bingo90_layout.h"
#include "platform/twips.h"
#include "word_caller/word_caller_layout.h"

// The program's X server goes away (a logout, a crash of the display server)
// while the program is in one window or another: the program ends with
// status 1 and a line of its own, never with a signal; a page on its way to
// the print service gets the end it gets at a quit.

namespace {

using namespace std::chrono_literals;
using cards_testing::PrivateScheduler;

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
const Click kPrint{"print", kCardMaker, print_cards_alphabet_layout::PrintOutCardButton, kCardMaker};
const Click kCardMakerExit{"leave the card maker", kCardMaker, print_cards_alphabet_layout::ExitButton, kMenu};
const Click kMenuExit{"quit", kMenu, choose_bingo_game_layout::ExitButton, kMenu};

// With Qt's messages off, Qt's own exit ends the program when its display has gone.
const QString kQtSilent = QStringLiteral("QT_LOGGING_RULES=*=false");

struct Visit {
  const char* what;
  std::vector<Click> clicks;
  QStringList environment;
};

// The states of the jobs of the scheduler's queue, by its own answer.
std::vector<ipp_jstate_t> jobStates(const PrivateScheduler& scheduler) {
  std::vector<ipp_jstate_t> states;
  http_t* http = httpConnect2(scheduler.socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                              HTTP_ENCRYPTION_IF_REQUESTED, 1, 10000, nullptr);
  if (http == nullptr) return states;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(http, &jobs, "Cards", 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i) states.push_back(jobs[i].state);
  cupsFreeJobs(count, jobs);
  httpClose(http);
  return states;
}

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

  // Clicks the button of a click on the window on the screen; unless
  // `waits` is false, waits until the window after it is shown with the
  // screen changed.
  static void click(QProcess& program, const PrivateXServer& server, const Screen& screen, const Click& step,
                    bool waits = true) {
    SCOPED_TRACE(step.what);
    const std::optional<QRect> window = screen.shown(step.window);
    ASSERT_TRUE(window);
    const QByteArray before = screen.picture();
    const QPoint button = window->topLeft() + QPoint(toPixels(step.button.left + step.button.width / 2),
                                                     toPixels(step.button.top + step.button.height / 2));
    ASSERT_TRUE(click(server, button));
    if (waits) {
      ASSERT_TRUE(waitFor(program, screen, step.after, 30, &before)) << "the click changed nothing within 30 s";
    }
  }

  // The program on the private X server, with a print service of the
  // test's own and no printer chosen by the user.
  void startPrinting(QProcess& program, const PrivateXServer& server, const QString& service,
                     const QStringList& more = {}) {
    ASSERT_TRUE(QDir(folder()).mkpath("home/.cups") && QDir(folder()).mkpath("cups"));
    start(program, {"printing", {},
                    QStringList{"DISPLAY=" + server.display(), "XAUTHORITY=" + server.keyFile(),
                                "SDL_AUDIODRIVER=dummy", "CUPS_SERVER=" + service, "HOME=" + folder() + "/home",
                                "CUPS_SERVERROOT=" + folder() + "/cups", "PRINTER", "LPDEST"} +
                        more});
    ASSERT_TRUE(program.waitForStarted());
  }

  // Ends with status 1 and the line that the display went away.
  static void expectEndsAsTheDisplayWentAway(QProcess& program) {
    ASSERT_TRUE(program.waitForFinished(60000)) << "still running 60 s after its display went away";
    const QString told = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "killed by a signal: " << told.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << told.toStdString();
    EXPECT_EQ(told.toStdString(), std::string(kDisplayGoneMessage) + '\n');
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
      {"in the menu, with Qt's messages off", {}, {kQtSilent}},
  };
  for (const Visit& visit : visits) {
    SCOPED_TRACE(visit.what);
    PrivateXServer server;
    ASSERT_TRUE(server.start(folder())) << "no Xvfb";
    const Screen screen(server);
    ASSERT_TRUE(screen.connected());
    QProcess process;
    // SDL's dummy sound driver says nothing on stderr.
    start(process, {visit.what, {},
                    QStringList{"DISPLAY=" + server.display(), "XAUTHORITY=" + server.keyFile(),
                                "SDL_AUDIODRIVER=dummy"} +
                        visit.environment});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(waitFor(process, screen, kMenu, 60)) << "no menu within 60 s";
    for (const Click& step : visit.clicks) ASSERT_NO_FATAL_FAILURE(click(process, server, screen, step));
    server.end();
    expectEndsAsTheDisplayWentAway(process);
  }
}

// The display goes away while a page is on its way to the print service,
// over a link so slow that the page cannot go out in the moment the end
// gives it: whichever way the program sees that its display has gone, it
// ends with its line, and the job made for the page is taken off the
// service's queue again, not left there without its page.
TEST_F(DisplayGone, MidPageTheJobIsTakenOffTheQueue) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool clicks the buttons";
  const std::vector<Visit> ways = {{"Qt's messages on", {}, {}}, {"Qt's messages off", {}, {kQtSilent}}};
  for (const Visit& way : ways) {
    SCOPED_TRACE(way.what);
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << "no cupsd";
    ASSERT_TRUE(scheduler.addDefaultQueue("Cards"));
    // The page is a few hundred kB: at 20 kB/s, many seconds.
    const SlowLink link(folder(), scheduler.socket(), 20000, 0ms);
    ASSERT_TRUE(link.listening());
    PrivateXServer server;
    ASSERT_TRUE(server.start(folder())) << "no Xvfb";
    const Screen screen(server);
    ASSERT_TRUE(screen.connected());
    QProcess process;
    ASSERT_NO_FATAL_FAILURE(startPrinting(process, server, link.socket(), way.environment));
    ASSERT_TRUE(waitFor(process, screen, kMenu, 60)) << "no menu within 60 s";
    ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kCardMakerButton));
    ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kPrint, false));
    // Beyond any request but the page itself.
    const QDeadlineTimer deadline(60000);
    while (link.mostSent() < 64 * 1024 && process.state() == QProcess::Running && !deadline.hasExpired())
      process.waitForFinished(20);
    ASSERT_GE(link.mostSent(), 64 * 1024) << "the page did not go out within 60 s";
    ASSERT_EQ(jobStates(scheduler).size(), 1U);
    server.end();
    expectEndsAsTheDisplayWentAway(process);
    EXPECT_EQ(jobStates(scheduler), std::vector<ipp_jstate_t>{IPP_JSTATE_CANCELED});
  }
}

// Quitting from the menu while a page is being cleared up: over a link that
// brings every answer late, the page's wait ends while its job is being
// made, and the job, made all the same, is being looked for on the queue to
// be taken off it again. The end leaves that its time, and the job does not
// stay on the queue without its page.
using ProgramEnd = DisplayGone;

TEST_F(ProgramEnd, QuittingWhileAJobIsTakenOffTheQueueLeavesNoJob) {
  ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool clicks the buttons";
  PrivateScheduler scheduler;
  ASSERT_TRUE(scheduler.running()) << "no cupsd";
  ASSERT_TRUE(scheduler.addDefaultQueue("Cards"));
  // The printer is asked about three times before the job is asked for: 12
  // of the page's 15 s; the job's answer would come at 16 s.
  const SlowLink link(folder(), scheduler.socket(), 0, 4s);
  ASSERT_TRUE(link.listening());
  PrivateXServer server;
  ASSERT_TRUE(server.start(folder())) << "no Xvfb";
  const Screen screen(server);
  ASSERT_TRUE(screen.connected());
  QProcess process;
  ASSERT_NO_FATAL_FAILURE(startPrinting(process, server, link.socket()));
  ASSERT_TRUE(waitFor(process, screen, kMenu, 60)) << "no menu within 60 s";
  ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kCardMakerButton));
  ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kPrint, false));
  // Clearing up comes on a connection of its own.
  const QDeadlineTimer deadline(60000);
  while (link.connections() < 2 && process.state() == QProcess::Running && !deadline.hasExpired())
    process.waitForFinished(20);
  ASSERT_GE(link.connections(), 2) << "no clearing up within 60 s";
  ASSERT_EQ(jobStates(scheduler).size(), 1U);
  ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kCardMakerExit));
  ASSERT_NO_FATAL_FAILURE(click(process, server, screen, kMenuExit, false));
  ASSERT_TRUE(process.waitForFinished(60000)) << "still running 60 s after the quit";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(jobStates(scheduler), std::vector<ipp_jstate_t>{IPP_JSTATE_CANCELED});
}

}  // namespace
