#pragma once
// What poppler's command-line tools read from a PDF file, independently of Qt's PDF writer.

#include "TestFiles.h"

#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

// One "Key: value" line of pdfinfo, e.g. "Pages" or "Page size".
inline QString PdfInfo(const QString& path, const QString& key) {
  const QRegularExpression line("^" + QRegularExpression::escape(key) + R"(:\s*(.*)$)",
                                QRegularExpression::MultilineOption);
  return line.match(RunProgram("pdfinfo", {path})).captured(1).trimmed();
}

inline int PdfPageCount(const QString& path) { return PdfInfo(path, "Pages").toInt(); }

// The text of one page (1-based) in reading order, or of the whole document for page 0.
inline QString PdfText(const QString& path, int page = 0) {
  QStringList args{"-layout"};
  if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
  return RunProgram("pdftotext", args << path << "-");
}

// pdffonts' table rows: one per font, the "emb" column telling whether it is embedded.
inline QStringList PdfFontRows(const QString& path) {
  QStringList rows = RunProgram("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
  return rows.mid(2);  // without the header and its underline
}

// A word of a page as `pdftotext -bbox` finds it: its box in millimetres from the page's top left.
struct TPdfWord {
  int Page = 0;  // 0-based
  QRectF BoxMM;
  QString Text;
};

inline std::vector<TPdfWord> PdfWords(const QString& path) {
  std::vector<TPdfWord> words;
  QXmlStreamReader xml(RunProgram("pdftotext", {"-bbox", path, "-"}));
  constexpr double MmPerPt = 25.4 / 72;
  int page = -1;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") ++page;
    if (xml.name() != u"word") continue;
    const auto at = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble() * MmPerPt; };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({page, box, xml.readElementText()});
  }
  return words;
}
