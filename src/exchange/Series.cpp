/*
 * Scans back from the end of a label for its last run of digits, adds the step and rebuilds the
 * text around the new number.
 */
#include "Series.h"

QString SeriesText(const QString& first, int step) {
  qsizetype end = first.size();
  while (end > 0 && !first[end - 1].isDigit()) --end;
  if (end == 0) return first;
  qsizetype start = end;
  while (start > 0 && first[start - 1].isDigit() && first[start - 1].unicode() < 128) --start;
  if (start == end) return first;  // digits of other scripts are not counted
  const QStringView digits = QStringView(first).mid(start, end - start);
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  if (!ok) return first;  // more digits than a number holds
  const qlonglong next = value + step;
  // Counting down stops at zero: "A1" with step -2 stays "A1".
  if (next < 0) return first;
  return first.left(start) + QString::number(next).rightJustified(digits.size(), u'0') + first.mid(end);
}
