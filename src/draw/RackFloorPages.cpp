// The printed rack page (elevation and device list) and floor page (plan with outlets).
#include "DrawText.h"
#include "PageParts.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace PagePalette;

namespace {

// In mm. The list is 287 - 120 = 167 wide and has 160 for its title and rows; the elevation to its
// left ends at 115.
constexpr float ListX = 120, ListTop = 39, ListRight = 287, ListBottom = 199;

struct TListColumn {
  const char* Title;  // German, translated where drawn
  float W;
};
// The widths must add up to ListRight - ListX = 167, or the cells would no longer meet the frame.
// The order is that of RackListCells, as DrawDeviceList pairs them by index.
constexpr std::array<TListColumn, 6> DeviceListColumns = {{{QT_TRANSLATE_NOOP("TDrawText", "HE"), 18},
                                                           {QT_TRANSLATE_NOOP("TDrawText", "Bezeichnung"), 42},
                                                           {QT_TRANSLATE_NOOP("TDrawText", "Typ"), 26},
                                                           {QT_TRANSLATE_NOOP("TDrawText", "Ports"), 15},
                                                           {QT_TRANSLATE_NOOP("TDrawText", "Belegt"), 15},
                                                           {QT_TRANSLATE_NOOP("TDrawText", "Bemerkung"), 51}}};

// Passes both numbers in one arg call, which fills the placeholders in a single pass.
QString CountOf(int used, int total) {
  return TDrawText::tr("%1 von %2").arg(QString::number(used), QString::number(total));
}

// The device list beside the elevation; returns its bottom edge in mm.
float DrawDeviceList(QPainter& canvas, const TPageMap& map, const TRack& rack,
                     const std::vector<const TPatchPanel*>& panels) {
  const int n = static_cast<int>(panels.size());
  const float rowH = RackListRowHeight(n);
  // The text gets smaller once rows fall below 4.375 mm: 4 mm rows give 6.4. The titles use this
  // size too.
  const float s = std::min(7.0f, rowH * 1.6f);
  FillBox(canvas, MMRect(map, ListX, ListTop, ListRight, ListTop + rowH), TitleBar, 0);
  float x = ListX;
  for (const TListColumn& c : DeviceListColumns) {
    MMText(canvas, map, {x + 1, ListTop, x + c.W, ListTop + rowH}, TDrawText::tr(c.Title), s, TitleText, taLeading,
           taCenter, true);
    x += c.W;
  }
  for (int k = 0; k < n; ++k) {
    const TPatchPanel& p = *panels[k];
    // The + 1 skips the title row. Each position is multiplied from the top, so rounding does not
    // add up over a long list.
    const float y = static_cast<float>(ListTop + double(rowH) * (k + 1));
    const float bottom = y + rowH;
    if (k % 2 == 1) FillBox(canvas, MMRect(map, ListX, y, ListRight, bottom), Tint, 0);
    const QStringList cells = RackListCells(p);
    x = ListX;
    for (size_t i = 0; i < DeviceListColumns.size(); ++i) {
      const float w = DeviceListColumns[i].W;
      // Only the HE cell is marked, in bold and the conflict colour; the device's other cells look
      // as usual.
      if (i == 0 && rack.HasConflict(&p))
        MMText(canvas, map, {x + 1, y, x + w, bottom}, cells[0] + QStringLiteral(" !"), s, Conflict, taLeading,
               taCenter, true);
      else
        MMText(canvas, map, {x + 1, y, x + w - 0.5f, bottom}, cells[int(i)], s, Text, taLeading, taCenter, false);
      x += w;
    }
    MMLine(canvas, map, ListX, bottom, ListRight, bottom, GridLine, 0.15f);
  }
  // n rows and the title. An empty rack gives 39 + 4.6 = 43.6, the title bar alone, and the notes
  // then follow right below it.
  const float tableBottom = static_cast<float>(ListTop + double(rowH) * (n + 1));
  FrameBox(canvas, MMRect(map, ListX, ListTop, ListRight, tableBottom), TableFrame, 0.25f * map.Scale, 0);
  return tableBottom;
}

}  // namespace

// Shrinks the rows so that all devices stay on one page, with no lower limit. Up to 33 devices
// keep 4.6 mm; 34 give 160 / 35, about 4.57, and 39 give 4. The + 1 is the title row.
float RackListRowHeight(int deviceCount) {
  constexpr float normal = 4.6f;
  if (deviceCount <= 0) return normal;
  return static_cast<float>(std::min(double(normal), double(ListBottom - ListTop) / (deviceCount + 1)));
}

// One entry for each of DeviceListColumns, in the same order; a new column needs its cell here. A
// device without ports shows "-" in both port cells, which tells it from one whose ports are all
// free.
QStringList RackListCells(const TPatchPanel& p) {
  const bool ports = p.HasPorts();
  return {p.HERangeText(),
          p.Name,
          p.TypeShort(),
          ports ? QString::number(p.PortCount()) : QStringLiteral("-"),
          ports ? QString::number(p.UsedPorts()) : QStringLiteral("-"),
          p.Notes};
}

QString RackPageTitle(const TRack& rack) { return TDrawText::tr("Netzwerkschrank: %1").arg(rack.Name); }

QString FloorPageTitle(const TFloor& floor) { return TDrawText::tr("Grundriss: %1").arg(floor.Name); }

// Port totals cover just the devices that have ports, so a rack without them reads 0 of 0. Labels
// and values are matched by position, so both lists must change together.
TInfoBox RackPageInfo(const TRack& rack) {
  int total = 0, used = 0;
  for (const TPatchPanel* p : rack.SortedPanels())
    if (p->HasPorts()) {
      total += p->PortCount();
      used += p->UsedPorts();
    }
  return {{TDrawText::tr("Gebäude"), TDrawText::tr("Etage"), TDrawText::tr("Raum"), TDrawText::tr("Breite / Höhe"),
           TDrawText::tr("Belegte HE"), TDrawText::tr("Hersteller / Typ"), TDrawText::tr("Ports belegt")},
          {NameOrDash(rack.Ancestor(ntBuilding)), NameOrDash(rack.Ancestor(ntFloor)), NameOrDash(rack.Ancestor(ntRoom)),
           TDrawText::tr("%1 / %2 HE").arg(RackWidthTexts[rack.Width], QString::number(rack.HeightHE)),
           CountOf(rack.UsedHE(), rack.HeightHE), rack.Manufacturer, CountOf(used, total)}};
}

TInfoBox FloorPageInfo(const TFloor& floor) {
  const int count = static_cast<int>(PortsOnFloor(&floor).size());
  return {{TDrawText::tr("Standort"), TDrawText::tr("Gebäude"), TDrawText::tr("Etage"), TDrawText::tr("Kürzel / Ebene"),
           TDrawText::tr("Dosen im Plan"), TDrawText::tr("Bemerkung")},
          {NameOrDash(floor.Ancestor(ntSite)), NameOrDash(floor.Ancestor(ntBuilding)), floor.Name, floor.Level,
           QString::number(count), floor.Notes}};
}

void DrawRackPage(QPainter& canvas, const TRectF& r, const TRack& rack, const QString& pageText) {
  const TPageMap map = BeginPage(canvas, r);
  DrawPageHeader(canvas, map, RackPageTitle(rack), StandText());
  const TInfoBox info = RackPageInfo(rack);
  DrawInfoBox(canvas, map, 24, info.Labels, info.Values);
  DrawRack(canvas, MMRect(map, 10, 39, 115, 198), rack, true);
  // The list's height depends on the number of devices, so the notes take their place from the
  // returned bottom edge: five devices end at 39 + 6 * 4.6 = 66.6 and the notes start at 68.6.
  const float b = DrawDeviceList(canvas, map, rack, rack.SortedPanels());
  if (!rack.Notes.isEmpty())
    MMText(canvas, map, {ListX, b + 2, ListRight, b + 12}, TDrawText::tr("Bemerkung: %1").arg(rack.Notes), 7, DimText,
           taLeading, taLeading, false, true);
  DrawPageFooter(canvas, map, PageFooterLeft(rack), pageText);
}

// The map from BeginPage turns mm into canvas units for all later calls, so it has to come first.
// A floor without a plan image still gets its page, with an empty frame and a message in place of
// the plan.
void DrawFloorPage(QPainter& canvas, const TRectF& r, const TFloor& floor, const QString& pageText) {
  const TPageMap map = BeginPage(canvas, r);
  DrawPageHeader(canvas, map, FloorPageTitle(floor), StandText());
  const TInfoBox info = FloorPageInfo(floor);
  DrawInfoBox(canvas, map, 24, info.Labels, info.Values);
  const TRectF area = MMRect(map, 10, 38, 287, 198);
  if (const QImage* image = PlanImage(floor)) {
    // Keeps the plan's proportions and centres it: a 2000 x 1000 image in the 277 x 160 mm area
    // becomes 277 x 138.5, with 10.75 mm free above and below. Plan and frame share this
    // rectangle, so the frame follows the image rather than the area.
    const TRectF fitted = FitRect(area, float(image->width()), float(image->height()));
    DrawPlan(canvas, fitted, floor, nullptr, 1.4f * map.Scale, PtToPx(map, 6), true);
    FrameBox(canvas, fitted, Rule, 0.25f * map.Scale, 0);
  } else {
    FrameBox(canvas, area, NoPlanFrame, 0.3f * map.Scale, 0);
    TextInRect(canvas, area, TDrawText::tr("Für diese Etage ist kein Grundriss hinterlegt."), PtToPx(map, 12), DimText,
               taCenter, taCenter, false, false);
  }
  DrawPageFooter(canvas, map, PageFooterLeft(floor), pageText);
}
