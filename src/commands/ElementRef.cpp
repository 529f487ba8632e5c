/*
 * Turns nodes into pairs of site id and element id, and walks down from the root to find them
 * again.
 */
#include "ElementRef.h"

TElementRef RefOf(const TDocNode& n) {
  const TDocNode* site = n.Ancestor(ntSite);
  if (!site) return {};
  return {site->Id, n.Id};
}

TDocNode* Resolve(TDocNode& root, const TElementRef& ref) {
  if (ref.IsEmpty()) return nullptr;
  for (const TNodePtr& site : root.Children()) {
    if (site->Id != ref.SiteId) continue;
    // The search stays inside the named site, because another site may hold the same element id.
    return ref.Id == ref.SiteId ? site.get() : FindNode(site.get(), ref.Id);
  }
  return nullptr;
}

TPort* ResolvePort(TDocNode& root, const TElementRef& device, int number) {
  auto* panel = ResolveAs<TPatchPanel>(root, device);
  if (!panel || number < 1 || number > panel->PortCount()) return nullptr;
  return panel->Ports()[static_cast<std::size_t>(number - 1)].get();
}
