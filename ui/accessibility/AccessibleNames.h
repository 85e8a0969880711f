#pragma once

#include <QString>

class QComboBox;

namespace velarion {

// The name a screen reader gives a control that belongs to something larger:
// "Spoj č. 3, typ spoje", "Celkový útlum vláken [dB], Vypočítat". A comma
// is a pause to a speech engine; a dash or a colon is read out as a word.
QString PartName(const QString& whole, const QString& part);

// Announces the item a user moves `list` to while it is closed (arrow keys,
// Home, End, a letter, the wheel): the list keeps its caption as its name
// and AT-SPI knows no selection of a Qt list, so a screen reader would say
// nothing until the focus comes back. In the open list the screen reader
// follows the highlighted item itself.
void AnnounceClosedListChoices(QComboBox* list);

}  // namespace velarion
