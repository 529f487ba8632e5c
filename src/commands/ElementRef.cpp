/*
 * Turns a tree element into a pair of ids and back. The site is looked up first and the element
 * then within it, so the result is nullptr when root is no project or either id finds nothing.
 */
#include "ElementRef.h"

TElementRef RefOf(const TDocNode& n) {
  const TDocNode* site = n.Ancestor(ntSite);
  if (!site) return {};
  return {site->Id, n.Id};
}

TDocNode* Resolve(TDocNode& root, const TElementRef& ref) {
  if (ref.IsEmpty()) return nullptr;
  const auto* project = dynamic_cast<const TProject*>(&root);
  TSite* site = project ? project->FindSite(ref.SiteId) : nullptr;
  return site ? site->FindElement(ref.Id) : nullptr;
}

TPort* ResolvePort(TDocNode& root, const TElementRef& device, int number) {
  auto* panel = ResolveAs<TPatchPanel>(root, device);
  if (!panel || number < 1 || number > panel->PortCount()) return nullptr;
  return panel->Ports()[static_cast<std::size_t>(number - 1)].get();
}
