/*
 * Reads and writes single element fields chosen by an enum, and wraps such a write in an undoable
 * step. A step reads the old value when it is built, so it must be built before the field changes.
 * Redo and undo then resolve the element by its reference and write the new or the old value.
 * Steps on the same field can merge while the user types, keeping the first old value and the last
 * new one.
 */
#include "FieldCommands.h"

// The pointer leads into the element itself, so use it at once and do not keep it past a change of
// the tree.
QString* TextFieldOf(TDocNode& n, TTextField field) {
  switch (field) {
    case tfName: return &n.Name;
    case tfNotes: return &n.Notes;
    default: break;
  }
  // The remaining fields depend on the element's class; a field that does not fit it ends in
  // nullptr, which Write takes as nothing to do.
  if (auto* site = dynamic_cast<TSite*>(&n)) {
    if (field == tfShortName) return &site->ShortName;
    if (field == tfAddress) return &site->Address;
    if (field == tfContact) return &site->Contact;
  } else if (auto* building = dynamic_cast<TBuilding*>(&n)) {
    if (field == tfAddress) return &building->Address;
  } else if (auto* floor = dynamic_cast<TFloor*>(&n)) {
    if (field == tfLevel) return &floor->Level;
  } else if (auto* room = dynamic_cast<TRoom*>(&n)) {
    if (field == tfRoomNo) return &room->RoomNo;
  } else if (auto* rack = dynamic_cast<TRack*>(&n)) {
    if (field == tfManufacturer) return &rack->Manufacturer;
    if (field == tfLocation) return &rack->Location;
  }
  return nullptr;
}

// On false, value keeps what the caller put there; a number step's FOld then stays 0.
bool NumberFieldOf(const TDocNode& n, TNumberField field, int& value) {
  if (const auto* rack = dynamic_cast<const TRack*>(&n)) {
    if (field == nfRackWidth)
      value = rack->Width;
    else if (field == nfRackHeight)
      value = rack->HeightHE;
    else
      return false;
    return true;
  }
  if (const auto* device = dynamic_cast<const TPatchPanel*>(&n)) {
    if (field == nfDeviceKind)
      value = device->Kind;
    else if (field == nfDeviceWidth)
      value = device->Width;
    else if (field == nfDevicePos)
      value = device->PosHE;
    else if (field == nfDeviceHeight)
      value = device->HeightHE;
    else
      return false;
    return true;
  }
  return false;
}

// For the kind and width fields, value must be the number of an enumerator, as NumberFieldOf
// returns it.
bool SetNumberField(TDocNode& n, TNumberField field, int value) {
  if (auto* rack = dynamic_cast<TRack*>(&n)) {
    if (field == nfRackWidth)
      rack->Width = static_cast<TRackWidth>(value);
    else if (field == nfRackHeight)
      rack->HeightHE = value;
    else
      return false;
    return true;
  }
  if (auto* device = dynamic_cast<TPatchPanel*>(&n)) {
    if (field == nfDeviceKind)
      device->Kind = static_cast<TPanelKind>(value);
    else if (field == nfDeviceWidth)
      device->Width = static_cast<TRackWidth>(value);
    else if (field == nfDevicePos)
      device->PosHE = value;
    else if (field == nfDeviceHeight)
      device->HeightHE = value;
    else
      return false;
    return true;
  }
  return false;
}

// ---- Texts --------------------------------------------------------------------------------------

TSetTextCommand::TSetTextCommand(TDocNode& root, TDocNode& element, TTextField field, const QString& caption,
                                 const QString& value)
    : TDocCommand(root, RefOf(element), tr("%1 von %2 ändern").arg(caption, element.Name)),
      FElement(RefOf(element)),
      FField(field),
      FNew(value) {
  if (const QString* text = TextFieldOf(element, field)) FOld = *text;
}

void TSetTextCommand::Write(const QString& value) {
  if (TDocNode* n = Resolve(Root(), FElement))
    if (QString* text = TextFieldOf(*n, FField)) *text = value;
}

void TSetTextCommand::redo() { Write(FNew); }
void TSetTextCommand::undo() { Write(FOld); }

bool TSetTextCommand::mergeWith(const QUndoCommand* other) {
  // Qt offers only steps with the same id() for merging, and text steps (1) and number steps (2)
  // differ in it, so the cast holds.
  const auto* next = static_cast<const TSetTextCommand*>(other);
  if (IsSealed() || next->FElement != FElement || next->FField != FField) return false;
  // The other step has already been done, so only its value is taken over. Typing "A" to "AB" to
  // "ABC" leaves FOld "A" and FNew "ABC", and one undo returns to "A".
  FNew = next->FNew;
  setObsolete(FNew == FOld);  // typed back to where it started: no step at all
  return true;
}

// ---- Numbers ------------------------------------------------------------------------------------

TSetNumberCommand::TSetNumberCommand(TDocNode& root, TDocNode& element, TNumberField field, const QString& caption,
                                     int value, bool mergesTyping)
    : TDocCommand(root, RefOf(element), tr("%1 von %2 ändern").arg(caption, element.Name)),
      FElement(RefOf(element)),
      FField(field),
      FNew(value),
      FMergesTyping(mergesTyping) {
  NumberFieldOf(element, field, FOld);
}

void TSetNumberCommand::Write(int value) {
  if (TDocNode* n = Resolve(Root(), FElement)) SetNumberField(*n, FField, value);
}

void TSetNumberCommand::redo() { Write(FNew); }
void TSetNumberCommand::undo() { Write(FOld); }

bool TSetNumberCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const TSetNumberCommand*>(other);
  if (!FMergesTyping || IsSealed() || next->FElement != FElement || next->FField != FField) return false;
  // Starting from 10, typing 4 and then 42 leaves FOld 10 and FNew 42. Going back to 10 makes both
  // equal, and Qt drops the step.
  FNew = next->FNew;
  setObsolete(FNew == FOld);
  return true;
}
