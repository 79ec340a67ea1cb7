/*
 * Tests automatic calling in the word caller by running its timer handler by hand, one tick per
 * AutoCall_Timer call, and reading back the countdown numerals in view, the call count and the
 * speed controls. setInterval presses the speed buttons until the interval caption shows the
 * wanted seconds; tick records what each tick leaves in view; expectInterval checks that every
 * speed-related control agrees on one interval. The caller, the recorded sound and callUntil come
 * from the fixture it derives from, and the default interval these tests start from is 9 seconds.
 */
#include <functional>

#include "word_caller_fixture.h"

using namespace word_caller_testing;

namespace {

class WordAutoCallTest : public WordCallerTest {
 protected:
  // Each press moves the interval by one second, and presses stop at 2 and 20, so the target must
  // lie in that range or a loop never ends.
  void setInterval(int seconds) {
    while (caller->AutoTimerInterval.caption().toInt() > seconds) caller->SpeedUpButton_Click();
    while (caller->AutoTimerInterval.caption().toInt() < seconds) caller->SpeedDownButton_Click();
  }

  // What each tick leaves in view: the countdown numerals shown, and "*"
  // where the tick made a call.
  std::vector<std::string> tick(int times) {
    std::vector<std::string> seen;
    for (int i = 0; i < times; ++i) {
      const QString before = caller->numcount.caption();
      caller->AutoCall_Timer();
      std::string entry;
      // With the numerals 0 and 2 both in view the entry reads "00+02".
      for (int k : caller->countdownnumber.visibleMembers()) {
        if (!entry.empty()) entry += '+';
        entry += twoDigits(k);
      }
      // A tick is taken to have made a call when numcount's caption changed across it.
      if (caller->numcount.caption() != before) entry += "*";
      seen.push_back(entry);
    }
    return seen;
  }

  // Zero-padded to two digits: 7 gives "07".
  static std::string twoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QChar('0')).toStdString(); }

  // countingDown(8, 1) gives "08" down to "01", eight entries.
  std::vector<std::string> countingDown(int from, int to) {
    std::vector<std::string> seen;
    for (int k = from; k >= to; --k) seen.push_back(twoDigits(k));
    return seen;
  }

  void expectInterval(int seconds) {
    SCOPED_TRACE(seconds);
    const QString text = QString::number(seconds);
    EXPECT_EQ(caller->AutoTimerInterval.caption(), text);
    EXPECT_EQ(caller->CountdownTimelbl.caption(), text);
    // Each interval has its own tick, SpeedSetting(seconds − 2): index 0 for 2 seconds and 18 for
    // 20.
    EXPECT_EQ(caller->SpeedSelectedSlider.Left(), caller->SpeedSetting(seconds - 2).Left());  // covers its tick
    EXPECT_EQ(caller->SpeedSelectedSlider.Top(), 7440);
    EXPECT_EQ(caller->AutoCallCountInterval.visibleMembers(), std::vector<int>{seconds - 2});
    EXPECT_EQ(caller->SpeedSetting.visibleMembers().size(), 19u);
    EXPECT_EQ(caller->countdowninterval.caption(), "Words will be called every " + text + " seconds.");
  }
};

TEST_F(WordAutoCallTest, TheCountdownCallsAtZeroAndCountsAgainFromTheInterval) {
  struct Case {
    int interval;
    std::vector<std::string> ticks;
  };
  // For interval 9: eight ticks from 08 to 01, then 00 with a call, then 08 as counting restarts
  // from one below the interval.
  auto withCall = [&](int interval) {
    std::vector<std::string> t = countingDown(interval - 1, 1);
    t.push_back("00*");
    t.push_back(twoDigits(interval - 1));
    return t;
  };
  // At interval 2 the pattern repeats at once, so four ticks make two calls.
  for (const Case& c : {Case{2, {"01", "00*", "01", "00*"}}, Case{9, withCall(9)}, Case{20, withCall(20)}}) {
    SCOPED_TRACE(c.interval);
    setInterval(c.interval);
    caller->TurnAutoCallerONButton_Click();
    EXPECT_TRUE(caller->AutoCall.enabled());
    EXPECT_TRUE(caller->TurnAutoCallerOFFButton.visible());
    EXPECT_FALSE(caller->TurnAutoCallerONButton.visible());
    EXPECT_EQ(tick(static_cast<int>(c.ticks.size())), c.ticks);
    EXPECT_TRUE(caller->AutoCall.enabled());
    caller->TurnAutoCallerOFFButton_Click();
    EXPECT_FALSE(caller->AutoCall.enabled());
    EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
    // The numeral in view is counted among visible members, and switching off leaves exactly one.
    EXPECT_EQ(caller->countdownnumber.visibleMembers().size(), 1u);  // the numeral stays in view
  }
  // The caller is not reset between cases, so the count runs on across all three.
  EXPECT_EQ(caller->numcount.caption(), "4");  // 2 + 1 + 1 calls
}

TEST_F(WordAutoCallTest, TheSpeedButtonsStepTheIntervalBetweenTwoAndTwenty) {
  // At the starting interval of 9 the slider sits at 5070.
  EXPECT_EQ(caller->SpeedSelectedSlider.Left(), 5070);
  for (int seconds = 8; seconds >= 2; --seconds) {
    caller->SpeedUpButton_Click();
    expectInterval(seconds);
  }
  EXPECT_EQ(caller->SpeedSelectedSlider.Left(), 4120);
  // Already at 2: a faster press must leave everything as it was.
  caller->SpeedUpButton_Click();
  expectInterval(2);
  for (int seconds = 3; seconds <= 20; ++seconds) {
    caller->SpeedDownButton_Click();
    expectInterval(seconds);
  }
  EXPECT_EQ(caller->SpeedSelectedSlider.Left(), 6550);
  // Already at 20: a slower press must leave everything as it was.
  caller->SpeedDownButton_Click();
  expectInterval(20);
  EXPECT_FALSE(caller->AutoCall.enabled());  // off stays off

  // Off, slower twice from 9: the countdown follows; once on, counting starts below it.
  setInterval(9);
  caller->SpeedDownButton_Click();
  caller->SpeedDownButton_Click();
  expectInterval(11);
  EXPECT_FALSE(caller->AutoCall.enabled());
  caller->TurnAutoCallerONButton_Click();
  // The countdown already follows the new interval of 11, so the first tick after switching on
  // shows 10.
  EXPECT_EQ(tick(1), std::vector<std::string>{"10"});
}

TEST_F(WordAutoCallTest, ASpeedPressAtTheBoundChangesNothing) {
  struct Case {
    int interval;
    std::function<void()> press;
  };
  for (const Case& c : {Case{2, [&] { caller->SpeedUpButton_Click(); }},
                        Case{20, [&] { caller->SpeedDownButton_Click(); }}}) {
    SCOPED_TRACE(c.interval);
    setInterval(c.interval);
    caller->TurnAutoCallerONButton_Click();
    tick(1);
    const QString left = caller->CountdownTimelbl.caption();
    c.press();
    EXPECT_EQ(caller->CountdownTimelbl.caption(), left);
    EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{c.interval - 1});
    EXPECT_TRUE(caller->AutoCall.enabled());
    // At 2 the countdown stood at 01, so the next tick calls; at 20 it stood at 19 and goes to 18.
    EXPECT_EQ(tick(1), std::vector<std::string>{c.interval == 2 ? "00*" : "18"});
    caller->TurnAutoCallerOFFButton_Click();
  }
}

TEST_F(WordAutoCallTest, ASpeedPressWhileOnRestartsTheCountdownFromTheNewInterval) {
  caller->TurnAutoCallerONButton_Click();
  // From the default of 9, eight ticks count 08 down to 01 without a call.
  EXPECT_EQ(tick(8), countingDown(8, 1));
  caller->SpeedUpButton_Click();
  expectInterval(8);
  EXPECT_EQ(caller->SpeedSelectedSlider.Left(), 4930);
  EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{1});  // until the next tick
  EXPECT_TRUE(caller->AutoCall.enabled());
  // Counting restarts from 7 below the new interval of 8, and no call is made on the way.
  EXPECT_EQ(tick(1), std::vector<std::string>{"07"});
  EXPECT_EQ(caller->numcount.caption(), "0");
}

TEST_F(WordAutoCallTest, TurningOffAndOnResumesTheCountdown) {
  caller->TurnAutoCallerONButton_Click();
  // Four ticks from 9 leave 05 in view.
  EXPECT_EQ(tick(4).back(), "05");
  caller->TurnAutoCallerOFFButton_Click();
  EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{5});
  caller->TurnAutoCallerONButton_Click();
  EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{5});
  EXPECT_EQ(tick(1), std::vector<std::string>{"04"});

  // A call by hand leaves the countdown alone.
  caller->CallALetterButton_Click();
  // The hand call leaves the countdown label at 4, the value the last tick left.
  EXPECT_EQ(caller->CountdownTimelbl.caption(), "4");
  EXPECT_TRUE(caller->AutoCall.enabled());
  EXPECT_EQ(tick(1), std::vector<std::string>{"03"});
}

TEST_F(WordAutoCallTest, ResetStopsAutomaticCallingAndKeepsTheCountdown) {
  caller->TurnAutoCallerONButton_Click();
  tick(3);
  caller->ResetGame_Click();
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
  EXPECT_FALSE(caller->TurnAutoCallerOFFButton.visible());
  // Three ticks from 9 left 6, and reset neither clears it nor changes the interval.
  EXPECT_EQ(caller->CountdownTimelbl.caption(), "6");
  EXPECT_EQ(caller->countdownnumber.visibleMembers(), std::vector<int>{6});
  EXPECT_EQ(caller->AutoTimerInterval.caption(), "9");
  caller->TurnAutoCallerONButton_Click();
  EXPECT_EQ(tick(1), std::vector<std::string>{"05"});
}

TEST_F(WordAutoCallTest, TheTickAfterTheLastCallTurnsAutomaticCallingOff) {
  callUntil(51);
  setInterval(2);
  caller->TurnAutoCallerONButton_Click();
  EXPECT_EQ(tick(2), (std::vector<std::string>{"01", "00*"}));  // the 52nd call
  EXPECT_TRUE(caller->AutoCall.enabled());
  // Cleared so that any sound the next tick plays would show.
  sound.clear();
  // "00" lies over the numeral of the interval that this tick shows.
  EXPECT_EQ(tick(1), std::vector<std::string>{"00+02"});
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
  EXPECT_FALSE(caller->TurnAutoCallerOFFButton.visible());
  EXPECT_EQ(caller->numcount.caption(), "52");
  EXPECT_TRUE(sound.calls().empty());

  // Turned on again: its first tick turns it off and calls nothing.
  caller->TurnAutoCallerONButton_Click();
  EXPECT_EQ(tick(1), std::vector<std::string>{"00+02"});
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
  EXPECT_EQ(caller->CountdownTimelbl.caption(), "2");
  EXPECT_TRUE(sound.calls().empty());

  // A speed press now changes the interval and leaves the timer off.
  caller->SpeedDownButton_Click();
  expectInterval(3);
  EXPECT_FALSE(caller->AutoCall.enabled());
}

TEST_F(WordAutoCallTest, TheLastCallByHandEndsAutomaticCallingAtTheNextTick) {
  caller->TurnAutoCallerONButton_Click();
  tick(2);
  // Two ticks left 07 in view before the remaining words are called by hand.
  callUntil(52);
  EXPECT_TRUE(caller->AutoCall.enabled());
  EXPECT_EQ(tick(1), std::vector<std::string>{"07"});  // the numeral in view stays
  EXPECT_FALSE(caller->AutoCall.enabled());
  EXPECT_TRUE(caller->TurnAutoCallerONButton.visible());
}

}  // namespace
