#pragma once
// QR codes through libqrencode, drawn as vector squares so that a PDF keeps them sharp.

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

struct TQrCode {
  // A rectangle of dark modules: its top left module and its modules across and down.
  struct TBlock {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };

  int Size = 0;               // modules across and down; 0 when the text could not be encoded
  std::vector<bool> Dark;     // row by row
  std::vector<TBlock> Cover;  // the dark modules in as few rectangles as a greedy cover finds

  bool At(int x, int y) const { return Dark[static_cast<size_t>(y) * Size + x]; }
};

// The text as UTF-8 bytes at error correction level M, in the smallest version that holds it.
TQrCode EncodeQr(const QString& text);

// The code fitted into the square centred in r (canvas units), with the quiet zone of four modules
// inside it; black on what is there.
void DrawQr(QPainter& canvas, const QRectF& r, const TQrCode& code);
