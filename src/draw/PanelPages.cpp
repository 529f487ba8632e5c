// The printed panel page: front, information and the port table, continued on further sheets.
#include "Connections.h"
#include "DrawText.h"
#include "PageParts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace PagePalette;

namespace {

// Millimetres from the page's top edge. A continuation sheet has 199 - 39 = 160 mm for its table;
// on the first sheet the front starts at 39 and the table follows below it.
constexpr float PageContentTop = 39;
constexpr float TableBottom = 199;
constexpr int MaxExtraSheets = 20;  // sheets after the first; ports beyond them are not printed

}  // namespace

// The widths are in mm and add up to 277, the span from x = 10 to 287 that the front also fills,
// so widening one column means narrowing another. The last number is the field PortFieldText
// reads. The NOOP macro only marks a title for translation, and its context must stay the one
// ShownTitle looks it up in.
const std::array<TColDef, 8> PortColumnsWide = {{{QT_TRANSLATE_NOOP("TDrawText", "Nr."), 10, 0},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Bezeichnung"), 42, 1},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Ziel / Dose"), 55, 2},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Gegenstelle (Switch/Port)"), 50, 3},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Kabel"), 20, 4},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Farbe"), 20, 5},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "VLAN"), 16, 6},
                                                 {QT_TRANSLATE_NOOP("TDrawText", "Bemerkung"), 64, 7}}};

// One table is 136.5 mm wide, so two take 273 of the 277 mm. VLAN and remark have no column here
// and are left out on two-column sheets.
const std::array<TColDef, 6> PortColumnsNarrow = {{{QT_TRANSLATE_NOOP("TDrawText", "Nr."), 8, 0},
                                                   {QT_TRANSLATE_NOOP("TDrawText", "Bezeichnung"), 27, 1},
                                                   {QT_TRANSLATE_NOOP("TDrawText", "Ziel / Dose"), 36, 2},
                                                   {QT_TRANSLATE_NOOP("TDrawText", "Gegenstelle"), 30, 3},
                                                   {QT_TRANSLATE_NOOP("TDrawText", "Kabel"), 15, 4},
                                                   {QT_TRANSLATE_NOOP("TDrawText", "Farbe"), 20.5f, 5}}};

QString TColDef::ShownTitle() const { return TDrawText::tr(Title); }

QString PortFieldText(const TPatchPanel& panel, const TPort& port, int field) {
  if (field == 0) return QString::number(port.Number);
  return ShownFieldText(field, PortShownText(panel, port, field));
}

// An image is scaled as if a 482.6 mm front filled the 277 mm box: one HE is 43.65 mm high and
// gives about 25 mm, three would give 76 and are held at 62. Without an image, two port rows give
// 2 * 15 + 14 = 44. The table's top and the drawn front both rely on this value, so they must keep
// using the same function.
float FrontHeightMM(const TPatchPanel& panel) {
  if (PanelImage(panel)) {
    float wmm = 0, hmm = 0;
    FrontSizeMM(panel.Width, panel.HeightHE, wmm, hmm);
    return static_cast<float>(std::clamp(hmm * 277.0 / 482.6, 10.0, 62.0));
  }
  if (panel.HasPorts()) return static_cast<float>(std::min(panel.PortRows() * 15 + 14, 62));
  return 18;
}

// The 5 mm gap holds the notes line, drawn 0.5 to 4.5 mm below the front. The highest front puts
// the table at 62 + 39 + 5 = 106.
float PortTableTop(const TPatchPanel& panel) { return FrontHeightMM(panel) + PageContentTop + 5; }

// The - 1 gives one row to the title bar: from top 39, rows of 5 mm give 160 / 5 = 32, so 31
// ports. At least 1 is returned, so a sheet takes a port while some remain and the loops over
// sheets end. The negated test also catches NaN.
int RowsThatFit(float top, float rowH) {
  if (!(rowH > 0)) return 1;
  return std::max(1, static_cast<int>(std::trunc((double(TableBottom) - top) / double(rowH))) - 1);
}

// Prefers one column, squeezing its rows down towards PortRowMin, and changes to two only when
// even those rows would not hold the remaining ports.
TPortSheet PortSheetLayout(float top, int remaining) {
  const int fitNormal = RowsThatFit(top, PortRowNormal);
  const int fitMin = RowsThatFit(top, PortRowMin);
  const double room = double(TableBottom) - top;
  TPortSheet s;
  if (remaining <= fitMin) {
    s.Columns = 1;
    s.RowsPerColumn = remaining;
    s.Count = remaining;
    // The + 1 is the title row, so squeezed rows and title fill the room exactly. With nothing
    // remaining the normal height is taken.
    s.RowH = remaining <= fitNormal ? PortRowNormal : static_cast<float>(room / (remaining + 1));
  } else {
    s.Columns = 2;
    // Rounding up puts the odd port on the left: 25 ports make 13 rows, 13 left and 12 right. If
    // the cap of fitMin applies, the rest goes to the next sheet.
    s.RowsPerColumn = std::min((remaining + 1) / 2, fitMin);
    s.Count = std::min(remaining, 2 * s.RowsPerColumn);
    s.RowH = static_cast<float>(std::min(double(PortRowNormal), room / (s.RowsPerColumn + 1)));
  }
  return s;
}

// Replays the sheets from the first, because where a sheet starts depends on how many ports the
// earlier ones took. A subPage past the last port gets Count 0, which DrawPanelPage takes as no
// table.
TPortTableLayout PortTableLayout(const TPatchPanel& panel, int subPage) {
  TPortTableLayout l;
  int remaining = panel.PortCount();
  for (int sheet = 0;; ++sheet) {
    const float top = sheet == 0 ? PortTableTop(panel) : PageContentTop;
    const TPortSheet s = PortSheetLayout(top, remaining);
    l.Columns = s.Columns;
    l.RowsPerColumn = s.RowsPerColumn;
    l.RowH = s.RowH;
    l.Top = top;
    if (sheet == subPage) {
      l.Count = s.Count;
      return l;
    }
    l.First += s.Count;
    remaining -= s.Count;
    if (remaining <= 0) {
      l.Count = 0;
      return l;
    }
  }
}

int PanelSubPageCount(const TPatchPanel& panel) {
  if (!panel.HasPorts()) return 1;
  int sum = 0;
  for (int i = 0;; ++i) {
    const int count = PortTableLayout(panel, i).Count;
    sum += count;
    // Stops when the ports are used up, a sheet takes none, or the limit is reached: at i = 20 the
    // test 21 <= 20 fails, so the result is at most 21.
    if (!(sum < panel.PortCount() && count != 0 && i + 1 <= MaxExtraSheets)) return i + 1;
  }
}

void DrawPortTable(QPainter& canvas, const TPageMap& map, const TPatchPanel& panel, float x, float top,
                   std::span<const TColDef> cols, int firstIndex, int lastIndex, float rowH) {
  float totalW = 0;
  for (const TColDef& c : cols) totalW += c.W;
  // Text shrinks with the row: 4 mm rows give 6.2, and from about 4.5 mm the size stays at 7.
  const float s = std::min(7.0f, rowH * 1.55f);
  FillBox(canvas, MMRect(map, x, top, x + totalW, top + rowH), TitleBar, 0);
  float cx = x;
  for (const TColDef& c : cols) {
    MMText(canvas, map, {cx + 1, top, cx + c.W - 0.5f, top + rowH}, c.ShownTitle(), 6.5f, TitleText, taLeading,
           taCenter, true);
    cx += c.W;
  }

  // Indices count from 0 and lastIndex is included. An empty range still draws the title bar and
  // frame.
  firstIndex = std::max(firstIndex, 0);
  lastIndex = std::min(lastIndex, panel.PortCount() - 1);
  int rows = 0;
  for (int index = firstIndex; index <= lastIndex; ++index, ++rows) {
    const TPort& port = *panel.Ports()[index];
    // Multiplied from the top rather than added up row by row, so rounding errors do not build up
    // down the table.
    const float y = static_cast<float>(top + double(rowH) * (rows + 1));
    const float bottom = y + rowH;
    if (rows % 2 == 1) FillBox(canvas, MMRect(map, x, y, x + totalW, bottom), Tint, 0);
    cx = x;
    for (const TColDef& c : cols) {
      const QString t = PortFieldText(panel, port, c.Field);
      if (c.Field == 5 && !t.isEmpty()) {
        const TArgb colour = ColorValue(port.Color());  // by the stored name; t is the one shown
        // An alpha of 0 means there is no colour to show; the name is still printed, at the same
        // indent.
        if ((colour >> 24) != 0) {
          const TRectF swatch = MMRect(map, cx + 1, y + 1, cx + 4, bottom - 1);
          FillBox(canvas, swatch, colour, 0.4f * map.Scale);
          FrameBox(canvas, swatch, SwatchFrame, 0.15f * map.Scale, 0.4f * map.Scale);
        }
        MMText(canvas, map, {cx + 5, y, cx + c.W - 0.5f, bottom}, t, s, Text, taLeading, taCenter, false);
      } else if (c.Field == 0) {
        MMText(canvas, map, {cx + 1, y, cx + c.W - 1, bottom}, t, s, Text, taCenter, taCenter, true);
      } else {
        MMText(canvas, map, {cx + 1, y, cx + c.W - 0.5f, bottom}, t, s, Text, taLeading, taCenter, false);
      }
      cx += c.W;
    }
    MMLine(canvas, map, x, bottom, x + totalW, bottom, GridLine, 0.15f);
  }

  const float bottom = static_cast<float>(top + double(rowH) * (rows + 1));
  cx = x;
  // Stops before the last column, whose right edge the frame draws. Written as i + 1 < size
  // because size() - 1 would wrap round for an empty span.
  for (size_t i = 0; i + 1 < cols.size(); ++i) {
    cx += cols[i].W;
    MMLine(canvas, map, cx, top + rowH, cx, bottom, GridLine, 0.15f);
  }
  FrameBox(canvas, MMRect(map, x, top, x + totalW, bottom), TableFrame, 0.25f * map.Scale, 0);
}

QString PanelPageTitle(const TPatchPanel& panel, int subPage) {
  // Both values go into one arg call, so a "%2" within the type caption is not taken for a
  // placeholder.
  if (subPage > 0) return TDrawText::tr("%1: %2 (Fortsetzung)").arg(panel.TypeCaption(), panel.Name);
  return TDrawText::tr("%1: %2", "device type: device").arg(panel.TypeCaption(), panel.Name);
}

TInfoBox PanelPageInfo(const TPatchPanel& panel) {
  return {{TDrawText::tr("Gebäude"), TDrawText::tr("Etage"), TDrawText::tr("Raum"), TDrawText::tr("Schrank"),
           TDrawText::tr("Position"), TDrawText::tr("Breite / Typ"), TDrawText::tr("Ports belegt")},
          {NameOrDash(panel.Ancestor(ntBuilding)), NameOrDash(panel.Ancestor(ntFloor)),
           NameOrDash(panel.Ancestor(ntRoom)), NameOrDash(panel.Rack()),
           TDrawText::tr("%1 (%2 HE)").arg(panel.HERangeText(), QString::number(panel.HeightHE)), panel.TypeShort(),
           TDrawText::tr("%1 von %2").arg(QString::number(panel.UsedPorts()), QString::number(panel.PortCount()))}};
}

void DrawPanelPage(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, int subPage, const QString& pageText) {
  const TPageMap map = BeginPage(canvas, r);
  DrawPageHeader(canvas, map, PanelPageTitle(panel, subPage), StandText());
  const TInfoBox info = PanelPageInfo(panel);
  DrawInfoBox(canvas, map, 24, info.Labels, info.Values);

  if (subPage == 0) {
    const float fh = FrontHeightMM(panel);
    DrawPanelFront(canvas, MMRect(map, 10, PageContentTop, 287, PageContentTop + fh), panel, true, -1);
    if (!panel.Notes.isEmpty())
      MMText(canvas, map, {10, PageContentTop + fh + 0.5f, 287, PageContentTop + fh + 4.5f},
             TDrawText::tr("Bemerkung: %1").arg(panel.Notes), 7, DimText, taLeading, taCenter, false);
  }

  if (panel.HasPorts()) {
    const TPortTableLayout l = PortTableLayout(panel, subPage);
    if (l.Count > 0) {
      const int last = l.First + l.Count - 1;
      if (l.Columns == 1) {
        DrawPortTable(canvas, map, panel, 10, l.Top, PortColumnsWide, l.First, last, l.RowH);
      } else {
        // Last index of the left table: with First 0 and 25 ports in 13 rows, mid is 12 and the
        // right table takes 13 to 24.
        const int mid = l.First + l.RowsPerColumn - 1;
        DrawPortTable(canvas, map, panel, 10, l.Top, PortColumnsNarrow, l.First, mid, l.RowH);
        if (last >= mid + 1)
          DrawPortTable(canvas, map, panel, NarrowTableRightX, l.Top, PortColumnsNarrow, mid + 1, last, l.RowH);
      }
    }
  }
  DrawPageFooter(canvas, map, PageFooterLeft(panel), pageText);
}
