// Height-unit arithmetic of racks: order, lookup, conflicts and free places.
#include "uModel.h"

#include <algorithm>

namespace {
// Panel is TPatchPanel or const TPatchPanel, as the overload that asks needs it.
template <typename Panel = const TPatchPanel, typename Visit>
void ForEachPanel(const TDocNode& rack, Visit visit) {
  // Children of another type fail the cast and are skipped; the rest are visited in child order,
  // which the callers below rely on.
  for (const TNodePtr& c : rack.Children())
    if (auto* p = dynamic_cast<Panel*>(c.get())) visit(p);
}

template <typename Panel>
std::vector<Panel*> Sorted(const TRack& rack) {
  std::vector<Panel*> panels;
  ForEachPanel<Panel>(rack, [&](Panel* p) { panels.push_back(p); });
  // Stable, so devices with the same PosHE keep their child order.
  std::stable_sort(panels.begin(), panels.end(),
                   [](const TPatchPanel* a, const TPatchPanel* b) { return a->PosHE > b->PosHE; });
  return panels;
}

template <typename Panel>
Panel* PanelAt(const TRack& rack, int he) {
  Panel* found = nullptr;
  ForEachPanel<Panel>(rack, [&](Panel* p) {
    // Where devices overlap, the first in child order wins; the visit can't stop early, so `found`
    // guards it.
    if (!found && p->PosHE <= he && he <= p->TopHE()) found = p;
  });
  return found;
}
}  // namespace

std::vector<TPatchPanel*> TRack::SortedPanels() { return Sorted<TPatchPanel>(*this); }
std::vector<const TPatchPanel*> TRack::SortedPanels() const { return Sorted<const TPatchPanel>(*this); }
TPatchPanel* TRack::PanelAtHE(int he) { return PanelAt<TPatchPanel>(*this, he); }
const TPatchPanel* TRack::PanelAtHE(int he) const { return PanelAt<const TPatchPanel>(*this, he); }

bool TRack::HasConflict(const TPatchPanel* p) const {
  // p must not be null. In a rack of 42 units, a device of 2 at PosHE 42 has TopHE 43 and sticks
  // out.
  if (p->PosHE < 1 || p->TopHE() > HeightHE) return true;
  if (Width == rw10 && p->Width == rw19) return true;
  bool overlaps = false;
  ForEachPanel(*this, [&](const TPatchPanel* q) {
    // Two ranges meet when each starts no higher than the other ends: 3..5 and 5..6 share unit 5.
    // p itself is skipped by address, as it may already be mounted here.
    if (q != p && p->PosHE <= q->TopHE() && q->PosHE <= p->TopHE()) overlaps = true;
  });
  return overlaps;
}

int TRack::UsedHE() const {
  int used = 0;
  // Overlapping devices count in full, so the sum can exceed HeightHE.
  ForEachPanel(*this, [&](const TPatchPanel* p) { used += p->HeightHE; });
  return used;
}

int TRack::NextFreeHE(int needHE) const {
  needHE = std::max(needHE, 1);
  // Highest start that still fits, searched downwards: 42 units and a need of 2 give 41, covering
  // 41 and 42.
  const int start = HeightHE - needHE + 1;
  if (start < 1) return 1;
  for (int i = start; i >= 1; --i) {
    bool free = true;
    for (int he = i; he < i + needHE && free; ++he) free = PanelAtHE(he) == nullptr;
    if (free) return i;
  }
  // Also the answer when no gap is large enough, so a result of 1 doesn't prove that the place is
  // free; HasConflict tells.
  return 1;
}
