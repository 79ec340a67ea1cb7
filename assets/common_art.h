#pragma once

// Pictures that belong to the program as a whole.

#include <QIcon>
#include <QImage>

#include "platform/picture.h"

namespace art {

using platform::Artwork;
using platform::GroupArtwork;

// 69 x 59: a white X on a red square, the exit of every window.
Artwork exitButton();

// The program's icon: a bingo ball with a letter on it.
QIcon programIcon();
// The icon as a square image of size x size pixels.
QImage programIconImage(int size);

}  // namespace art
