/*
 * Holds site and library files to the same maximum counts at both ends: tables of per-array limits
 * for reading, and checks of a built model that return a German sentence or an empty string.
 */
#include "FileLimits.h"

namespace {
// The message names only the maximum, since the reader throws at the first object too many and
// never learns the total.
TObjectLimit Limit(const char* key, int max, const QString& what, const QString& holder) {
  return {key, max, QStringLiteral("%1 darf höchstens %2 %3 enthalten.").arg(holder, GermanCount(max), what)};
}

QString TooMany(qint64 count, int max, const QString& what, const QString& holder, const QString& file) {
  return QStringLiteral("%1 hat %2 %3, %4 darf höchstens %5 enthalten.")
      .arg(holder, GermanCount(count), what, file, GermanCount(max));
}
}  // namespace

const std::vector<TObjectLimit>& SiteReadLimits() {
  static const QString site = QStringLiteral("Ein Standort");
  // The reader adds up all arrays of one name across the whole text, at any depth: two racks with
  // 30,000 children each already exceed 50,000.
  static const std::vector<TObjectLimit> limits = {
      Limit("children", MaxSiteElements, QStringLiteral("Elemente"), site),
      Limit("ports", MaxSitePorts, QStringLiteral("Ports"), site),
      Limit("types", MaxDeviceTypes, QStringLiteral("Gerätetypen"), site),
  };
  return limits;
}

const std::vector<TObjectLimit>& TypesReadLimits() {
  static const std::vector<TObjectLimit> limits = {
      Limit("types", MaxDeviceTypes, QStringLiteral("Gerätetypen"), QStringLiteral("Die Gerätetyp-Bibliothek"))};
  return limits;
}

QString SiteTooLarge(const TSite& site) {
  qint64 elements = -1;  // the site itself is not one of its children
  qint64 ports = 0;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    ++elements;
    if (const auto* panel = dynamic_cast<const TPatchPanel*>(&n)) ports += panel->PortCount();
  });
  const QString holder = QStringLiteral("Der Standort");
  const QString file = QStringLiteral("eine Standortdatei");
  // Exactly 50,000 elements still fit; 50,001 do not. When both counts are too high, only the
  // elements are reported.
  if (elements > MaxSiteElements) return TooMany(elements, MaxSiteElements, QStringLiteral("Elemente"), holder, file);
  if (ports > MaxSitePorts) return TooMany(ports, MaxSitePorts, QStringLiteral("Ports"), holder, file);
  return {};
}

QString LibraryTooLarge(const TTypeLibrary& library) {
  const auto count = static_cast<qint64>(library.Items().size());
  if (count <= MaxDeviceTypes) return {};
  return TooMany(count, MaxDeviceTypes, QStringLiteral("Gerätetypen"), QStringLiteral("Die Gerätetyp-Bibliothek"),
                 QStringLiteral("die Bibliotheksdatei"));
}
