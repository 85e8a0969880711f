#pragma once

#include <QString>

class QComboBox;

namespace velarion {

// A caption as a screen reader speaks it: its unit in words in place of the
// unit in brackets, a ratio's slash as "ku", a colon as a pause, so that no
// bracket, slash or colon is left for a speech engine to read out as a sign. The caption's other words
// stay as they are shown, for a user who names a control by what he sees:
// "Délka vlákna [m]" is spoken "Délka vlákna v metrech".
QString SpokenCaption(const QString& caption);

// The name a screen reader gives a control that belongs to something larger,
// both captions spoken: "Spoj č. 3, typ spoje", "Celkový útlum vláken v
// decibelech, Vypočítat". A comma is a pause to a speech engine; a dash or a
// colon is read out as a word.
QString PartName(const QString& whole, const QString& part);

// Announces the item a user moves `list` to while it is closed (arrow keys,
// Home, End, a letter, the wheel): the list keeps its caption as its name
// and AT-SPI knows no selection of a Qt list, so a screen reader would say
// nothing until the focus comes back. In the open list the screen reader
// follows the highlighted item itself.
void AnnounceClosedListChoices(QComboBox* list);

}  // namespace velarion
