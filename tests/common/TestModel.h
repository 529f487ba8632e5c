#pragma once
// Model objects for tests: a tree builder (children of a class, devices in a rack, the usual
// chain from a site down to a rack) and probes of what was built.

#include "uModel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Appends a new child of class T with the name to the parent and returns it.
template <typename T>
T* AddNew(TDocNode& parent, const QString& name = QString()) {
  auto* node = static_cast<T*>(parent.AddChild(std::make_unique<T>()));
  node->Name = name;
  return node;
}

// A device of the kind on units pos to pos + height - 1 with that many ports.
inline TPatchPanel* AddPanel(TDocNode& rack, int pos, int height, TPanelKind kind = pkCopper, int ports = 24,
                             const QString& name = QString()) {
  auto* p = AddNew<TPatchPanel>(rack, name);
  p->PosHE = pos;
  p->HeightHE = height;
  p->Kind = kind;
  p->SetPortCount(ports);
  return p;
}

// Site "Hauptsitz" > building "Hauptgebäude" > floor "Erdgeschoss" > room "Serverraum" > rack
// "Rack A1", owned by Site.
struct TTestTree {
  std::unique_ptr<TSite> Site = std::make_unique<TSite>();
  TBuilding* Building = AddNew<TBuilding>(*Site, QStringLiteral("Hauptgebäude"));
  TFloor* Floor = AddNew<TFloor>(*Building, QStringLiteral("Erdgeschoss"));
  TRoom* Room = AddNew<TRoom>(*Floor, QStringLiteral("Serverraum"));
  TRack* Rack = AddNew<TRack>(*Room, QStringLiteral("Rack A1"));

  TTestTree() { Site->Name = QStringLiteral("Hauptsitz"); }

  TPatchPanel* AddPanel(TPanelKind kind, int pos, int height, int ports,
                        const QString& name = QStringLiteral("Gerät")) {
    return ::AddPanel(*Rack, pos, height, kind, ports, name);
  }
};

// The nodes of class T at or below root, depth-first.
template <typename T>
std::vector<T*> NodesOf(TDocNode& root) {
  std::vector<T*> found;
  ForEachNode<TDocNode>(root, [&](TDocNode& n) {
    if (auto* t = dynamic_cast<T*>(&n)) found.push_back(t);
  });
  return found;
}

// The keys of a JSON object in their order.
inline std::vector<std::string> KeysOf(const TJson& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}
