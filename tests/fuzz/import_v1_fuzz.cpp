// The takeover of version-1 data; an imported site is saved as a site file and read again.
#include "FuzzSupport.h"
#include "uWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  const QString fn = WriteScratch("Kabelbuch.json", data, size);
  std::unique_ptr<TSite> site;
  try {
    site = TWorkspace::ImportV1File(fn);
  } catch (const ERackoraError&) {
    return 0;
  }
  const std::string before = SiteText(*site);
  const QString copy = ScratchPath("Übernahme.kbsite");
  TWorkspace::WriteSiteFile(*site, copy);
  const auto again = TWorkspace::LoadSiteFile(copy);
  if (SiteText(*again) != before) RoundTripFailed("imported site", before, SiteText(*again));
  TypeLibrary().Clear();
  return 0;
}
