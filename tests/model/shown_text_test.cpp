// The model's texts as shown: counts, dates, units and captions in German as the program has
// always written them, and in the language of an installed translation.
#include "ModelTestUtil.h"

#include "Search.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// A translation of a few of the model's texts, installed while it lives.
class TTestTranslation : public QTranslator {
 public:
  TTestTranslation() { QCoreApplication::installTranslator(this); }
  ~TTestTranslation() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int) const override {
    if (QByteArray(context) != "TModelText") return {};
    const auto found = FTexts.find({QByteArray(source), QByteArray(disambiguation)});
    return found == FTexts.end() ? QString() : found->second;
  }

 private:
  std::map<std::pair<QByteArray, QByteArray>, QString> FTexts{
      {{"de_DE", "locale of the texts"}, "en_US"},
      {{"dd.MM.yyyy", "date format"}, "yyyy-MM-dd"},
      {{"dd.MM.yyyy HH:mm", "date and time format"}, "yyyy-MM-dd HH:mm"},
      {{"HE %1", ""}, "U %1"},
      {{"%1 (%2, %3 HE)", ""}, "%1 (%2, %3 U)"},
      {{"%1: %2 (%3/%4 Ports)", ""}, "%1: %2 (%3/%4 ports)"},
      {{"Standort", ""}, "Site"},
      {{"Patchpanel Kupfer (RJ45)", ""}, "Patch panel copper (RJ45)"},
      {{"Kupfer", ""}, "Copper"},
      {{"Blau", ""}, "Blue"}};
};

struct TLanguageCase {
  const char* Name;
  QString German, English;
  std::function<QString()> Text;
};

// A device of two units at 40-41 with 24 ports, 3 in use, in a rack of 42 units.
struct TShownTree {
  TShownTree() {
    rack.Name = "Rack A1";
    rack.HeightHE = 42;
    device = static_cast<TPatchPanel*>(rack.AddChild(std::make_unique<TPatchPanel>()));
    device->Name = "PP-1";
    device->PosHE = 40;
    device->HeightHE = 2;
    device->SetPortCount(24);
    for (int i = 0; i < 3; ++i) device->Ports()[i]->SetCaption("x");
  }
  TRack rack;
  TPatchPanel* device = nullptr;
};

const TShownTree& Tree() {
  static const TShownTree tree;
  return tree;
}

class ModelTextLanguageTest : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(ModelTextLanguageTest, GermanWithoutATranslation) { EXPECT_EQ(GetParam().Text(), GetParam().German); }

TEST_P(ModelTextLanguageTest, AsTheInstalledTranslationHasIt) {
  const TTestTranslation translation;
  EXPECT_EQ(GetParam().Text(), GetParam().English);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ModelTextLanguageTest,
    ::testing::Values(
        TLanguageCase{"Count", "250.000", "250,000", [] { return ShownCount(250'000); }},
        TLanguageCase{"SmallCount", "7", "7", [] { return ShownCount(7); }},
        TLanguageCase{"DecimalPoint", "48,5", "48.5", [] { return TextLocale().toString(48.5, 'g', 6); }},
        TLanguageCase{"Date", "31.12.2025", "2025-12-31", [] { return ShownDate(QDate(2025, 12, 31)); }},
        TLanguageCase{"DateAndTime", "01.02.2026 09:05", "2026-02-01 09:05",
                      [] { return ShownDateTime(QDateTime(QDate(2026, 2, 1), QTime(9, 5))); }},
        // The units alone are what port lists hold: the same in every language.
        TLanguageCase{"Units", "40-41", "40-41", [] { return Tree().device->HERange(); }},
        TLanguageCase{"UnitsShown", "HE 40-41", "U 40-41", [] { return Tree().device->HERangeText(); }},
        TLanguageCase{"DeviceInTheTree", "HE 40-41: PP-1 (3/24 Ports)", "U 40-41: PP-1 (3/24 ports)",
                      [] { return Tree().device->DisplayText(); }},
        TLanguageCase{"RackInTheTree", "Rack A1 (19\", 42 HE)", "Rack A1 (19\", 42 U)",
                      [] { return Tree().rack.DisplayText(); }},
        TLanguageCase{"KindCaption", "Patchpanel Kupfer (RJ45)", "Patch panel copper (RJ45)",
                      [] { return Tree().device->TypeCaption(); }},
        TLanguageCase{"KindShort", "19\" Kupfer", "19\" Copper", [] { return Tree().device->TypeShort(); }},
        TLanguageCase{"FileNameOfANamelessSite", "Standort", "Site", [] { return SafeFileName("  "); }},
        // A stored value keeps its German key; only the shown text follows the language.
        TLanguageCase{"ListValue", "Blau", "Blue", [] { return ListValueText("Blau"); }},
        TLanguageCase{"ListValueTypedBack", "Blau", "Blau", [] { return ListValueKey(ListValueText("Blau")); }},
        // How a connection's end is named, which the port-list import reads back: never translated.
        TLanguageCase{"PortName", "PP-1 · Port 5", "PP-1 · Port 5", [] { return PortName(*Tree().device, 5); }}),
    CaseName());

// The search looks at cable types and colours as the window shows them.
TEST(ShownSearch, AColourIsFoundByTheNameTheWindowShows) {
  TProject root;
  auto* site = static_cast<TSite*>(root.AddChild(std::make_unique<TSite>()));
  auto* device = static_cast<TPatchPanel*>(site->AddChild(std::make_unique<TPatchPanel>()));
  device->Name = "PP-1";
  device->SetPortCount(2);
  device->Ports()[1]->SetColor("Blau");
  TSearchIndex german;
  EXPECT_EQ(german.Find(root, "blau", {}, 10).Total, 1);
  const TTestTranslation english;
  TSearchIndex index;
  const TSearchResult found = index.Find(root, "blue", {}, 10);
  ASSERT_EQ(found.Total, 1);
  EXPECT_EQ(found.Hits[0].Port, 2);
  EXPECT_EQ(found.Hits[0].Text, "Blue");
}

}  // namespace
