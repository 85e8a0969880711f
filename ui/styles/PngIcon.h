#pragma once

#include <QIcon>
#include <QStringList>

namespace velarion {

// An icon made of PNG files, each read with the PNG reader built into Qt,
// with a file's "@2x" (or higher) variant where the screens' pixel ratio asks
// for it, as QIcon(fileName) does.
//
// QIcon(fileName) first asks every image plugin installed on the system
// whether it reads PNG, which loads them all, the SVG module and the JPEG
// library with them, into a program whose only pictures are PNG icons.
QIcon PngIcon(const QStringList& files);

}  // namespace velarion
