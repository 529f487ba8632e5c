#pragma once
// Reading a table from a spreadsheet file: CSV with ";", "," or tab (found from the first line),
// UTF-8 with or without byte-order mark or Windows-1252 when the bytes are not UTF-8; or the first
// sheet of an XLSX workbook (shared and inline strings, numbers). What a file may hold is bounded,
// so a hostile file cannot exhaust memory: every failure is an ERackoraError with a German message
// that names the file.

#include <QString>
#include <QStringList>

#include <vector>

struct TTableLimits {
  qint64 FileBytes = 256LL * 1024 * 1024;  // a CSV file, or an XLSX sheet or its strings inflated
  int Rows = 2'000'000;
  int Columns = 1'000;
  int CellChars = 32'767;  // what a spreadsheet cell holds at most
};

struct TTable {
  std::vector<QStringList> Rows;  // the first row holds the headings
};

// By the file name's extension: ".xlsx" is a workbook, everything else CSV.
TTable ReadTableFile(const QString& path, const TTableLimits& limits = {});
TTable ReadCsvBytes(const QByteArray& bytes, const QString& fileName, const TTableLimits& limits = {});
TTable ReadXlsxFile(const QString& path, const TTableLimits& limits = {});

// Bytes as text: UTF-8 (a byte-order mark is dropped) when they are valid UTF-8, else
// Windows-1252.
QString DecodeSpreadsheetText(const QByteArray& bytes);
