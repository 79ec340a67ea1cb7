/*
 * Tests the letter caller's automatic calling by running its timer and button handlers directly,
 * so nothing waits on real time. Each test opens a capital-letter game. setInterval presses the
 * speed buttons until the interval caption reaches a wanted number of seconds. tick fires the
 * timer handler once per step and records the countdown numeral and whether a call happened.
 * Together they check the countdown cycle, the ends of the speed scale, speed presses while
 * running, what happens when the bag empties, and the interval picker.
 */
#include <functional>

#include "letter_caller_fixture.h"

using namespace letter_caller_testing;

namespace {

class AutoCallTest : public LetterCallerTest {
 protected:
  void SetUp() override {
    LetterCallerTest::SetUp();
    open(LetterCase::Capital);
  }

  // Speed-up lowers the interval and speed-down raises it, so each loop moves toward the target.
  // The target must lie within the scale's ends (2 to 20 in the scale test); otherwise a press at
  // the end changes nothing and the loop never stops.
  void setInterval(int seconds) {
    while (caller->AutoTimerInterval.caption().toInt() > seconds) caller->SpeedUpButton_Click();
    while (caller->AutoTimerInterval.caption().toInt() < seconds) caller->SpeedDownButton_Click();
  }

  // What each tick shows: the countdown numeral on screen, and "*" where the
  // tick made a call.
  std::vector<std::string> tick(int times) {
    // A call is detected by the call counter's caption changing across the timer handler, not by
    // any sound or board change.
    std::vector<std::string> seen;
    for (int i = 0; i < times; ++i) {
      const QString before = caller->numcount.caption();
      caller->AutoCallTimer_Timer();
      const std::vector<int> shown = caller->CountdownInterval.visibleMembers();
      // The countdown group shows member n+1 for numeral n; for example, visible member 6 is
      // recorded as "5". Anything other than exactly one visible member is recorded as "?".
      std::string entry = shown.size() == 1 ? std::to_string(shown[0] - 1) : "?";
      if (caller->numcount.caption() != before) entry += "*";
      seen.push_back(entry);
    }
    return seen;
  }
};

// Each tick counts down by one, calls on the tick that reaches 0, and the next tick starts again
// from interval − 1. For interval 2 that gives 1, 0*, 1, 0*.
TEST_F(AutoCallTest, TheCountdownCallsAtZeroAndStartsAgainFromTheInterval) {
  struct Case {
    int interval;
    std::vector<std::string> ticks;
  };
  const std::vector<Case> cases = {
      {2, {"1", "0*", "1", "0*"}},
      {9, {"8", "7", "6", "5", "4", "3", "2", "1", "0*", "8"}},
      {20, {"19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1",
            "0*", "19"}},
  };
  // The cases run in one game, so each one resets the interval and turns the timer off again
  // before the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    setInterval(c.interval);
    caller->TurnOnAutoCallTimer_Click();
    EXPECT_TRUE(caller->AutoCallTimer.enabled());
    EXPECT_TRUE(caller->NextCallBanner.visible());
    EXPECT_TRUE(caller->CountdownInterval.visibleMembers().empty());  // nothing before the first tick
    EXPECT_EQ(tick(static_cast<int>(c.ticks.size())), c.ticks);
    EXPECT_TRUE(caller->AutoCallTimer.enabled());
    caller->TurnOffAutoCallTimer_Click();
    EXPECT_FALSE(caller->AutoCallTimer.enabled());
    EXPECT_FALSE(caller->NextCallBanner.visible());
    EXPECT_TRUE(caller->CountdownInterval.visibleMembers().empty());
  }
}

// Starting from 9 seconds, seven speed-ups reach 2 and an eighth stays there. One speed-down
// reaches 3, eight more reach 11, nine more reach 20, and two further presses stay at 20.
TEST_F(AutoCallTest, TheSpeedScaleShowsTheIntervalAndStopsAtItsEnds) {
  const auto up = [](Bingo90& b) { b.SpeedUpButton_Click(); };
  const auto down = [](Bingo90& b) { b.SpeedDownButton_Click(); };
  struct Step {
    std::function<void(Bingo90&)> press;
    int presses;
    int interval;
    int thumbTop;
  };
  for (const Step& s : {Step{up, 7, 2, 6070}, Step{up, 1, 2, 6070},
                        Step{down, 1, 3, 6210}, Step{down, 8, 11, 7290},
                        Step{down, 9, 20, 8500}, Step{down, 2, 20, 8500}}) {
    for (int i = 0; i < s.presses; ++i) s.press(*caller);
    SCOPED_TRACE(s.interval);
    EXPECT_EQ(caller->AutoTimerInterval.caption(), QString::number(s.interval));
    EXPECT_EQ(caller->CountdownTimelbl.caption(), QString::number(s.interval));
    EXPECT_EQ(caller->SpeedSelectedSlider.Top(), s.thumbTop);
    // The count-interval group's only visible member is interval − 2, so the 2-second end shows
    // member 0.
    EXPECT_EQ(caller->AutoCallCountInterval.visibleMembers(), std::vector<int>{s.interval - 2});
    // 19 members matches the 19 settings from 2 to 20 seconds.
    EXPECT_EQ(caller->speedsetting.visibleMembers().size(), 19u);
    EXPECT_FALSE(caller->AutoCallTimer.enabled());  // off stays off
  }
}

// With the timer on at 9 seconds, three ticks bring the countdown to 6. A speed-down then sets the
// interval to 10 but restarts the countdown label at the old 9. Nine ticks run it down to a call,
// and only then does the next cycle start from the new interval (10 − 1 = 9).
TEST_F(AutoCallTest, ASpeedPressWhileOnRestartsTheCountdownFromTheOldInterval) {
  caller->TurnOnAutoCallTimer_Click();
  tick(3);
  caller->SpeedDownButton_Click();
  EXPECT_EQ(caller->CountdownLBL.caption(), "9");
  EXPECT_EQ(caller->AutoTimerInterval.caption(), "10");
  EXPECT_TRUE(caller->AutoCallTimer.enabled());
  EXPECT_EQ(tick(9).back(), "0*");
  EXPECT_EQ(tick(1).back(), "9");  // then the new interval

  // The timer stays on here, so this also checks that a press at the scale's end still sets the
  // countdown label while leaving the interval unchanged.
  setInterval(2);
  caller->SpeedUpButton_Click();  // at the bound
  EXPECT_EQ(caller->AutoTimerInterval.caption(), "2");
  EXPECT_EQ(caller->CountdownLBL.caption(), "2");
  EXPECT_TRUE(caller->AutoCallTimer.enabled());
}

// After 25 calls by the button, the first tick counts down and the second makes the 26th call.
// That call turns the timer off, so no single countdown numeral is visible afterward.
TEST_F(AutoCallTest, AutomaticCallingTurnsItselfOffOnceTheBagIsEmpty) {
  callUntil(25);
  setInterval(2);
  caller->TurnOnAutoCallTimer_Click();
  EXPECT_EQ(tick(2), (std::vector<std::string>{"1", "?*"}));  // the emptying call, then off
  EXPECT_EQ(caller->numcount.caption(), "26");
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
  EXPECT_FALSE(caller->NextCallBanner.visible());

  // Turned on again with the bag empty: the first tick turns it off, calling nothing.
  sound.clear();
  // sound is cleared just before, so any audio from this tick would show up in sound.calls().
  caller->TurnOnAutoCallTimer_Click();
  tick(1);
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
  EXPECT_TRUE(sound.calls().empty());
}

// A call by the button does not stop the timer, even when it empties the bag. The next timer tick
// finds nothing left and turns the timer off.
TEST_F(AutoCallTest, ACallButtonClickThatEmptiesTheBagEndsAutomaticCallingAtTheNextTick) {
  caller->TurnOnAutoCallTimer_Click();
  callUntil(26);
  EXPECT_TRUE(caller->AutoCallTimer.enabled());
  tick(1);
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
}

TEST_F(AutoCallTest, ACallThatEndsTheGameWithLettersStillInTheBagLeavesTheTimerOff) {
  callUntil(26);
  // Even with the bag refilled after the count reached 26, the timer must not call again.
  caller->UppercaseLettersONLY();  // a bag refilled behind a finished count
  setInterval(2);
  caller->TurnOnAutoCallTimer_Click();
  tick(2);
  EXPECT_FALSE(caller->AutoCallTimer.enabled());
  EXPECT_TRUE(caller->TurnOnAutoCallTimer.visible());
  EXPECT_EQ(caller->numcount.caption(), "26");
}

// The picker sets only the running countdown to 5. The interval caption keeps its default of 9, so
// after the call at 0 the next cycle starts from 9 − 1 = 8.
TEST_F(AutoCallTest, ThePickerSetsTheRunningCountdownOnly) {
  caller->TurnOnAutoCallTimer_Click();
  caller->AutoCallInterval5_Click();
  EXPECT_EQ(caller->AutoCallTimeChosenLBL.caption(), "5");
  EXPECT_EQ(caller->CountdownLBL.caption(), "5");
  EXPECT_EQ(caller->AutoTimerInterval.caption(), "9");
  // Member 6 is numeral 5 under the member = numeral + 1 rule that tick uses.
  EXPECT_EQ(caller->CountdownInterval.visibleMembers(), std::vector<int>{6});
  EXPECT_FALSE(caller->AutoCallInterval5.visible());
  EXPECT_TRUE(caller->AutoCallInterval5CHECK.visible());
  EXPECT_TRUE(caller->AutoCallInterval10.visible());
  EXPECT_FALSE(caller->AutoCallInterval10CHECK.visible());
  EXPECT_EQ(tick(5).back(), "0*");
  EXPECT_EQ(tick(1).back(), "8");
}

}  // namespace
