// The application object: Qt's own texts in the window (an edit's context
// menu here) are Czech under a Czech locale, from Qt's Czech translation,
// and English under any other, not a third language; and an error that no
// handler caught is shown in the application's error display instead of
// ending the program.

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include "errors.h"
#include "window_test_support.h"

namespace velarion::testing {
namespace {

class QtTextsTest : public WindowTest {};

// The commands of the menu on view, without their mnemonic marks and keys.
QStringList CommandsOfMenuOnView() {
  QStringList commands;
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return {"<no menu on view>"};
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) commands << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  }
  menu->close();
  return commands;
}

TEST_F(QtTextsTest, AnEditsContextMenuSpeaksTheLanguageOfTheLocale) {
  auto* edit = Find<QLineEdit>("edtVlakno1a");
  edit->setFocus();
  // The real menu, as the menu key opens it (it pops up without a loop of
  // its own), read and closed while on view.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
  QApplication::sendEvent(edit, &request);
  const QStringList commands = CommandsOfMenuOnView();

  const bool czech = QLocale().language() == QLocale::Czech;
  const QStringList expected =
      czech ? QStringList{"Zpět", "Znovu", "Vyjmout", "Kopírovat", "Vložit", "Smazat", "Vybrat vše"}
            : QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
  EXPECT_EQ(commands, expected) << "locale " << QLocale().name().toStdString();
}

TEST_F(WindowTest, TheApplicationObjectShowsAnErrorThatNoHandlerCaught) {
  // An object whose event handling fails outside any handler of the window.
  class Failing : public QObject {
   public:
    bool event(QEvent* event) override {
      if (event->type() == QEvent::User) throw EOverflow();
      return QObject::event(event);
    }
  } failing;
  QEvent event(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].Caption, ErrorDisplayCaption());
  EXPECT_EQ(boxes_.Boxes()[0].Text, "Floating point overflow.");
}

}  // namespace
}  // namespace velarion::testing
