#include <memory>

#include "AppLook.h"
#include "Application.h"
#include "HostPage.h"
#include "RunHandler.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace velarion;

// Starts Velarion: the application object, the main window, the hidden about
// box, then the message loop until the main window is closed. Nothing is read
// at start and nothing is saved at the end; the exit code is always 0.
int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  // In a browser the message loop never returns, and the page stays: it is
  // told when the last window closes.
  QObject::connect(&application, &QGuiApplication::lastWindowClosed, &TellHostPageProgramEnded);
  std::unique_ptr<TForm1> mainWindow;
  std::unique_ptr<TForm2> aboutBox;
  RunHandler([&] {
    InstallApplicationLook();
    mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    aboutBox = std::make_unique<TForm2>();
    Form2 = aboutBox.get();
    Form1->show();
    TApplication::exec();
  });
  Form2 = nullptr;
  Form1 = nullptr;
  return 0;
}
