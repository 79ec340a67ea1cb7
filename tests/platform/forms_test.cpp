/*
 * Tests the form registry: show, get, find, unload, loaded, reset and the all-closed callback.
 * Three small forms cover separate cases. WindowA counts its loads and grows itself on load,
 * WindowB owns an enabled 1000 ms timer, and WindowC unloads itself from its own title-bar close
 * handler. Tests check that a form loads once and keeps its state until unloaded, that unloading
 * discards the state, that the loaded list can be changed while it is walked, that the last close
 * fires the callback, and that timers stop and restart cleanly.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>

#include "platform/forms.h"
#include "platform/label.h"
#include "platform/timer.h"

using platform::Form;
using platform::Forms;

namespace {

// Counts calls to WindowA's Form_Load; the fixture resets it before each test.
int loadsOfA = 0;

class WindowA : public Form {
 public:
  static constexpr const char* kName = "WindowA";
  WindowA() : Form(kName, {.caption = "A", .clientWidth = 3000, .clientHeight = 2000}), count(*this, {0, 0, 600, 255}, "0") {}
  platform::Label count;

 protected:
  void Form_Load() override {
    ++loadsOfA;
    // The outer height is the 2000-twip client plus the frame plus 300, so the client area becomes
    // 2300 twips.
    setOuterHeight(2000 + platform::kFrameHeightTwips + 300);
  }
};

class WindowB : public Form {
 public:
  static constexpr const char* kName = "WindowB";
  // The timer is created enabled with a 1000 ms period.
  WindowB() : Form(kName, {.caption = "B", .clientWidth = 3000, .clientHeight = 2000}), tick(*this, 1000, true) {}
  platform::Timer tick;
};

class WindowC : public Form {
 public:
  static constexpr const char* kName = "WindowC";
  WindowC() : Form(kName, {.caption = "C", .clientWidth = 3000, .clientHeight = 2000}) {}

 protected:
  // Closing itself from inside its own handler.
  void titleBarClose() override {
    // After unload, the handler still reads its own name, so the form object must outlive its
    // unloading.
    unload();
    closedName = name();
  }

 public:
  QString closedName;
};

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { loadsOfA = 0; }
  void TearDown() override { Forms::reset(); }
};

// Showing again, fetching and hiding do not reload the form: the caption "7" survives. 2300 twips
// become a 153-pixel top-level height (2300 / 15).
TEST_F(FormsTest, ShowingLoadsOnceAndKeepsState) {
  WindowA& a = Forms::show<WindowA>();
  a.count.setCaption("7");
  Forms::show<WindowA>();
  Forms::get<WindowA>().hide();
  Forms::show<WindowA>();
  EXPECT_EQ(loadsOfA, 1);
  EXPECT_EQ(&Forms::get<WindowA>(), &a);
  EXPECT_EQ(a.count.caption(), "7");
  EXPECT_TRUE(a.visible());
  EXPECT_EQ(a.clientHeight(), 2300);
  EXPECT_EQ(a.topLevel()->height(), 2300 / 15);
}

// After unload, get builds a new form from its design, so the caption is back to "0" and the load
// count is 2.
TEST_F(FormsTest, ClosingDiscardsStateAndTheNextShowingStartsFromDesign) {
  Forms::show<WindowA>().count.setCaption("7");
  Forms::unload<WindowA>();
  EXPECT_EQ(Forms::find<WindowA>(), nullptr);
  EXPECT_EQ(Forms::get<WindowA>().count.caption(), "0");
  EXPECT_EQ(loadsOfA, 2);
}

TEST_F(FormsTest, ClosingAWindowThatIsNotLoadedDoesNothing) {
  Forms::unload<WindowA>();
  EXPECT_EQ(Forms::find<WindowA>(), nullptr);
  EXPECT_EQ(loadsOfA, 0);
  EXPECT_TRUE(Forms::loaded().empty());
}

TEST_F(FormsTest, WalkingTheLoadedWindowsWhileClosingThemSkipsNone) {
  Forms::get<WindowA>();
  Forms::get<WindowB>();
  Forms::get<WindowC>();
  const Form& keep = Forms::get<WindowB>();
  // Unloading inside the loop must not skip the next form; only WindowB may remain.
  for (Form* form : Forms::loaded())
    if (form->name() != keep.name()) form->unload();
  ASSERT_EQ(Forms::loaded().size(), 1u);
  EXPECT_EQ(Forms::loaded().front()->name(), "WindowB");
}

// Unloading A first leaves C loaded, so the callback fires only when C's close event unloads C.
TEST_F(FormsTest, AClosedWindowKeepsItsNameUntilFreedAndTheLastCloseEndsTheProgram) {
  int ends = 0;
  Forms::onAllClosed([&ends] { ++ends; });
  WindowC& c = Forms::show<WindowC>();
  WindowA& a = Forms::show<WindowA>();
  a.unload();
  EXPECT_EQ(ends, 0);
  // The handler goes on after its window closed itself.
  QCloseEvent event;
  QCoreApplication::sendEvent(c.topLevel(), &event);
  EXPECT_EQ(c.closedName, "WindowC");
  EXPECT_FALSE(c.loaded());
  EXPECT_EQ(a.name(), "WindowA");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Forms::find<WindowA>(), nullptr);
  // Posted events are delivered before the callback is cleared and the fixture resets the forms.
  QCoreApplication::sendPostedEvents(nullptr, 0);
  Forms::onAllClosed(nullptr);
}

TEST_F(FormsTest, ClosingStopsTheWindowsTimers) {
  WindowB& b = Forms::get<WindowB>();
  EXPECT_TRUE(b.tick.enabled());
  b.unload();
  EXPECT_FALSE(b.tick.enabled());
}

// Disabling makes remainingMs report −1. Enabling starts a new 1000 ms period, so just after, the
// remaining time lies above 900 and no more than 1000. tick() runs the handler directly, once.
TEST_F(FormsTest, EnablingATimerStartsAFreshPeriod) {
  WindowB& b = Forms::get<WindowB>();
  b.tick.setEnabled(false);
  EXPECT_EQ(b.tick.remainingMs(), -1);
  b.tick.setEnabled(true);
  EXPECT_GT(b.tick.remainingMs(), 900);
  EXPECT_LE(b.tick.remainingMs(), 1000);
  int ticks = 0;
  b.tick.onTimer([&ticks] { ++ticks; });
  b.tick.tick();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
