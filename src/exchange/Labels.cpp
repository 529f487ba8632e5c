// The texts of strips, outlet labels and cable labels.
#include "Labels.h"

#include "Connections.h"
#include "ExchangeText.h"
#include "uDraw.h"

#include <QStringBuilder>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// Strips are as tall as the drawing's label row of the port, within what label windows hold.
constexpr double MinStripHeight = 6, MaxStripHeight = 12;

// An empty list of ports means no restriction, so every number is chosen.
bool Chosen(const TLabelChoice& choice, int number) {
  return choice.Ports.empty() || std::find(choice.Ports.begin(), choice.Ports.end(), number) != choice.Ports.end();
}

const TSite* SiteOf(const TPatchPanel& device) { return static_cast<const TSite*>(device.Ancestor(ntSite)); }

// Needs at least one field. It takes the first and last field in column order, not the smallest
// and largest number.
QString RangeText(const std::vector<TStripField>& fields) {
  const int first = fields.front().Number, last = fields.back().Number;
  if (first == last) return TExchangeText::tr("Port %1").arg(first);
  return TExchangeText::tr("Port %1–%2").arg(QString::number(first), QString::number(last));
}

// A field of a port row and the group of columns of the drawn front it lies in.
struct TRowField {
  int Group = 0;
  TStripField Field;
};

// The fields of one port row, in column order, at their places in a front drawn in millimetres.
std::vector<TRowField> RowFields(const TPatchPanel& device, const TPortGrid& grid, int row) {
  // The column is kept beside each field only for sorting; the result holds the fields alone.
  std::vector<std::pair<int, TRowField>> cells;  // column, field
  for (int i = 0; i < device.PortCount(); ++i) {
    int r = 0, column = 0;
    device.PortCell(i, r, column);
    if (r != row) continue;
    const TPort& port = *device.Ports()[i];
    const TRectF cell = PortCellRect(grid, row, column);
    const QString caption = TrimBlanks(port.Caption());
    const QString text = caption.isEmpty() ? QString::number(port.Number) : caption;
    // Left is still measured from the edge of the whole front here. AddPieces makes it relative to
    // the piece.
    cells.push_back({column, {column / PortGroupColumns, {cell.Left, cell.Width(), port.Number, text}}});
  }
  // The ports are visited by index, which need not be their order from left to right. AddPieces
  // relies on ascending columns to find the ends of groups and to measure widths.
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TRowField> fields;
  for (auto& cell : cells) fields.push_back(std::move(cell.second));
  return fields;
}

// Splits a row into pieces at most maxWidth wide, between groups where a whole group fits, else
// between ports.
void AddPieces(std::vector<TStripPiece>& pieces, const QString& device, const QString& head,
               const std::vector<TRowField>& row, double height, double maxWidth, const TLabelChoice& choice) {
  // Takes fields greedily from the left: each round grows a piece as far as maxWidth allows, then
  // goes back to the last end of a group if it passed one.
  const size_t n = row.size();
  // `end` is one past a field, so it must be at least 1; the end of the row also ends a group.
  const auto endsGroup = [&](size_t end) { return end == n || row[end].Group != row[end - 1].Group; };
  size_t start = 0;
  while (start < n) {
    const double left = row[start].Field.Left;
    size_t end = start + 1;  // one past the piece's last field; the first always goes in
    // 0 means that no group has ended inside the piece yet.
    size_t groupEnd = endsGroup(end) ? end : 0;
    // Measured from the piece's own left edge to the right edge of the next field, so gaps between
    // the ports count too.
    while (end < n && row[end].Field.Left + row[end].Field.Width - left <= maxWidth) {
      ++end;
      if (endsGroup(end)) groupEnd = end;
    }
    // With two groups of 6 ports, each port 10 mm wide without gaps, and maxWidth 100, the loop
    // reaches 10 fields but the last group ended at 6, so the piece takes 6 and the next one the
    // other 6. When no group has ended, `end` stays and the cut falls between two ports.
    if (groupEnd > start) end = groupEnd;
    TStripPiece piece;
    piece.Device = device;
    piece.Height = height;
    for (size_t i = start; i < end; ++i) {
      TStripField field = row[i].Field;
      field.Left -= left;
      // Takes effect only for a first field wider than maxWidth, since the loop above admitted the
      // others only where they fit.
      field.Width = std::min(field.Width, maxWidth - field.Left);
      piece.Fields.push_back(std::move(field));
    }
    piece.Width = piece.Fields.back().Left + piece.Fields.back().Width;
    piece.Caption = head % u" · " % RangeText(piece.Fields);
    // `end` is at least start + 1, so each round moves on and the loop ends, even for a port that
    // is too wide.
    start = end;
    // One chosen port keeps the whole piece, neighbours included, because the strip has to fill
    // its label window. Pieces are split before this choice, so the cuts do not depend on the
    // ports chosen.
    if (std::any_of(piece.Fields.begin(), piece.Fields.end(),
                    [&](const TStripField& f) { return Chosen(choice, f.Number); }))
      pieces.push_back(std::move(piece));
  }
}

void AddStrips(std::vector<TStripPiece>& pieces, const TPatchPanel& device, const TLabelChoice& choice,
               double maxWidth) {
  // The layout is done in a front measured in millimetres, so the cells it returns are true sizes
  // on paper and need no scaling.
  float widthMM = 0, heightMM = 0;
  FrontSizeMM(device.Width, device.HeightHE, widthMM, heightMM);
  const TPortGrid grid = PortGridLayout({0, 0, widthMM, heightMM}, device, true);
  const double height = std::clamp(double(grid.LabH), MinStripHeight, MaxStripHeight);
  const int rows = std::max(device.PortRows(), 1);
  for (int row = 0; row < rows; ++row) {
    const std::vector<TRowField> fields = RowFields(device, grid, row);
    if (fields.empty()) continue;
    // The row is named only where the device has several, counted from 1.
    const QString head =
        rows > 1 ? TExchangeText::tr("%1 · Reihe %2").arg(device.Name, QString::number(row + 1)) : device.Name;
    AddPieces(pieces, device.Name, head, fields, height, maxWidth, choice);
  }
}

std::vector<const TPatchPanel*> DevicesWithPorts(const TDocNode& selection) {
  std::vector<const TPatchPanel*> devices;
  TConstPortRefs ports;
  CollectPorts(&selection, ports, QString(), false);
  // Compares with the last device only, so a device is listed once as long as its ports come one
  // after the other.
  for (const TConstPortRef& r : ports)
    if (devices.empty() || devices.back() != r.Panel) devices.push_back(r.Panel);
  return devices;
}

QString RoomText(const TPatchPanel& device) {
  const TDocNode* room = device.Ancestor(ntRoom);
  return room ? room->DisplayText() : QString();
}

std::vector<TLabel> OutletLabels(const TDocNode& selection, const TLabelChoice& choice) {
  std::vector<TLabel> labels;
  for (const TConstPortRef& r : OutletPorts(&selection)) {
    const TPort& port = *r.Port;
    // The three conditions add up: a port must be among the chosen numbers and also meet each
    // option that is set.
    if (!Chosen(choice, port.Number) || (choice.OnlyPlaced && !port.IsPlaced()) || (choice.OnlyUsed && !port.IsUsed()))
      continue;
    TLabel label;
    const QString target = TrimBlanks(PortShownText(*r.Panel, port, 2));
    // The target text takes the main line only when asked for and not blank; otherwise the
    // outlet's caption does, so an empty target does not leave the label without its main line.
    label.Text = choice.TargetText && !target.isEmpty() ? target : OutletCaption(r);
    if (choice.WithRoom) {
      const QString room = RoomText(*r.Panel);
      if (!room.isEmpty()) label.Lines << room;
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

// "PP-A1-01/5": a port as cable labels name it.
QString LabelPortName(const TPatchPanel& device, int number) { return device.Name % u'/' % QString::number(number); }

// "HS/PP-A1-01/5": the same with the site's short name (its name when it has none) for the QR code.
QString QrPortName(const TSite* site, const TPatchPanel& device, int number) {
  QString siteName;
  // A short name of blanks counts as none. Without a site the name starts with the slash.
  if (site) siteName = TrimBlanks(site->ShortName).isEmpty() ? site->Name : TrimBlanks(site->ShortName);
  return siteName % u'/' % LabelPortName(device, number);
}

// "Cat6A · Blau": what the near end's fields say about the cable, in the program's language.
QString CableText(const TPort& port) {
  QStringList parts;
  for (const QString& text : {port.CableType(), port.Color()})
    if (!IsBlank(text)) parts << ListValueText(TrimBlanks(text));
  return parts.join(QStringLiteral(" · "));
}

// The label of the near end, named nearName and nearQr, whose other end is farText and farQr.
TLabel CableLabel(const TConstPortRef& near, const QString& nearName, const QString& nearQr, const QString& farText,
                  const QString& farQr) {
  TLabel label;
  label.Text = nearName;
  if (!farText.isEmpty()) label.Lines << (u"→ " % farText);
  if (const QString cable = CableText(*near.Port); !cable.isEmpty()) label.Lines << cable;
  label.Qr = nearQr;
  // The QR code names the near end first, as in "HS/PP-A1-01/5>HS/PP-A1-02/7", so the two labels
  // of a cable hold different codes.
  if (!farQr.isEmpty()) label.Qr += u'>' % farQr;
  return label;
}

std::vector<TLabel> CableLabels(const TDocNode& selection, const TLabelChoice& choice) {
  std::vector<TLabel> labels;
  // The side is part of the key because one port can have a patch and a trunk connection, and each
  // gets its own pair of labels.
  std::set<std::pair<int, const TPort*>> done;  // the side and the ends of connections labelled
  TConstPortRefs ports;
  CollectPorts(&selection, ports, QString(), false);
  for (const TConstPortRef& near : ports) {
    if (!Chosen(choice, near.Port->Number)) continue;
    const TSite* site = SiteOf(*near.Panel);
    bool linked = false;
    for (TLinkSide side : {lsPatch, lsTrunk}) {
      // The other end is looked up within the near port's site, which is why both QR names below
      // use the same site.
      const TConstPortRef far = site ? LinkedPort(*site, *near.Port, side) : TConstPortRef();
      if (!far.Port) continue;
      // Set before the check for labelled connections: a port whose cable was labelled from its
      // other end must not get a further label from its "Gegenstelle" below.
      linked = true;
      if (!done.insert({side, near.Port}).second) continue;
      // Marks the other end, so that the connection is skipped when the loop reaches that port.
      done.insert({side, far.Port});
      const QString nearName = LabelPortName(*near.Panel, near.Port->Number);
      const QString farName = LabelPortName(*far.Panel, far.Port->Number);
      const QString nearQr = QrPortName(site, *near.Panel, near.Port->Number);
      const QString farQr = QrPortName(site, *far.Panel, far.Port->Number);
      // Both labels follow each other directly. The far end gets its label even when it lies
      // outside the selection or its number is not among the chosen ones.
      labels.push_back(CableLabel(near, nearName, nearQr, farName, farQr));
      labels.push_back(CableLabel(far, farName, farQr, nearName, nearQr));
    }
    if (linked) continue;
    const QString remote = TrimBlanks(near.Port->Remote());
    // Without OnlyUsed a free port still gets a label, with its own name and no line for the other
    // end.
    if (remote.isEmpty() && choice.OnlyUsed) continue;
    labels.push_back(CableLabel(near, LabelPortName(*near.Panel, near.Port->Number),
                                QrPortName(site, *near.Panel, near.Port->Number), remote, QString()));
  }
  return labels;
}

std::vector<TLabel> StripLabels(const TDocNode& selection, const TLabelChoice& choice) {
  std::vector<TLabel> labels;
  for (const TPatchPanel* device : DevicesWithPorts(selection)) {
    std::vector<TStripPiece> pieces;
    // A width no row reaches, so that each row stays in one piece.
    AddStrips(pieces, *device, choice, 1e9);
    for (const TStripPiece& piece : pieces)
      for (const TStripField& field : piece.Fields)
        if (Chosen(choice, field.Number)) labels.push_back({field.Text, {PortName(*device, field.Number)}, {}});
  }
  return labels;
}

}  // namespace

std::vector<TStripPiece> PanelStrips(const TDocNode& selection, const TLabelChoice& choice, double maxWidth) {
  std::vector<TStripPiece> pieces;
  for (const TPatchPanel* device : DevicesWithPorts(selection)) AddStrips(pieces, *device, choice, maxWidth);
  return pieces;
}

std::vector<TLabel> CollectLabels(const TDocNode& selection, const TLabelChoice& choice) {
  switch (choice.Kind) {
    case lkStrips: return StripLabels(selection, choice);
    case lkOutlets: return OutletLabels(selection, choice);
    case lkCables: return CableLabels(selection, choice);
  }
  // Reached only when Kind holds none of the three enumerators.
  return {};
}
