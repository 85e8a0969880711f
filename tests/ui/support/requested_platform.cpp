/*
 * Compares what the run asked for with what the process got. An empty string stands for agreement,
 * so the exit function returns only on an empty mismatch; the platform is checked first, the code
 * page only if one was requested.
 */
#include "requested_platform.h"

#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velarion::testing {

std::string RequestedPlatform() {
  const QString handedOn = qEnvironmentVariable("VELARION_QPA_PLATFORM");
  const QString requested = handedOn.isEmpty() ? QStringLiteral(VELARION_TEST_PLATFORM) : handedOn;
  // Drops the arguments after the first colon, because platformName() reports the bare name:
  // "windows:darkmode=1" is compared as "windows".
  return requested.section(QLatin1Char(':'), 0, 0).toStdString();
}

std::string PlatformMismatch() {
  const std::string actual = QGuiApplication::platformName().toStdString();
  const std::string requested = RequestedPlatform();
  if (actual != requested)
    return "the window platform is \"" + actual + "\", but the run asked for \"" + requested + "\"";
  const QString codePage = qEnvironmentVariable("VELARION_EXPECTED_CODE_PAGE");
  if (codePage.isEmpty()) return {};
#ifdef _WIN32
  const unsigned system = GetACP();
  if (QString::number(system) != codePage)
    return "the system code page is " + std::to_string(system) + ", but the run asked for " + codePage.toStdString();
  return {};
#else
  return "a code page was asked for (" + codePage.toStdString() + "), but only Windows has one";
#endif
}

void ExitUnlessOnRequestedPlatform() {
  const std::string mismatch = PlatformMismatch();
  if (mismatch.empty()) return;
  std::fprintf(stderr, "FAILED: %s\n", mismatch.c_str());
  // _Exit need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);  // with the application object up, no destructor may run
}

}  // namespace velarion::testing
