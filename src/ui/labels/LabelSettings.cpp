// The label choices in the settings file: words for the kind and the sheet, numbers with a point.
#include "LabelSettings.h"

#include "uSettings.h"

#include <array>

namespace {

const QString Section = QStringLiteral("Etiketten");
const std::array<QString, 3> KindWords{QStringLiteral("streifen"), QStringLiteral("dosen"), QStringLiteral("kabel")};
const QString CustomWord = QStringLiteral("eigen");

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

bool ReadFlag(const QString& key, bool fallback) {
  const QString value = ReadSetting(Section, key, Flag(fallback)).trimmed();
  return value == QLatin1String("1") || (value != QLatin1String("0") && fallback);
}

double ReadNumber(const QString& key, double fallback) {
  bool ok = false;
  const double value = ReadSetting(Section, key, QString()).trimmed().toDouble(&ok);
  return ok ? value : fallback;
}

int ReadInt(const QString& key, int fallback) {
  bool ok = false;
  const int value = ReadSetting(Section, key, QString()).trimmed().toInt(&ok);
  return ok ? value : fallback;
}

// The user's own sheet's values by their keys.
struct TSheetKey {
  const char* Key;
  double TLabelSheet::*Mm;
  int TLabelSheet::*Count;
};
constexpr TSheetKey SheetKeys[] = {
    {"Spalten", nullptr, &TLabelSheet::Columns}, {"Zeilen", nullptr, &TLabelSheet::Rows},
    {"Breite", &TLabelSheet::Width, nullptr},    {"Hoehe", &TLabelSheet::Height, nullptr},
    {"AbstandX", &TLabelSheet::PitchX, nullptr}, {"AbstandY", &TLabelSheet::PitchY, nullptr},
    {"RandLinks", &TLabelSheet::Left, nullptr},  {"RandOben", &TLabelSheet::Top, nullptr},
};

}  // namespace

bool TLabelSettings::IsCustom() const { return Sheet < 0 || Sheet >= static_cast<int>(BuiltInSheets().size()); }

TLabelSheet TLabelSettings::ChosenSheet() const { return IsCustom() ? Custom : BuiltInSheets()[Sheet]; }

TLabelSettings ReadLabelSettings() {
  TLabelSettings s;
  const QString kind = ReadSetting(Section, QStringLiteral("Art"), KindWords[lkCables]).trimmed().toLower();
  for (size_t k = 0; k < KindWords.size(); ++k)
    if (kind == KindWords[k]) s.Choice.Kind = static_cast<TLabelKind>(k);
  s.Choice.OnlyUsed = ReadFlag(QStringLiteral("NurBelegt"), false);
  s.Choice.OnlyPlaced = ReadFlag(QStringLiteral("NurPlatziert"), false);
  s.Choice.WithRoom = ReadFlag(QStringLiteral("MitRaum"), false);
  s.Choice.TargetText =
      ReadSetting(Section, QStringLiteral("Aufschrift"), QString()).trimmed().toLower() == QLatin1String("ziel");
  const QString sheet = ReadSetting(Section, QStringLiteral("Bogen"), SheetKey(BuiltInSheets()[0])).trimmed();
  s.Sheet = sheet.toLower() == CustomWord ? static_cast<int>(BuiltInSheets().size()) : 0;
  const std::optional<TLabelSheet> named = SheetByKey(sheet);
  for (size_t i = 0; i < BuiltInSheets().size(); ++i)
    if (named == BuiltInSheets()[i]) s.Sheet = static_cast<int>(i);
  for (const TSheetKey& key : SheetKeys) {
    if (key.Mm) s.Custom.*key.Mm = ReadNumber(QLatin1String(key.Key), s.Custom.*key.Mm);
    if (key.Count) s.Custom.*key.Count = ReadInt(QLatin1String(key.Key), s.Custom.*key.Count);
  }
  s.Start = std::max(ReadInt(QStringLiteral("Start"), 1), 1);
  return s;
}

void WriteLabelSettings(const TLabelSettings& s) {
  QList<QPair<QString, QString>> values{
      {QStringLiteral("Art"), KindWords[s.Choice.Kind]},
      {QStringLiteral("NurBelegt"), Flag(s.Choice.OnlyUsed)},
      {QStringLiteral("NurPlatziert"), Flag(s.Choice.OnlyPlaced)},
      {QStringLiteral("MitRaum"), Flag(s.Choice.WithRoom)},
      {QStringLiteral("Aufschrift"), s.Choice.TargetText ? QStringLiteral("ziel") : QStringLiteral("bezeichnung")},
      {QStringLiteral("Bogen"), s.IsCustom() ? CustomWord : SheetKey(BuiltInSheets()[s.Sheet])},
      {QStringLiteral("Start"), QString::number(s.Start)},
  };
  for (const TSheetKey& key : SheetKeys)
    values.append({QLatin1String(key.Key),
                   key.Mm ? QString::number(s.Custom.*key.Mm, 'g', 6) : QString::number(s.Custom.*key.Count)});
  WriteSettings(Section, values);
}
