// The page list of a selection and the rendering of one page.
#include "uPrint.h"

#include "PrintText.h"

#include <QPainter>

#include <cmath>

namespace {

// Turns a subtree of the document into a flat list of pages, and titles or draws one entry of that
// list at a time. BuildPages walks the tree depth first, and a panel gets one entry per sheet,
// numbered from 0. The entries hold plain pointers into the tree, so a list must not be used after
// its nodes are freed. PageTitle and DrawPage choose the title or drawing function by the entry's
// kind.
void AddPanelSheets(TPageList& pages, const TPatchPanel* panel) {
  const int sheets = PanelSubPageCount(*panel);
  for (int s = 0; s < sheets; ++s) pages.push_back({pgPanel, panel, s});
}

void AddPages(TPageList& pages, const TDocNode* node, bool withRackOverview) {
  switch (node->NodeType()) {
    case ntFloor:
      if (static_cast<const TFloor*>(node)->HasPlan()) pages.push_back({pgFloor, node, 0});
      break;
    case ntRack: {
      const auto* rack = static_cast<const TRack*>(node);
      if (withRackOverview) pages.push_back({pgRack, rack, 0});
      for (const TPatchPanel* p : rack->SortedPanels())
        if (p->HasPorts()) AddPanelSheets(pages, p);
      // Leaves before the loop over Children, which would add the rack's panels a second time, in
      // child order and without the HasPorts test.
      return;
    }
    // Here PanelSubPageCount alone decides; a panel without ports is left out only when it is
    // reached through its rack.
    case ntPanel: AddPanelSheets(pages, static_cast<const TPatchPanel*>(node)); return;
    default: break;
  }
  for (const TNodePtr& child : node->Children()) AddPages(pages, child.get(), withRackOverview);
}

}  // namespace

TPageList BuildPages(const TDocNode* node, bool withRackOverview) {
  TPageList pages;
  if (node) AddPages(pages, node, withRackOverview);
  return pages;
}

QString PageTitle(const TPageDef& page) {
  if (!page.Node) return QString();
  switch (page.Kind) {
    case pgRack:
      if (auto* rack = dynamic_cast<const TRack*>(page.Node)) return RackPageTitle(*rack);
      break;
    case pgFloor:
      if (auto* floor = dynamic_cast<const TFloor*>(page.Node)) return FloorPageTitle(*floor);
      break;
    case pgPanel:
      if (auto* panel = dynamic_cast<const TPatchPanel*>(page.Node)) return PanelPageTitle(*panel, page.SubPage);
      break;
  }
  return page.Node->Name;
}

QString PageText(int pageNo, int pageCount) {
  return TPrintText::tr("Seite %1 / %2").arg(QString::number(pageNo), QString::number(pageCount));
}

void DrawPage(QPainter& canvas, const TRectF& r, const TPageDef& page, int pageNo, int pageCount) {
  if (!page.Node) return;
  const QString text = PageText(pageNo, pageCount);
  switch (page.Kind) {
    case pgRack:
      if (auto* rack = dynamic_cast<const TRack*>(page.Node)) DrawRackPage(canvas, r, *rack, text);
      break;
    case pgPanel:
      if (auto* panel = dynamic_cast<const TPatchPanel*>(page.Node))
        DrawPanelPage(canvas, r, *panel, page.SubPage, text);
      break;
    case pgFloor:
      if (auto* floor = dynamic_cast<const TFloor*>(page.Node)) DrawFloorPage(canvas, r, *floor, text);
      break;
  }
}

int PageDotsPerMeter(int widthPx) { return static_cast<int>(std::lrint(widthPx / 0.297)); }

// The result is 2480 for ExportWidthPx (2480.4 before rounding) and 1240 for PreviewWidthPx.
int PageHeightPx(int widthPx) { return static_cast<int>(std::nearbyint(widthPx * 210.0 / 297.0)); }
