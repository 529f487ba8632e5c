// Reading a site file; what reads without error is written and read again and must be equal.
#include "FuzzSupport.h"
#include "uWorkspace.h"

#include <set>

namespace {
// The types the site's devices refer to, as the library holds them.
std::string UsedTypesText(const TSite& site) {
  std::set<QString> ids;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    if (const auto* p = dynamic_cast<const TPatchPanel*>(&n)) ids.insert(p->TypeId);
  });
  std::string text;
  for (const QString& id : ids)
    if (const TDeviceType* t = TypeLibrary().Find(id)) text += TypeText(*t) + "\n";
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  TypeLibrary().Clear();
  const QString fn = WriteScratch("Eingabe.kbsite", data, size);
  std::unique_ptr<TSite> site;
  try {
    site = TWorkspace::LoadSiteFile(fn);
  } catch (const ERackoraError&) {
    return 0;
  }
  const std::string before = SiteText(*site);
  const std::string typesBefore = UsedTypesText(*site);
  const QString copy = ScratchPath("Kopie.kbsite");
  TWorkspace::WriteSiteFile(*site, copy);
  TypeLibrary().Clear();
  const auto again = TWorkspace::LoadSiteFile(copy);
  if (SiteText(*again) != before) RoundTripFailed("site", before, SiteText(*again));
  if (UsedTypesText(*again) != typesBefore) RoundTripFailed("types of the site", typesBefore, UsedTypesText(*again));
  TypeLibrary().Clear();
  return 0;
}
