#include "JointModelTable.h"

#include <algorithm>
#include <string>

namespace velarion {
namespace {

constexpr TJointInputText kUnused{"", "", ""};

// Hints shared by several models.
constexpr const char* kMMNumericalApertureHint = "Pro MM: 0,18 - 0,22";
constexpr const char* kCoreRadiusHint = "Pro MM: 23,5 - 26,5µm";
constexpr const char* kAirHint = "Pro vzduch: n = 1";
constexpr const char* kSpotHint = "Pro 1310nm: 4,4 - 4,9µm; pro 1550nm: 4,75 - 5,75µm";
constexpr const char* kWavelengthHint = "Pro SM: 1330nm; 1500nm";
constexpr const char* kGapHint = "Zadejte vzdálenost mezi vlákny, v desítkách µm";
constexpr const char* kOffsetHint = "Zadejte příčnou odchylku vláken, maximální hodnota do poloměru jádra";

constexpr TJointInputText kAir{"Index lomu prostředí [-]", "1", kAirHint};
constexpr TJointInputText kSpot{"Průměr stopy LP01 [m]", "5,25E-6", kSpotHint};
constexpr TJointInputText kWavelength{"Vlnová délka [m]", "1550E-9", kWavelengthHint};
constexpr TJointInputText kGap{"Vzdálenost mezi vlákny [m]", "0", kGapHint};
constexpr TJointInputText kOffset{"Příčná odchylka vláken [m]", "0", kOffsetHint};
constexpr TJointInputText kCoreRadius{"Poloměr jádra [m]", "25E-6", kCoreRadiusHint};
constexpr TJointInputText kMMNumericalAperture{"Numerická apertura vláken [-]", "0,22", kMMNumericalApertureHint};

const std::array<TJointChoiceText, kJointTypeCount> kJointTypes{{
    {"Svár", {{{"Útlum [dB]", "0,01", "Útlum sváru 0,01 - 0,05dB"}, kUnused, kUnused, kUnused}}},
    {"Mechanická spojka", {{{"Útlum [dB]", "0,1", "Útlum spojky 0,1 - 0,3dB"}, kUnused, kUnused, kUnused}}},
    {"Konektor", {{kUnused, kUnused, kUnused, kUnused}}},
}};

const std::array<TJointChoiceText, kDeviationTypeCount> kDeviations{{
    {"Ztráty numerickou aperturou",
     {{{"NA zdrojového vlákna [-]", "0,22", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15"},
       {"NA přijímacího vlákna [-]", "0,18", "Pro MM: 0,18 - 0,22; SM: 0,08 - 0,15"},
       kUnused,
       kUnused}}},
    {"Ztráty průřezem jádra",
     {{{"Průměr zdrojového jádra [m]", "53E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm"},
       {"Průměr přijímacího jádra [m]", "47E-6", "Pro MM: 47 - 53µm; SM: 8 - 10µm"},
       kUnused,
       kUnused}}},
    {"MM - Ztráty příčnou odchylkou", {{kOffset, kCoreRadius, kUnused, kUnused}}},
    {"MM - Ztráty úhlovou odchylkou",
     {{kAir,
       {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 15°"},
       kMMNumericalAperture,
       kUnused}}},
    {"MM - Ztráty oddálením vláken", {{kGap, kMMNumericalAperture, kCoreRadius, kAir}}},
    {"SM - Ztráty příčnou odchylkou", {{kOffset, kSpot, kUnused, kUnused}}},
    {"SM - Ztráty úhlovou odchylkou",
     {{kAir,
       kSpot,
       {"Úhel posunutí vláken [°]", "0", "Zadejte úhel posunutí vláken, maximální hodnota do 90°"},
       kWavelength}}},
    {"SM - Ztráty oddálením vláken", {{kGap, kWavelength, kAir, kSpot}}},
}};

}  // namespace

const std::array<TJointChoiceText, kJointTypeCount>& JointTypeTexts() { return kJointTypes; }

const std::array<TJointChoiceText, kDeviationTypeCount>& DeviationTexts() { return kDeviations; }

std::string JointDefaultText(const char* tableText, char decimalSeparator) {
  std::string text(tableText);
  std::replace(text.begin(), text.end(), ',', decimalSeparator);
  return text;
}

}  // namespace velarion
