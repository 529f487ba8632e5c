#pragma once
// Steps that change one field of an element as its editor row does: a text, or a number chosen in
// a combo or spin box.

#include "DocCommand.h"

#include <QCoreApplication>

enum TTextField { tfName, tfNotes, tfShortName, tfAddress, tfContact, tfLevel, tfRoomNo, tfManufacturer, tfLocation };
// The field of the element, or nullptr when its kind has none of that name.
QString* TextFieldOf(TDocNode& n, TTextField field);

enum TNumberField { nfRackWidth, nfRackHeight, nfDeviceKind, nfDeviceWidth, nfDevicePos, nfDeviceHeight };
// The value of the element's field; false when its kind has none of that name.
bool NumberFieldOf(const TDocNode& n, TNumberField field, int& value);
bool SetNumberField(TDocNode& n, TNumberField field, int value);

// Typing into one field is one step until the field loses the focus or another step is made.
class TSetTextCommand : public TDocCommand {
  Q_DECLARE_TR_FUNCTIONS(TSetTextCommand)

 public:
  // caption: the field's name as its editor row shows it.
  TSetTextCommand(TDocNode& root, TDocNode& element, TTextField field, const QString& caption, const QString& value);
  void redo() override;
  void undo() override;
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Write(const QString& value);
  TElementRef FElement;
  TTextField FField;
  QString FOld;
  QString FNew;
};

class TSetNumberCommand : public TDocCommand {
  Q_DECLARE_TR_FUNCTIONS(TSetNumberCommand)

 public:
  // mergesTyping: a spin box, where typing "42" passes through 4; a combo box choice is a step.
  TSetNumberCommand(TDocNode& root, TDocNode& element, TNumberField field, const QString& caption, int value,
                    bool mergesTyping);
  void redo() override;
  void undo() override;
  int id() const override { return 2; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Write(int value);
  TElementRef FElement;
  TNumberField FField;
  int FOld = 0;
  int FNew = 0;
  bool FMergesTyping;
};
