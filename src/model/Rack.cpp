// Height-unit arithmetic of racks: order, lookup, conflicts and free places.
#include "uModel.h"

#include <algorithm>

namespace {
template <typename Visit>
void ForEachPanel(const TDocNode& rack, Visit visit) {
  for (const TNodePtr& c : rack.Children())
    if (auto* p = dynamic_cast<TPatchPanel*>(c.get())) visit(p);
}
}  // namespace

std::vector<TPatchPanel*> TRack::SortedPanels() const {
  std::vector<TPatchPanel*> panels;
  ForEachPanel(*this, [&](TPatchPanel* p) { panels.push_back(p); });
  std::stable_sort(panels.begin(), panels.end(),
                   [](const TPatchPanel* a, const TPatchPanel* b) { return a->PosHE > b->PosHE; });
  return panels;
}

TPatchPanel* TRack::PanelAtHE(int he) const {
  TPatchPanel* found = nullptr;
  ForEachPanel(*this, [&](TPatchPanel* p) {
    if (!found && p->PosHE <= he && he <= p->TopHE()) found = p;
  });
  return found;
}

bool TRack::HasConflict(const TPatchPanel* p) const {
  if (p->PosHE < 1 || p->TopHE() > HeightHE) return true;
  if (Width == rw10 && p->Width == rw19) return true;
  bool overlaps = false;
  ForEachPanel(*this, [&](const TPatchPanel* q) {
    if (q != p && p->PosHE <= q->TopHE() && q->PosHE <= p->TopHE()) overlaps = true;
  });
  return overlaps;
}

int TRack::UsedHE() const {
  int used = 0;
  ForEachPanel(*this, [&](const TPatchPanel* p) { used += p->HeightHE; });
  return used;
}

int TRack::NextFreeHE(int needHE) const {
  needHE = std::max(needHE, 1);
  const int start = HeightHE - needHE + 1;
  if (start < 1) return 1;
  for (int i = start; i >= 1; --i) {
    bool free = true;
    for (int he = i; he < i + needHE && free; ++he) free = PanelAtHE(he) == nullptr;
    if (free) return i;
  }
  return 1;
}
