#include "AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "ResultAnnouncer.h"

namespace velarion {

namespace {

struct TSpokenSign {
  const char* Written;
  const char* Spoken;
};

// The units and signs of the window's captions as a Czech listener says
// them; a quantity without a unit ("[-]") is said with none, a colon after
// a word is a pause, a title's trailing dots (a command that opens a box)
// are not said. Longer units come before the shorter ones they hold.
constexpr TSpokenSign kSpokenSigns[]{
    {"[dB/km]", " v decibelech na kilometr "},
    {"[dB]", " v decibelech "},
    {"[µm]", " v mikrometrech "},
    {"[m]", " v metrech "},
    {"[°]", " ve stupních "},
    {"[-]", " "},
    {" / ", " ku "},
    {": ", ", "},
    {" ..", " "},
};

}  // namespace

QString SpokenCaption(const QString& caption) {
  QString spoken = caption;
  for (const TSpokenSign& sign : kSpokenSigns)
    spoken.replace(QString::fromUtf8(sign.Written), QString::fromUtf8(sign.Spoken));
  return spoken.simplified();
}

QString PartName(const QString& whole, const QString& part) {
  return SpokenCaption(whole) + QStringLiteral(", ") + SpokenCaption(part);
}

void AnnounceClosedListChoices(QComboBox* list) {
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
    // Only the user's own move: the list has the keyboard and is closed.
    if (index < 0 || !list->hasFocus() || list->view()->isVisible()) return;
    TResultAnnouncer::Announce(list, list->currentText());
    TResultAnnouncer::Present(*list->window());
  });
}

}  // namespace velarion
