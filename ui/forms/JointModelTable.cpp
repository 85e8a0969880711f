/*
 * Holds the fixed Czech texts of a joint panel: the items of its two lists and, for each item, the
 * captions, defaults and hints of up to four inputs. The panel fills its lists by walking the two
 * tables, then uses the chosen list index to pick a row, so row order ties list, table and
 * calculation together. How many leading inputs of a row go on view comes from JointInputCount,
 * not from here. Default texts pass through JointDefaultText on their way into an edit.
 */
#include "JointModelTable.h"

#include <algorithm>
#include <string>

namespace velarion {
namespace {

// Fills the slots behind a row's last input; the panel reads no text from a slot at or past the
// input count.
constexpr TJointInputText kUnused{"", "", "", ""};

// Inputs shared by several models. A spoken hint says a range as "od … do"
// and a unit in its case after the number: "26,5 mikrometru", "4 decibelů".
constexpr TJointInputText kAir{"Index lomu prostředí [-]", "1", "Pro vzduch: n = 1", "Pro vzduch n rovná se 1"};
constexpr TJointInputText kSpot{"Průměr stopy LP01 [m]", "5,25E-6",
                                "Pro 1310nm: 4,4 - 4,9µm; pro 1550nm: 4,75 - 5,75µm",
                                "Pro 1310 nanometrů od 4,4 do 4,9 mikrometru, pro 1550 nanometrů od 4,75 do "
                                "5,75 mikrometru"};
constexpr TJointInputText kWavelength{"Vlnová délka [m]", "1550E-9", "Pro SM: 1330nm; 1500nm",
                                      "Pro SM 1330 nebo 1500 nanometrů"};
constexpr TJointInputText kGap{"Vzdálenost mezi vlákny [m]", "0", "Zadejte vzdálenost mezi vlákny, v desítkách µm",
                               "Zadejte vzdálenost mezi vlákny, v desítkách mikrometrů"};
// Both hints are the same text here, as it has no unit or range to put into words.
constexpr TJointInputText kOffset{"Příčná odchylka vláken [m]", "0",
                                  "Zadejte příčnou odchylku vláken, maximální hodnota do poloměru jádra",
                                  "Zadejte příčnou odchylku vláken, maximální hodnota do poloměru jádra"};
constexpr TJointInputText kCoreRadius{"Poloměr jádra [m]", "25E-6", "Pro MM: 23,5 - 26,5µm",
                                      "Pro MM od 23,5 do 26,5 mikrometru"};
constexpr TJointInputText kMMNumericalAperture{"Numerická apertura vláken [-]", "0,22", "Pro MM: 0,18 - 0,22",
                                               "Pro MM od 0,18 do 0,22"};

// The connector's row holds no inputs of its own: the panel shows none for it until a loss model
// is chosen, and then takes them from kDeviations.
const std::array<TJointChoiceText, kJointTypeCount> kJointTypes{{
    {"Svár",
     {{{"Útlum [dB]", "0,01", "Útlum sváru 0,01 - 0,05dB", "Útlum sváru od 0,01 do 0,05 decibelu"},
       kUnused,
       kUnused,
       kUnused}}},
    {"Mechanická spojka",
     {{{"Útlum [dB]", "0,1", "Útlum spojky 0,1 - 0,3dB", "Útlum spojky od 0,1 do 0,3 decibelu"},
       kUnused,
       kUnused,
       kUnused}}},
    {"Konektor", {{kUnused, kUnused, kUnused, kUnused}}},
}};

// A slot's position is the edit it fills, and the panel hands the texts on by position. The same
// input may therefore sit in different slots: kAir is the first of the angular models but the
// fourth of the MM gap model and the third of the SM one.
const std::array<TJointChoiceText, kDeviationTypeCount> kDeviations{{
    {"Ztráty numerickou aperturou",
     {{{"NA zdrojového vlákna [-]", "0,22", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15",
        "Pro MM od 0,18 do 0,22, pro SM od 0,08 do 0,15"},
       {"NA přijímacího vlákna [-]", "0,18", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15",
        "Pro MM od 0,18 do 0,22, pro SM od 0,08 do 0,15"},
       kUnused,
       kUnused}}},
    {"Ztráty průřezem jádra",
     {{{"Průměr zdrojového jádra [m]", "53E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm",
        "Pro MM od 47 do 53 mikrometrů, pro SM od 8 do 10 mikrometrů"},
       {"Průměr přijímacího jádra [m]", "47E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm",
        "Pro MM od 47 do 53 mikrometrů, pro SM od 8 do 10 mikrometrů"},
       kUnused,
       kUnused}}},
    {"MM - Ztráty příčnou odchylkou", {{kOffset, kCoreRadius, kUnused, kUnused}}},
    {"MM - Ztráty úhlovou odchylkou",
     {{kAir,
       {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 15°",
        "Zadejte úhel posunutí vláken, maximální hodnota do 15 stupňů"},
       kMMNumericalAperture,
       kUnused}}},
    {"MM - Ztráty oddálením vláken", {{kGap, kMMNumericalAperture, kCoreRadius, kAir}}},
    {"SM - Ztráty příčnou odchylkou", {{kOffset, kSpot, kUnused, kUnused}}},
    {"SM - Ztráty úhlovou odchylkou",
     {{kAir,
       kSpot,
       {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 90°",
        "Zadejte úhel posunutí vláken, maximální hodnota do 90 stupňů"},
       kWavelength}}},
    {"SM - Ztráty oddálením vláken", {{kGap, kWavelength, kAir, kSpot}}},
}};

}  // namespace

const std::array<TJointChoiceText, kJointTypeCount>& JointTypeTexts() { return kJointTypes; }

const std::array<TJointChoiceText, kDeviationTypeCount>& DeviationTexts() { return kDeviations; }

// Works on a copy, so the table keeps its comma: with '.' as separator "5,25E-6" becomes
// "5.25E-6", while "1550E-9" stays as it is. tableText must not be null.
std::string JointDefaultText(const char* tableText, char decimalSeparator) {
  std::string text(tableText);
  std::replace(text.begin(), text.end(), ',', decimalSeparator);
  return text;
}

}  // namespace velarion
