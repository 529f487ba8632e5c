#pragma once
// What the labels of a part of the tree say: the strips for the label windows of panels, one
// label per wall outlet, and one label per end of each cable with a QR code naming both ends.
// Where the labels go on paper is LabelPages.h.

#include "uModel.h"

#include <QStringList>

#include <vector>

enum TLabelKind : std::uint8_t { lkStrips, lkOutlets, lkCables };

// Which ports get labels, and what outlet labels say.
struct TLabelChoice {
  TLabelKind Kind = lkCables;
  // Outlets: only ports with a text; cables: only ports with a connection or a "Gegenstelle".
  bool OnlyUsed = false;
  bool OnlyPlaced = false;  // outlets: only those placed on a floor plan
  bool WithRoom = false;    // outlets: a second line with the room of the outlet's panel
  bool TargetText = false;  // outlets: "Ziel / Dose" instead of the caption (the caption when empty)
  std::vector<int> Ports;   // when not empty, only these port numbers (of a selected device)
};

struct TLabel {
  QString Text;       // the main line
  QStringList Lines;  // smaller lines below it
  QString Qr;         // what the QR code holds; none when empty
};

// One field of a panel strip, at its port's place in the drawn front (millimetres from the
// strip's left edge).
struct TStripField {
  double Left = 0, Width = 0;
  int Number = 0;
  QString Text;  // the port's "Bezeichnung", else its number
};

// A piece of strip to cut out: the label window of one port row, or the part of it that fits.
struct TStripPiece {
  QString Device;   // its name
  QString Caption;  // "PP-A1-01 · Reihe 1 · Port 1–12"
  double Width = 0, Height = 0;
  std::vector<TStripField> Fields;
};

// The strips of every device with ports at or below the selection, one row of ports after the
// other, split between the port groups of the drawn front into pieces at most maxWidth
// wide (between ports where one group is wider; a wider single port is cut to maxWidth).
std::vector<TStripPiece> PanelStrips(const TDocNode& selection, const TLabelChoice& choice, double maxWidth);

// The outlet or cable labels of the selection, in tree order. A connection gives two labels,
// one for each end, each naming its own end first; a port without one gives one label naming its
// "Gegenstelle". Strips give one label per field (for the CSV).
std::vector<TLabel> CollectLabels(const TDocNode& selection, const TLabelChoice& choice);
