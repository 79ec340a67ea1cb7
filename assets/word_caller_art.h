#pragma once

// Pictures of the sight-word caller. A group's member k is painted by calling
// its artwork with k; members it does not have paint as a null image. The
// call and repeat buttons, the mute pair, the interval numerals and the exit
// button are the letter caller's and the program's own pictures.

#include <QString>
#include <vector>

#include "platform/picture.h"

namespace art::word_caller {

using platform::Artwork;
using platform::GroupArtwork;

// 977 x 601: blue square tiles set diagonally with light seams, no text.
Artwork background();
// 226 x 601: the blue left panel headed "Current Word", with "Last Word" at its middle.
Artwork image1();

// 201 x 205 on a blue tile: 0 "Press C To Start", 1..52 the words in picture
// order, 53 "Words Are Hidden When Called".
GroupArtwork currentWord();
// 201 x 86 on a green panel: 0 "None Yet", 1..52 the words in picture order,
// 53 "Words Are Hidden.".
GroupArtwork previousWord();
// The word on members 1..52 of both word groups, member 1 first.
const std::vector<QString>& wordPictureWords();

// 83 x 48: member k the numeral k, 0..52.
GroupArtwork callCount();
Artwork numberCalledBack();  // 171 x 76, "Total Calls Now"

// 100 x 51 board banners: member k the word k of the word table in small letters.
GroupArtwork banner();
// The word on each banner, member 0 first.
const std::vector<QString>& bannerWords();
Artwork wordAreCalledBanner();  // 321 x 74, "The Words Below Are Already Called."

Artwork hideWordsWhenCalledButton();  // 201 x 67, green
Artwork showWordsWhenCalledButton();  // 201 x 67, purple
Artwork resetGame();                  // 99 x 67
Artwork turnAutoCallerOffButton();    // 99 x 67, red
Artwork turnAutoCallerOnButton();     // 99 x 67, green

// 54 x 33: member k the countdown k with two digits, "00".."20".
GroupArtwork countdownNumber();
Artwork autoCallTimerBack();    // 221 x 76, a red panel headed "Next Number In.."
// 8 x 32 green ticks of the speed bar, all alike.
GroupArtwork speedSetting();
Artwork v42SpeedBar();          // 256 x 106, "Fast" at the left end, "Slow" at the right
Artwork speedSelectedSlider();  // 8 x 40, a white-framed transparent slot of 2 x 24 in its middle
Artwork speedUpButton();        // 41 x 41, arrow pointing left
Artwork speedDownButton();      // 41 x 41, arrow pointing right

}  // namespace art::word_caller
