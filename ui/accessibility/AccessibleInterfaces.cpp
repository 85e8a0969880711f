#include "AccessibleInterfaces.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "AccessibleCaption.h"
#include "AccessibleChart.h"
#include "AccessibleChoiceList.h"
#include "AccessibleEdit.h"
#include "ChartView.h"
#include "EditFocusFirst.h"
#include "ResultAnnouncer.h"

namespace velarion {
namespace {

// Asked for each class of an object from the most derived up; the first
// class answered here wins over Qt's own interfaces.
QAccessibleInterface* ProgramInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox")) {
    if (auto* list = qobject_cast<QComboBox*>(object)) return new TAccessibleChoiceList(list);
  } else if (className == QLatin1String("QLabel")) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->pixmap().isNull()) return new TAccessibleCaption(label);
  } else if (auto* chart = qobject_cast<TChartView*>(object)) {
    return new TAccessibleChart(chart);
  } else if (auto* announcer = qobject_cast<TResultAnnouncer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  } else if (className == QLatin1String("QLineEdit")) {
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new TAccessibleEdit(edit);
  } else if (className == QLatin1String("QStackedWidget")) {
    // The stack of a tab widget's pages: the tab bar already says which page
    // is on view, and a nameless "layered pane" said before a page's control
    // tells nothing. A nameless pane is passed over as layout.
    if (auto* stack = qobject_cast<QWidget*>(object)) return new QAccessibleWidget(stack, QAccessible::Pane);
  } else if (className == QLatin1String("QWidget")) {
    // A plain widget made a dialog window (the about box, which is no
    // QDialog so that Esc leaves it alone) is a dialog to a screen reader
    // too, which then reads its title and its lines when it opens.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow() && widget->windowType() == Qt::Dialog)
      return new QAccessibleWidget(widget, QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(ProgramInterface);
  if (qApp->findChild<QObject*>(TEditFocusFirst::kName, Qt::FindDirectChildrenOnly) == nullptr)
    qApp->installEventFilter(new TEditFocusFirst(qApp));
}

}  // namespace velarion
