#pragma once
// Reading a table from a spreadsheet file: CSV with ";", "," or tab (found from the first line),
// UTF-8 with or without byte-order mark or Windows-1252 when the bytes are not UTF-8; or the first
// sheet of an XLSX workbook, or the one chosen (shared and inline strings, numbers). What a file may hold is bounded,
// so a hostile file cannot exhaust memory: every failure is an ERackoraError with a message that
// names the file.

#include <QString>
#include <QStringList>

#include <vector>

struct TTableLimits {
  qint64 FileBytes = 256LL * 1024 * 1024;  // a CSV file, or an XLSX sheet or its strings inflated
  int Rows = 2'000'000;
  int Columns = 1'000;
  int CellChars = 32'767;  // what a spreadsheet cell holds at most
};

// The cells of a table, kept as UTF-8 in one buffer: a table read from a file takes about as
// much memory as the file and a little more, not a string object per cell.
class TTable {
 public:
  int RowCount() const { return static_cast<int>(FRowEnds.size()); }
  int CellCount(int row) const;
  QString Cell(int row, int column) const;  // empty beyond the row's cells
  QStringList Row(int row) const;
  std::vector<QStringList> Rows() const;

  void AddCell(QByteArrayView utf8);
  void AddCell(const QString& text) { AddCell(QByteArrayView(text.toUtf8())); }
  void EndRow() { FRowEnds.push_back(static_cast<quint32>(FCellEnds.size())); }

 private:
  QByteArray FText;
  std::vector<quint32> FCellEnds;  // where each cell ends in FText
  std::vector<quint32> FRowEnds;   // how many cells the rows up to each hold together
};

// By the file name's extension: ".xlsx" is a workbook (of which the sheet with that index is
// read, from 0), everything else CSV.
TTable ReadTableFile(const QString& path, const TTableLimits& limits = {}, int sheet = 0);
TTable ReadCsvBytes(const QByteArray& bytes, const QString& fileName, const TTableLimits& limits = {});
TTable ReadXlsxFile(const QString& path, const TTableLimits& limits = {}, int sheet = 0);
// The names of a workbook's sheets, in its order.
QStringList XlsxSheetNames(const QString& path);
