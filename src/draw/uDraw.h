#pragma once
// The program's own drawing: primitives, device fronts, rack elevations, floor plans and the
// A4 print pages. Every routine takes a QPainter (on a widget, an image or a printer), a target
// rectangle in canvas units and model objects; it only reads the model, apart from filling the
// decoded-image caches. The geometry lives in pure functions so that mouse code and tests share it.

#include "uModel.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

class QFont;
class QImage;
class QPaintDevice;
class QPainter;

// ---- Geometry -----------------------------------------------------------------------------------

// A rectangle in single-precision canvas units, given by its four edges.
struct TRectF {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  float CenterX() const { return static_cast<float>(Left + double(Width()) / 2); }
  float CenterY() const { return static_cast<float>(Top + double(Height()) / 2); }
  // Every edge moved outwards by d (inwards for a negative d).
  TRectF Inflated(float d) const { return {Left - d, Top - d, Right + d, Bottom + d}; }
  // Left and top edges inclusive, right and bottom exclusive.
  bool Contains(const QPointF& p) const { return Left <= p.x() && p.x() < Right && Top <= p.y() && p.y() < Bottom; }
  QRectF ToQRectF() const { return QRectF(QPointF(Left, Top), QPointF(Right, Bottom)); }
};

enum TTextAlign : std::uint8_t { taCenter, taLeading, taTrailing };

// Registers the stand-ins for "Segoe UI" and "Consolas"; call once after the application object exists.
void InstallFontSubstitutes();

// "Segoe UI" of a size in canvas units of the painter's device.
// The device's logical resolution, 96 when it has none: font sizes are converted with it.
int CanvasDpi(const QPaintDevice* device);
QFont CanvasFont(const QPainter& canvas, float size, bool bold);
QFont CanvasFont(const QPaintDevice* device, float size, bool bold);
float TextWidth(const QPainter& canvas, const QString& text, float size, bool bold);
float TextWidth(const QPaintDevice* device, const QString& text, float size, bool bold);

// ---- Primitives ---------------------------------------------------------------------------------
// Each sets the painter's pen or brush to a solid colour; fonts are "Segoe UI" at Size canvas units.

void TextInRect(QPainter& canvas, const TRectF& r, const QString& text, float size, TArgb color, TTextAlign hAlign,
                TTextAlign vAlign, bool bold, bool wordWrap);
void FillBox(QPainter& canvas, const TRectF& r, TArgb color, float radius);
void FrameBox(QPainter& canvas, const TRectF& r, TArgb color, float thickness, float radius);
void DrawSegment(QPainter& canvas, float x1, float y1, float x2, float y2, TArgb color, float thickness);
void FillOval(QPainter& canvas, const TRectF& r, TArgb color);
// The outline of the ellipse inscribed in r.
void FrameOval(QPainter& canvas, const TRectF& r, TArgb color, float thickness);
// The whole image scaled into r with smooth interpolation.
void DrawImageScaled(QPainter& canvas, const TRectF& r, const QImage& image);
// Antialiasing and smooth image scaling, as every canvas of the program uses them.
void PrepareCanvas(QPainter& canvas);

// ---- Colours, images and front sizes ------------------------------------------------------------

TArgb KindColor(const TPatchPanel& panel);

// The decoded images, or nullptr for none. Decoded once per change of the bytes; bytes that do not
// decode count as no image. The pointer stays valid until the owner's bytes change.
const QImage* TypeImage(const TDeviceType* type);
const QImage* PanelImage(const TPatchPanel& panel);
const QImage* PlanImage(const TFloor& floor);
// The floor's plan when it is decoded already, else nullptr; never decodes.
const QImage* DecodedPlanImage(const TFloor& floor);
// The size PlanImage has or will have, from the plan's header while it is not decoded (the
// decoders' own checks come later); empty for no plan and for bytes that do not decode.
QSize PlanImageSize(const TFloor& floor);
// Keeps `image`, decoded from `bytes` elsewhere (another thread), as the floor's decoded plan when
// those are still its bytes and it holds no decoded plan.
void AdoptPlanImage(const TFloor& floor, const QByteArray& bytes, QImage image);

// Longest side in pixels of a decoded plan and of a decoded device front: what the views and pages
// show at most. Larger images are decoded scaled down to it.
constexpr int MaxPlanImageSide = 6000;
constexpr int MaxFrontImageSide = 3000;
// All decoded images kept on floors and types together; beyond it the least recently used go
// (and are decoded again when next drawn).
constexpr qint64 MaxCachedImageBytes = 512LL * 1024 * 1024;

// The most pixels a picture may claim in its header: an A0 plan scanned at 300 dpi (about 140
// million) is still taken, scaled while decoding. Larger claims are refused before decoding.
constexpr qint64 MaxImagePixels = 150'000'000;

// Decodes PNG, JPEG, BMP, GIF, TIFF or WebP bytes (told apart by their first bytes, never by a
// name), scaled down to at most maxSide pixels on the longer side, within MaxImagePixels and the
// reader's allocation limit; a null image when they do not decode.
QImage DecodeImage(const QByteArray& data, int maxSide);
// Bytes of all decoded images the caches hold now.
qint64 CachedImageBytes();

void FrontSizeMM(TRackWidth width, int heightHE, float& widthMM, float& heightMM);

// The panel view of the main window. Height in screen pixels of the box that shows a device's
// front, for a view `areaWidth` pixels wide: pictures keep their proportions, port grids get
// room per port row, other devices per height unit.
int PanelViewFrontHeight(const TPatchPanel& panel, double areaWidth);
// Where the front is drawn inside that box (box pixels, origin top left): 8 inset on every side;
// a 10-inch front 60 % of that width but at least 520, never wider than the box.
TRectF PanelViewFrontRect(const TPatchPanel& panel, float boxWidth, float boxHeight);
// The largest rectangle of aspect w : h centred in r; r itself when w or h is not positive.
TRectF FitRect(const TRectF& r, float w, float h);

// The file-dialog filter for the images LoadImageFile takes, in the program's language.
QString ImageFileFilterText();
// Reads an image file for a device type's front or a floor plan. Returns the reason it cannot be
// taken, empty on success; on success data/ext hold the bytes to store and their extension: a PNG
// or JPEG file within maxSize keeps its bytes, anything else is stored as PNG. Throws ERackoraError
// when the file cannot be read at all.
// The tip of a refusal names the image as `subject` is: a file in general, or a floor plan.
enum class TImageSubject { File, Plan };
QString LoadImageFile(const QString& fileName, int maxSize, QByteArray& data, QString& ext,
                      TImageSubject subject = TImageSubject::File);

// ---- Device fronts ------------------------------------------------------------------------------

// Width of a mounting ear of a front drawn into a rectangle of the given width.
float EarWidth(TRackWidth width, float frontWidth);
// The rectangle an image front occupies in r: the nominal proportions, left-aligned.
TRectF ImageFrontRect(const TRectF& r, const TPatchPanel& panel);

// Ports of a drawn front stand in groups of this many columns, with a gap between groups.
constexpr int PortGroupColumns = 6;

// The port grid of a drawn front in r.
struct TPortGrid {
  TRectF Body;
  float Pad = 0, Gap = 0;
  float CellW = 0, CellH = 0, X0 = 0, Y0 = 0;
  float NumH = 0, LabH = 0, JackW = 0, JackH = 0, NumSize = 0, LabSize = 0;
};
TPortGrid PortGridLayout(const TRectF& r, const TPatchPanel& panel, bool showLabels);
TRectF PortCellRect(const TPortGrid& grid, int row, int col);
TRectF JackRect(const TPortGrid& grid, const TRectF& cell);
// The index of the port whose cell of the front drawn in r (canvas units) holds pt; -1 for none.
int PortIndexAt(const TRectF& r, const TPatchPanel& panel, bool showLabels, const QPointF& pt);

// linkColor: when not 0, connected ports get a bar of that colour under their jack.
void DrawPanelFront(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, bool showLabels, int selectedIndex,
                    TArgb linkColor = 0);

// ---- Rack elevation -----------------------------------------------------------------------------

struct TRackLayout {
  TRectF Frame;  // the opening between the rails; unit 1 ends at Frame.Bottom
  float U = 0;   // height of one unit
  float Rail = 0;
};
TRackLayout RackLayout(const TRectF& r, const TRack& rack, bool printMode);
// The block a device occupies in the opening, before clipping to the opening.
TRectF RackDeviceBlock(const TRackLayout& layout, const TRack& rack, const TPatchPanel& panel);
// A device's caption in the elevation: name, and for devices with ports "  (used/count)".
QString RackDeviceCaption(const TPatchPanel& panel);
void DrawRack(QPainter& canvas, const TRectF& r, const TRack& rack, bool printMode);
// The unit (1 … HeightHE) under pt in the screen layout, 0 outside the opening.
int RackHEAt(const TRectF& r, const TRack& rack, const QPointF& pt);

// ---- Floor plan ---------------------------------------------------------------------------------

TArgb OutletColor(const TPort& port);
QPointF OutletCentre(const TRectF& imageRect, const TPort& port);
// Width in canvas units of an outlet's label text on the device, fontSize in canvas units; kept
// per text, size and resolution, as a plan measures the same labels on every repaint.
float OutletLabelWidth(const QPaintDevice* device, const QString& label, float fontSize);
// What a marker covers, in canvas units: halo when highlighted, disc and the label box of a text
// labelWidth wide (0 for no label), with a unit's room for antialiasing.
TRectF OutletMarkerRect(const QPointF& centre, float radius, float labelWidth, float fontSize, bool highlight);
// How DrawPlan may save work; the defaults suit every canvas.
struct TPlanPaintOptions {
  QRectF Exposed;       // canvas units: markers wholly outside it are left out; empty: none are
  bool Sprites = true;  // pixel canvases copy markers and labels from pre-rendered images
  // The floor's outlets when the caller holds them already (PortsOnFloor walks the whole site).
  const TConstPortRefs* Outlets = nullptr;
  // Drawn stretched into r instead of the plan: a copy of it at another zoom, quick to show while
  // the copy for this zoom is made elsewhere.
  const QImage* StandIn = nullptr;
};
void DrawPlan(QPainter& canvas, const TRectF& r, const TFloor& floor, const TPort* selectedPort, float radius,
              float fontSize, bool showLabels, const TPlanPaintOptions& options = {});
// The outlet on the floor nearest to pt within radius + 4, the later one on a tie; none when empty.
TPortRef OutletAt(const TRectF& r, TFloor& floor, const QPointF& pt, float radius);
TConstPortRef OutletAt(const TRectF& r, const TFloor& floor, const QPointF& pt, float radius);
// The same among outlets already collected with PortsOnFloor.
TPortRef OutletAt(const TRectF& r, const TPortRefs& outlets, const QPointF& pt, float radius);

// The plan editor's view: Zoom in box units per image pixel, PanX/PanY the image's top-left corner
// in box units (origin at the box's top left).
struct TPlanView {
  float Zoom = 1;
  float PanX = 0, PanY = 0;
};
constexpr float PlanZoomMin = 0.02f, PlanZoomMax = 20.0f;
// The image rectangle in the box for an image of w × h pixels; (0, 0, 0, 0) when there is no image.
TRectF PlanImageRect(const TPlanView& view, int imageW, int imageH);
// The view that fits the image into a box of boxW × boxH units with a margin of 12; the given view
// unchanged when the box is less than 20 wide or there is no image.
TPlanView FitPlan(const TPlanView& view, float boxW, float boxH, int imageW, int imageH);
// Zooms by 1.15 per wheel notch (delta 120), limited to PlanZoomMin … PlanZoomMax, keeping the
// image point under the box point `anchor` in place.
TPlanView ZoomPlanAt(const TPlanView& view, float wheelDelta, const QPointF& anchor);
// The position of box point p as fractions 0 … 1 of the image rectangle r, each limited to 0 … 1;
// (0, 0) for an empty rectangle.
QPointF PlanFraction(const TRectF& r, const QPointF& p);
// The box point of the fractions (fx, fy) of the image rectangle r.
QPointF PlanBoxPoint(const TRectF& r, float fx, float fy);

// ---- Print pages (A4 landscape, laid out in millimetres) ----------------------------------------

struct TPageMap {
  float Scale = 0;  // canvas units per millimetre
  float OffsetX = 0;
  float OffsetY = 0;
};
TPageMap FitPage(const TRectF& r);
TRectF MMRect(const TPageMap& map, float x1, float y1, float x2, float y2);
QPointF MMPoint(const TPageMap& map, float x, float y);
float PtToPx(const TPageMap& map, float pt);

void DrawPageHeader(QPainter& canvas, const TPageMap& map, const QString& title, const QString& rightText);
void DrawInfoBox(QPainter& canvas, const TPageMap& map, float top, const QStringList& labels,
                 const QStringList& values);
void DrawPageFooter(QPainter& canvas, const TPageMap& map, const QString& leftText, const QString& pageText);
QString NameOrDash(const TDocNode* node);

// What the pages say, apart from the drawing: the information box, titles, list cells.
struct TInfoBox {
  QStringList Labels, Values;
};
TInfoBox RackPageInfo(const TRack& rack);
TInfoBox FloorPageInfo(const TFloor& floor);
TInfoBox PanelPageInfo(const TPatchPanel& panel);
QString RackPageTitle(const TRack& rack);
QString FloorPageTitle(const TFloor& floor);
QString PanelPageTitle(const TPatchPanel& panel, int subPage);
// "Rackora – " and the element's path from its site down.
QString PageFooterLeft(const TDocNode& node);
// The cells of a device's row in the rack page's list.
QStringList RackListCells(const TPatchPanel& panel);

// Row height in mm of the device list of a rack page with n devices.
float RackListRowHeight(int deviceCount);
void DrawRackPage(QPainter& canvas, const TRectF& r, const TRack& rack, const QString& pageText);
void DrawFloorPage(QPainter& canvas, const TRectF& r, const TFloor& floor, const QString& pageText);

// ---- Panel pages and port tables ----------------------------------------------------------------

struct TColDef {
  const char* Title = "";  // German, translated where the heading is drawn (context TDrawText)
  float W = 0;             // mm
  int Field = 0;

  QString ShownTitle() const;
};
extern const std::array<TColDef, 8> PortColumnsWide;
extern const std::array<TColDef, 6> PortColumnsNarrow;

constexpr float PortRowNormal = 4.6f;  // mm
constexpr float PortRowMin = 3.7f;     // mm
constexpr float NarrowTableRightX = 150.5f;

// A cell of the printed port table: the number for field 0, else the port's text as shown (the
// connected end where there is one, a cable type or colour in the program's language).
QString PortFieldText(const TPatchPanel& panel, const TPort& port, int field);
float FrontHeightMM(const TPatchPanel& panel);
float PortTableTop(const TPatchPanel& panel);
int RowsThatFit(float top, float rowH);

// How one sheet lays out the ports still to print below top.
struct TPortSheet {
  int Count = 0;
  int Columns = 1;
  int RowsPerColumn = 0;
  float RowH = PortRowNormal;
};
TPortSheet PortSheetLayout(float top, int remaining);

struct TPortTableLayout {
  int First = 0;
  int Count = 0;
  int Columns = 1;
  int RowsPerColumn = 0;
  float Top = 0;
  float RowH = PortRowNormal;
};
TPortTableLayout PortTableLayout(const TPatchPanel& panel, int subPage);
int PanelSubPageCount(const TPatchPanel& panel);

void DrawPortTable(QPainter& canvas, const TPageMap& map, const TPatchPanel& panel, float x, float top,
                   std::span<const TColDef> cols, int firstIndex, int lastIndex, float rowH);
void DrawPanelPage(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, int subPage, const QString& pageText);
