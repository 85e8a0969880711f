#include "AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "ResultAnnouncer.h"

namespace velarion {

QString PartName(const QString& whole, const QString& part) { return whole + QStringLiteral(", ") + part; }

void AnnounceClosedListChoices(QComboBox* list) {
  QObject::connect(list, &QComboBox::currentIndexChanged, list, [list](int index) {
    // Only the user's own move: the list has the keyboard and is closed.
    if (index < 0 || !list->hasFocus() || list->view()->isVisible()) return;
    TResultAnnouncer::Announce(list, list->currentText());
    TResultAnnouncer::Present(*list->window());
  });
}

}  // namespace velarion
