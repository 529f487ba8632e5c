#pragma once
// Labels on paper: labels on the slots of a label sheet (A4 portrait), and panel strips on plain
// A4 with cut marks. Both are page sources, so the preview, the printer and the PDF output take
// them as they take the print set. Texts shrink to fit their label and never leave it.

#include "ExchangeText.h"
#include "LabelSheet.h"
#include "Labels.h"
#include "PageSource.h"
#include "QrCode.h"

#include <QRectF>

#include <vector>

// Below this size in points a text is cut short ("…") instead of shrinking further.
constexpr double MinLabelTextPt = 5;

// One line of a fitted label, in millimetres from the label's top left corner.
struct TLabelLine {
  QRectF Box;     // the line's box: the font's whole height, the text's width
  double SizeMM;  // the font size
  bool Bold = false;
  QString Text;  // as shown: cut short when even the smallest size was too wide
};

struct TLabelFit {
  QRectF Qr;  // where the QR code goes; empty for none
  std::vector<TLabelLine> Lines;
  bool Shortened = false;  // a text was cut short or a line left out
};

// Where the label's QR code and lines go on a label of the size (millimetres), independent of the
// canvas: the preview, the printer and the PDF show the same.
TLabelFit FitLabel(const TLabel& label, const QSizeF& sizeMM);

// Labels on label sheets, from slot `start` (0-based) of the first sheet on.
class TLabelSheetPages : public TPageSource {
 public:
  TLabelSheetPages(const std::vector<TLabel>& labels, const TLabelSheet& sheet, int start);

  int Count() const override;
  QPageLayout::Orientation Orientation() const override { return QPageLayout::Portrait; }
  QString Title() const override { return TExchangeText::tr("Etiketten"); }
  QString FileStem() const override { return TExchangeText::tr("Etiketten", "file name"); }
  bool FullPage() const override { return true; }
  void Draw(QPainter& canvas, const TRectF& r, int index) const override;
  // With the outlines of the sheet's labels; the slots left free are grey.
  void DrawPreview(QPainter& canvas, const TRectF& r, int index) const override;

  // Labels whose text was cut short to fit.
  int Shortened() const;
  // Where label i (0-based) lies: its sheet and its rectangle there in millimetres.
  int SheetOf(int i) const { return (FStart + i) / FSheet.PerSheet(); }
  QRectF LabelRect(int i) const { return FSheet.LabelRect((FStart + i) % FSheet.PerSheet()); }

 private:
  std::vector<TLabelFit> FFits;
  std::vector<TQrCode> FCodes;
  TLabelSheet FSheet;
  int FStart = 0;
};

// Panel strips on plain A4 landscape, one below the other, each with cut marks at its corners and
// its device and port range above it.
class TStripPages : public TPageSource {
 public:
  explicit TStripPages(std::vector<TStripPiece> pieces);

  // The widest piece a page takes: the printable width less the room of the cut marks.
  static double MaxPieceWidth();
  // The pages the pieces take; their texts need not be fitted for that.
  static int PageCount(const std::vector<TStripPiece>& pieces);

  int Count() const override { return static_cast<int>(FPageStarts.size()); }
  QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
  QString Title() const override { return TExchangeText::tr("Patchpanel-Streifen"); }
  QString FileStem() const override { return TExchangeText::tr("Patchpanel-Streifen", "file name"); }
  bool FullPage() const override { return true; }
  void Draw(QPainter& canvas, const TRectF& r, int index) const override;

  int Shortened() const;
  // Where piece i lies: its page and its rectangle there in millimetres.
  int PageOf(int i) const { return FPlaces[i].Page; }
  QRectF PieceRect(int i) const { return FPlaces[i].Rect; }
  // Field f of piece i in millimetres on its page.
  QRectF FieldRect(int i, int f) const;

 private:
  struct TPlace {
    int Page = 0;
    QRectF Rect;
  };
  // The pieces one below the other: each one's place, and the first piece of each page.
  static void Place(const std::vector<TStripPiece>& pieces, std::vector<TPlace>& places, std::vector<int>& pageStarts);

  std::vector<TStripPiece> FPieces;
  std::vector<std::vector<TLabelFit>> FFits;  // per piece, per field
  std::vector<TPlace> FPlaces;
  std::vector<int> FPageStarts;  // the first piece of each page
};
