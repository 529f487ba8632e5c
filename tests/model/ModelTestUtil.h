/*
 * Parses JSON literals and checks ids for brace-wrapped, upper-case GUID form, for ids whose value
 * cannot be known beforehand.
 */
#pragma once
// Small helpers shared by the model tests.

#include "CaseName.h"
#include "TestModel.h"

#include <QRegularExpression>

inline TJson ParseJson(const char* text) { return TJson::parse(text); }

inline bool IsGuidText(const QString& s) {
  // Compiled on the first call only; lower-case hex digits do not match.
  static const QRegularExpression guid(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  return guid.match(s).hasMatch();
}
