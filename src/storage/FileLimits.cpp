/*
 * Applies the size limits of site and library files on both sides. SiteReadLimits and
 * TypesReadLimits give the reader a JSON key, its highest count and the message for exceeding it.
 * SiteTooLarge and LibraryTooLarge count the model in memory against the same constants before it
 * is written, and an empty result means it fits.
 */
#include "FileLimits.h"

#include "StorageText.h"

// The limits' texts are made at the first read, when the program's language is installed; it
// stays for the process.
const std::vector<TObjectLimit>& SiteReadLimits() {
  static const std::vector<TObjectLimit> limits = {
      {"children", MaxSiteElements,
       TStorageText::tr("Ein Standort darf höchstens %1 Elemente enthalten.").arg(ShownCount(MaxSiteElements))},
      {"ports", MaxSitePorts,
       TStorageText::tr("Ein Standort darf höchstens %1 Ports enthalten.").arg(ShownCount(MaxSitePorts))},
      {"types", MaxDeviceTypes,
       TStorageText::tr("Ein Standort darf höchstens %1 Gerätetypen enthalten.").arg(ShownCount(MaxDeviceTypes))},
  };
  return limits;
}

const std::vector<TObjectLimit>& TypesReadLimits() {
  static const std::vector<TObjectLimit> limits = {
      {"types", MaxDeviceTypes,
       TStorageText::tr("Die Gerätetyp-Bibliothek darf höchstens %1 Gerätetypen enthalten.")
           .arg(ShownCount(MaxDeviceTypes))}};
  return limits;
}

QString SiteTooLarge(const TSite& site) {
  // An empty site thus counts as 0 elements, and one with exactly 50,000 below it still fits.
  qint64 elements = -1;  // the site itself is not one of its children
  qint64 ports = 0;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    ++elements;
    if (const auto* panel = dynamic_cast<const TPatchPanel*>(&n)) ports += panel->PortCount();
  });
  // Elements are checked first, so a site beyond both limits is reported for its elements only.
  if (elements > MaxSiteElements)
    return TStorageText::tr("Der Standort hat %1 Elemente, eine Standortdatei darf höchstens %2 enthalten.")
        .arg(ShownCount(elements), ShownCount(MaxSiteElements));
  if (ports > MaxSitePorts)
    return TStorageText::tr("Der Standort hat %1 Ports, eine Standortdatei darf höchstens %2 enthalten.")
        .arg(ShownCount(ports), ShownCount(MaxSitePorts));
  return {};
}

QString LibraryTooLarge(const TTypeLibrary& library) {
  const auto count = static_cast<qint64>(library.Items().size());
  // The limit itself is allowed: 200,000 types pass, 200,001 give the message.
  if (count <= MaxDeviceTypes) return {};
  return TStorageText::tr(
             "Die Gerätetyp-Bibliothek hat %1 Gerätetypen, die Bibliotheksdatei darf höchstens %2 enthalten.")
      .arg(ShownCount(count), ShownCount(MaxDeviceTypes));
}
