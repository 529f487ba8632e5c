#pragma once
// Small builders shared by the model tests.

#include "uModel.h"

#include <QRegularExpression>

// Appends a new child of class T to the parent and returns it.
template <typename T>
T* AddNew(TDocNode& parent) {
  return static_cast<T*>(parent.AddChild(std::make_unique<T>()));
}

inline TPatchPanel* AddPanel(TDocNode& rack, int pos, int height, TPanelKind kind = pkCopper, int ports = 24) {
  auto* p = AddNew<TPatchPanel>(rack);
  p->PosHE = pos;
  p->HeightHE = height;
  p->Kind = kind;
  p->SetPortCount(ports);
  return p;
}

inline TJson ParseJson(const char* text) { return TJson::parse(text); }

inline bool IsGuidText(const QString& s) {
  static const QRegularExpression guid(
      QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
  return guid.match(s).hasMatch();
}

inline std::vector<std::string> KeysOf(const TJson& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}
