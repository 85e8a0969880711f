#include "AppFonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <QStandardPaths>
#include <QStringList>
#include <functional>

#include "FontKeeper.h"

namespace velarion {
namespace {

const QString kDesignedSans = QStringLiteral("MS Sans Serif");

// The faces a program carries in its own resources: a web page's, since a
// browser has no font system of the user's to take them from. The desktop
// programs carry none.
const QString kCarriedFontsFolder = QStringLiteral(":/velarion/fonts");

// Wine's font package ships a free "MS Sans Serif" in its own folder of the
// shared data folders (on Debian /usr/share/wine/fonts), which the font
// system does not search; it is loaded from there and never copied anywhere.
const QString kWineSansFile = QStringLiteral("wine/fonts/ms_sans_serif.ttf");

// Narrow sans faces with the proportions the window's labels were laid out
// for; DejaVu Sans (fontconfig's usual stand-in) is too wide for them.
const QStringList kNarrowSans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                 QStringLiteral("Helvetica")};

constexpr int kWindowFontPixels = 11;

// The free "MS Sans Serif" is a bitmap face with one usable size and no bold.
// It is exact at the window's 11 px on an ordinary screen, but Qt cannot
// scale its bitmaps for a high-density screen, nor make it bold; there the
// narrow sans stands in. A scalable "MS Sans Serif" is used everywhere.
// Whether the face is there at all is asked by the caller, once where it can:
// each such question costs the font system a full substitution pass.
bool DesignedSansScalable() {
  if (!QFontDatabase::isSmoothlyScalable(kDesignedSans)) return false;  // false when absent
  // A browser's font database calls every face scalable, the bitmap one too
  // (its outline table is an empty stub): a face that carries bitmap
  // strikes is taken for the bitmap face it is.
  const QRawFont face = QRawFont::fromFont(QFont(kDesignedSans));
  return face.fontTable("EBLC").isEmpty() && face.fontTable("bloc").isEmpty();
}

bool DesignedSansFits(int pixelSize, bool bold, const std::function<bool()>& designedSansPresent) {
  if (DesignedSansScalable()) return true;
  return pixelSize == kWindowFontPixels && !bold && qApp != nullptr && qApp->devicePixelRatio() <= 1.0 &&
         designedSansPresent();
}

QFont NarrowSansFont(bool designedSansFirst, int pixelSize, bool bold) {
  QStringList families;
  if (designedSansFirst) families << kDesignedSans;
  families << kNarrowSans;
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// A serif face with the proportions of the designed one. Liberation Serif
// (fonts-liberation2) comes first: a family that is missing makes Qt search
// fontconfig's substitutes before it tries the next one.
const QStringList kSerif = {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                            QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman")};

void LoadCarriedFonts() {
  const QDir folder(kCarriedFontsFolder);
  for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(folder.filePath(file));
}

}  // namespace

QFont SansFont(int pixelSize, bool bold) {
  const bool designedFits = DesignedSansFits(pixelSize, bold, [] { return QFontDatabase::hasFamily(kDesignedSans); });
  return NarrowSansFont(designedFits, pixelSize, bold);
}

QFont SerifFont(int pixelSize) {
  QFont font;
  font.setFamilies(kSerif);
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelSize);
  return font;
}

void InstallApplicationFonts() {
  LoadCarriedFonts();
  // The carried faces, or the font system's own "MS Sans Serif" wherever it has one; otherwise
  // the file from the shared data folders (XDG_DATA_DIRS and the user's own).
  bool designedSansPresent = QFontDatabase::hasFamily(kDesignedSans);
  if (!designedSansPresent) {
    const QString wineSans = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kWineSansFile);
    const int added = wineSans.isEmpty() ? -1 : QFontDatabase::addApplicationFont(wineSans);
    designedSansPresent = added != -1 && QFontDatabase::applicationFontFamilies(added).contains(kDesignedSans);
  }
  const bool designedFits =
      DesignedSansFits(kWindowFontPixels, false, [designedSansPresent] { return designedSansPresent; });
  TFontKeeper::Install(NarrowSansFont(designedFits, kWindowFontPixels, false));
}

QFont ResultFont() {
  QFont font = SansFont(13, true);
  font.setUnderline(true);
  return font;
}

QFont AboutTitleFont() { return SansFont(16, true); }

QFont AboutNameFont() { return SansFont(13, true); }

QFont DiagramFont() {
  QFont font = SerifFont(11);
  font.setHintingPreference(QFont::PreferFullHinting);
  // The five names need no glyph from another face, so Qt need not work out
  // a fallback list for this face while the window starts.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace velarion
