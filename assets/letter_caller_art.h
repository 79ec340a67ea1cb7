#pragma once

// Pictures of the letter caller. A group's member k is painted by calling its
// artwork with k; members it does not have paint as a null image.

#include "platform/picture.h"

namespace art::letter_caller {

using platform::Artwork;
using platform::GroupArtwork;

// 977 x 601: blue tiles, the board's dark panel, no text.
Artwork background();

// 201 x 206: 0 "Press C To Start!", 1..26 "A".."Z", 27..52 "a".."z" on a blue tile.
GroupArtwork currentLetter();
// 163 x 158: 0 "None Yet", 1..26 "A".."Z", 27..52 "a".."z" on a green tile.
GroupArtwork prevLetter();
// 729 x 168 writing lines: 0 empty, 1..26 the capitals written on them.
GroupArtwork letterExample();
// Member k: the small letter k ("a" is 0) on writing lines, 729 x 168; the
// letters with a tail (g j p q y) on five lines, 729 x 161.
GroupArtwork lowerCaseLetterExample();

// 62 x 59 board tiles, member k the letter k ("A" or "a" is 0).
GroupArtwork boardNum();             // white capital on blue, the vowels on green
GroupArtwork boardLetterGrey();      // called: light grey capital on grey under a white tick
GroupArtwork lowerCaseBoardLetter(); // as boardNum with the small letters
GroupArtwork lowerCaseLetterGrey();  // as boardLetterGrey with the small letters

// 81 x 74: 0 "- -", k = 1..21 the numeral k - 1, over "Seconds".
GroupArtwork countdownInterval();
// 55 x 50: member k the numeral k + 2.
GroupArtwork autoCallCountInterval();
// 32 x 8 tick marks of the speed scale, all alike.
GroupArtwork speedSetting();

Artwork callALetterButton();     // 179 x 63
Artwork repeatLastCall();        // 179 x 63
Artwork turnOffAutoCallTimer();  // 137 x 117
Artwork turnOnAutoCallTimer();   // 137 x 117
Artwork nextCallBanner();        // 302 x 84, its right end plain for the countdown
Artwork speedBar();              // 97 x 211
Artwork speedUpButton();         // 42 x 19
Artwork speedDownButton();       // 42 x 19
Artwork speedSelectedSlider();   // 40 x 8, a transparent slot of 24 x 2 in its middle
Artwork turnMuteOn();            // 69 x 59, transparent corners
Artwork turnMuteOff();           // 69 x 59, transparent corners
Artwork chooseGameButton();      // 137 x 117
Artwork image1();                // 226 x 601: the panel behind the current and previous letters
Artwork image4();                // 749 x 184: the frame behind the writing lines

// 27 x 40 numerals of the interval picker, member i for the values 2, 5, 9, 10, 15, 20.
GroupArtwork autoCallInterval();
GroupArtwork autoCallIntervalCheck();
Artwork autoCallSpeedBack();     // 39 x 361

}  // namespace art::letter_caller
