// Device-type definitions in YAML. Only the keys that map to a type are looked at, each through
// one pass over the top-level map and over the entries of the three port lists, with bounded
// counts: aliases share one node in yaml-cpp, so a file that nests aliases never grows beyond
// what these passes visit.
#include "TypeYaml.h"

#include "ExchangeText.h"
#include "uDraw.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Entries of one port list counted before the file is refused.
constexpr std::size_t MaxListEntries = 10000;
// Keys of one list entry looked at before the file is refused.
constexpr int MaxEntryKeys = 64;
// The heights a device may have, in units (as the devices read from site files).
constexpr int MaxHeightHE = 10;

// The refusal of one file; thrown inside the reader and caught at its entry.
struct TRefusal {
  QString Text;
  bool Rejected = false;  // a readable definition of something the program cannot hold
};

[[noreturn]] void Refuse(const QString& text) { throw TRefusal{text}; }
[[noreturn]] void Reject(const QString& text) { throw TRefusal{text, true}; }

QString Quoted(const char* key) { return u'"' + QString::fromLatin1(key) + u'"'; }

// A number as the program's texts write it: 0,5 rather than 0.5 in German.
QString ShownNumber(double value) { return QString::number(value, 'g', 6).replace(u'.', TextLocale().decimalPoint()); }

// A value of a key, none when the key is missing. Held as copies: assigning to a YAML::Node
// would change the node it refers to, not the reference.
using TValue = std::optional<YAML::Node>;

// The values of the top-level keys the reader uses, each the first of its name.
struct TTopKeys {
  TValue Manufacturer, Model, Slug, Height, PartNumber, Interfaces, FrontPorts, RearPorts, PortMappings;
};

bool IsGiven(const TValue& value) { return value && value->IsDefined() && !value->IsNull(); }

TTopKeys TopKeys(const YAML::Node& doc) {
  TTopKeys keys;
  const std::array<std::pair<const char*, TValue TTopKeys::*>, 9> names{{
      {"manufacturer", &TTopKeys::Manufacturer},
      {"model", &TTopKeys::Model},
      {"slug", &TTopKeys::Slug},
      {"u_height", &TTopKeys::Height},
      {"part_number", &TTopKeys::PartNumber},
      {"interfaces", &TTopKeys::Interfaces},
      {"front-ports", &TTopKeys::FrontPorts},
      {"rear-ports", &TTopKeys::RearPorts},
      {"port-mappings", &TTopKeys::PortMappings},
  }};
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->first.IsScalar()) continue;
    const std::string& key = it->first.Scalar();
    for (const auto& [name, member] : names)
      if (!(keys.*member) && key == name) (keys.*member).emplace(it->second);
  }
  return keys;
}

// The text of a scalar; none when the key is missing or null. where names the key in refusals.
std::optional<QString> OptionalText(const TValue& node, const QString& where) {
  if (!IsGiven(node)) return std::nullopt;
  if (!node->IsScalar()) Refuse(TExchangeText::tr("%1 ist kein Text").arg(where));
  return QString::fromStdString(node->Scalar()).trimmed();
}

QString RequiredText(const TValue& node, const char* key) {
  const std::optional<QString> text = OptionalText(node, Quoted(key));
  if (!text || text->isEmpty()) Refuse(TExchangeText::tr("Es fehlt %1").arg(Quoted(key)));
  return *text;
}

// One entry of a port list: its type (lower case) and whether it is a management port.
struct TPortEntry {
  QString Type;
  bool MgmtOnly = false;
};

// The entries of a port list, checked: a list of maps, each with "name" and "type".
std::vector<TPortEntry> PortEntries(const TValue& list, const char* key) {
  std::vector<TPortEntry> entries;
  if (!IsGiven(list)) return entries;
  if (!list->IsSequence()) Refuse(TExchangeText::tr("%1 ist keine Liste").arg(Quoted(key)));
  for (auto it = list->begin(); it != list->end(); ++it) {
    if (entries.size() >= MaxListEntries)
      Refuse(TExchangeText::tr("%1 hat mehr als %2 Einträge").arg(Quoted(key), QString::number(MaxListEntries)));
    const QString where = TExchangeText::tr("%1, Eintrag %2").arg(Quoted(key), QString::number(entries.size() + 1));
    const YAML::Node entry = *it;
    if (!entry.IsMap()) Refuse(TExchangeText::tr("%1: keine Zuordnung von Schlüsseln").arg(where));
    TValue name, type, mgmt;
    int keys = 0;
    for (auto field = entry.begin(); field != entry.end(); ++field) {
      if (++keys > MaxEntryKeys)
        Refuse(TExchangeText::tr("%1: mehr als %2 Schlüssel").arg(where, QString::number(MaxEntryKeys)));
      if (!field->first.IsScalar()) continue;
      const std::string& k = field->first.Scalar();
      if (k == "name" && !name) name.emplace(field->second);
      if (k == "type" && !type) type.emplace(field->second);
      if (k == "mgmt_only" && !mgmt) mgmt.emplace(field->second);
    }
    const std::optional<QString> nameText = OptionalText(name, where + QStringLiteral(": \"name\""));
    if (!nameText || nameText->isEmpty()) Refuse(TExchangeText::tr("%1: es fehlt %2").arg(where, Quoted("name")));
    const std::optional<QString> typeText = OptionalText(type, where + QStringLiteral(": \"type\""));
    if (!typeText || typeText->isEmpty()) Refuse(TExchangeText::tr("%1: es fehlt %2").arg(where, Quoted("type")));
    TPortEntry e{typeText->toLower(), false};
    if (IsGiven(mgmt)) {
      bool value = false;
      if (!mgmt->IsScalar() || !YAML::convert<bool>::decode(*mgmt, value))
        Refuse(TExchangeText::tr("%1: %2 ist weder true noch false").arg(where, Quoted("mgmt_only")));
      e.MgmtOnly = value;
    }
    entries.push_back(e);
  }
  return entries;
}

// Interfaces that are no port of their own: link aggregations, bridges and other virtual ones.
bool IsVirtualType(const QString& type) { return type == u"virtual" || type == u"lag" || type == u"bridge"; }

bool IsRj45Type(const QString& type) {
  static const QStringList types{"8p8c", "8p6c", "8p4c", "8p2c", "6p6c", "6p4c", "6p2c", "4p4c", "4p2c"};
  return types.contains(type);
}

// Optical connectors: the family alone or with its polish ("lc", "lc-apc", "sc-upc", "mpo-12").
bool IsOpticalType(const QString& type) {
  static const QStringList families{"lc", "sc", "st", "fc",     "mpo",    "mtrj",   "lsh",    "lx5",     "e2000",
                                    "cs", "sn", "mu", "splice", "urm-p2", "urm-p4", "urm-p8", "sma-905", "sma-906"};
  return std::any_of(families.begin(), families.end(),
                     [&](const QString& family) { return type == family || type.startsWith(family + u'-'); });
}

// The kind of a panel by its front ports: copper or fibre when most ports are so, else other.
TPanelKind PanelKind(const std::vector<TPortEntry>& front) {
  const auto rj45 = std::count_if(front.begin(), front.end(), [](const TPortEntry& e) { return IsRj45Type(e.Type); });
  const auto optical =
      std::count_if(front.begin(), front.end(), [](const TPortEntry& e) { return IsOpticalType(e.Type); });
  const auto all = static_cast<std::ptrdiff_t>(front.size());
  if (2 * rj45 > all) return pkCopper;
  if (2 * optical > all) return pkFiber;
  return pkOther;
}

// The height in whole units, rounded up; refused when missing, not above 0 or above the limit.
int HeightOf(const TValue& node) {
  if (!IsGiven(node)) Refuse(TExchangeText::tr("Es fehlt %1").arg(Quoted("u_height")));
  double height = 0;
  if (!node->IsScalar() || !YAML::convert<double>::decode(*node, height) || std::isnan(height))
    Refuse(TExchangeText::tr("%1 ist keine Zahl").arg(Quoted("u_height")));
  if (height == 0) Reject(TExchangeText::tr("Höhe 0 HE (Wand- oder Fachgerät)"));
  if (height < 0) Reject(TExchangeText::tr("Höhe %1 HE").arg(ShownNumber(height)));
  if (height > MaxHeightHE)
    Reject(TExchangeText::tr("Höhe %1 HE, höchstens %2").arg(ShownNumber(height), QString::number(MaxHeightHE)));
  return static_cast<int>(std::ceil(height));
}

bool IsPlainName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..") &&
         !name.contains(QChar(0));
}

// The front picture below root, when there is one; returns why one found was not taken.
QString TakeFrontImage(TDeviceType& type, const QString& root, const QString& manufacturer, const QString& slug) {
  if (root.isEmpty() || !IsPlainName(manufacturer) || !IsPlainName(slug)) return QString();
  const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
  if (canonicalRoot.isEmpty()) return QString();
  const QString folder = canonicalRoot + "/elevation-images/" + manufacturer + u'/';
  for (const char* ext : {".front.png", ".front.jpg", ".front.jpeg"}) {
    const QFileInfo file(folder + slug + QString::fromLatin1(ext));
    if (!file.isFile()) continue;
    // A link may lead elsewhere: the file itself must lie below root.
    const QString canonical = file.canonicalFilePath();
    if (!canonical.startsWith(canonicalRoot + u'/')) return QString();
    QByteArray data;
    QString imageExt;
    try {
      const QString refusal = LoadImageFile(canonical, MaxFrontImageSide, data, imageExt);
      if (!refusal.isEmpty()) return refusal;
    } catch (const ERackoraError& e) {
      return QString::fromUtf8(e.what());
    }
    type.SetImage(data, imageExt);
    return QString();
  }
  return QString();
}

void ReadDefinition(const QByteArray& text, const QString& root, TYamlType& result) {
  if (text.size() > MaxYamlFileBytes) Refuse(TExchangeText::tr("Datei größer als 1 MB"));
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8.decode(text);
  if (utf8.hasError()) Refuse(TExchangeText::tr("Keine YAML-Datei: kein UTF-8-Text"));
  if (decoded.trimmed().isEmpty()) Refuse(TExchangeText::tr("Keine YAML-Datei: die Datei ist leer"));
  YAML::Node doc;
  try {
    doc = YAML::Load(text.toStdString());
  } catch (const YAML::Exception& e) {
    if (e.mark.is_null()) Refuse(TExchangeText::tr("Keine YAML-Datei"));
    Refuse(TExchangeText::tr("Keine YAML-Datei: Fehler in Zeile %1, Spalte %2")
               .arg(QString::number(e.mark.line + 1), QString::number(e.mark.column + 1)));
  }
  if (!doc.IsMap()) Refuse(TExchangeText::tr("Keine YAML-Datei: keine Typdefinition (Schlüssel wie \"model\" fehlen)"));

  const TTopKeys keys = TopKeys(doc);
  auto type = std::make_unique<TDeviceType>();
  type->Manufacturer = RequiredText(keys.Manufacturer, "manufacturer");
  type->Name = RequiredText(keys.Model, "model");
  type->Notes = OptionalText(keys.PartNumber, Quoted("part_number")).value_or(QString());
  const QString slug = OptionalText(keys.Slug, Quoted("slug")).value_or(QString());
  type->HeightHE = HeightOf(keys.Height);
  type->Width = rw19;
  type->ImageWithEars = true;

  const std::vector<TPortEntry> interfaces = PortEntries(keys.Interfaces, "interfaces");
  const std::vector<TPortEntry> front = PortEntries(keys.FrontPorts, "front-ports");
  PortEntries(keys.RearPorts, "rear-ports");  // checked, no count of their own
  if (IsGiven(keys.PortMappings) && !keys.PortMappings->IsSequence())
    Refuse(TExchangeText::tr("%1 ist keine Liste").arg(Quoted("port-mappings")));

  const auto switchPorts = std::count_if(interfaces.begin(), interfaces.end(),
                                         [](const TPortEntry& e) { return !e.MgmtOnly && !IsVirtualType(e.Type); });
  std::size_t ports = 0;
  if (switchPorts > 0) {
    type->Kind = pkSwitch;
    ports = static_cast<std::size_t>(switchPorts);
  } else if (!front.empty()) {
    type->Kind = PanelKind(front);
    ports = front.size();
  } else {
    type->Kind = pkOther;
  }
  if (ports > static_cast<std::size_t>(MaxPorts))
    Reject(TExchangeText::tr("%1 Ports, höchstens %2").arg(QString::number(ports), QString::number(MaxPorts)));
  type->PortCount = static_cast<int>(ports);

  result.ImageRefusal = TakeFrontImage(*type, root, type->Manufacturer, slug);
  result.Type = std::move(type);
}

// The result as refused: no type, and the reason with and without the file's name.
void SetRefusal(TYamlType& result, const TRefusal& refusal) {
  result.Type.reset();
  result.ImageRefusal.clear();
  result.Reason = refusal.Text;
  const QString reason = refusal.Rejected ? TExchangeText::tr("Abgelehnt: %1").arg(refusal.Text) : refusal.Text;
  result.Refusal = u'"' + QFileInfo(result.File).fileName() + "\": " + reason;
}
}  // namespace

TYamlType ReadYamlType(const QString& file, const QString& root) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    TYamlType result;
    result.File = file;
    SetRefusal(result, {TExchangeText::tr("Datei nicht lesbar")});
    return result;
  }
  // One byte more than allowed tells a file that is too big, without reading all of it.
  return ReadYamlTypeText(f.read(MaxYamlFileBytes + 1), file, root);
}

TYamlType ReadYamlTypeText(const QByteArray& text, const QString& file, const QString& root) {
  TYamlType result;
  result.File = file;
  try {
    ReadDefinition(text, root, result);
  } catch (const TRefusal& refusal) {
    SetRefusal(result, refusal);
  } catch (const YAML::Exception&) {
    SetRefusal(result, {TExchangeText::tr("Keine YAML-Datei")});
  } catch (const std::exception&) {
    SetRefusal(result, {TExchangeText::tr("Datei nicht lesbar")});
  }
  return result;
}

QStringList YamlFilesIn(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, {"*.yaml", "*.yml"}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  files.sort();
  return files;
}
