#pragma once
// The list of printed pages for a part of the tree, and drawing one page onto a canvas or a bitmap.

#include "uDraw.h"
#include "uModel.h"

#include <QImage>

#include <vector>

class QPainter;

enum TPageKind : std::uint8_t { pgRack, pgPanel, pgFloor };

struct TPageDef {
  TPageKind Kind = pgRack;
  const TDocNode* Node = nullptr;  // the rack, device or floor; owned by the tree
  int SubPage = 0;                 // the device's sheet for pgPanel, else 0
};
using TPageList = std::vector<TPageDef>;

// Bitmap widths of the preview (150 dpi) and of the PNG export (300 dpi).
constexpr int PreviewWidthPx = 1754;
constexpr int ExportWidthPx = 3508;

// The pages below node in tree order; empty for no node.
TPageList BuildPages(const TDocNode* node, bool withRackOverview);
// The page's title bar text without the date, e.g. "Netzwerkschrank: Rack A1".
QString PageTitle(const TPageDef& page);
// "Seite %d / %d" in the program's language.
QString PageText(int pageNo, int pageCount);
void DrawPage(QPainter& canvas, const TRectF& r, const TPageDef& page, int pageNo, int pageCount);
// Height of an A4 landscape bitmap of the given width, rounded halves to even.
int PageHeightPx(int widthPx);
// Pixels per metre of an A4 landscape bitmap (297 mm wide), so that an image viewer prints it at
// A4 size: 11811 (300 dpi) for 3508 pixels.
int PageDotsPerMeter(int widthPx);
