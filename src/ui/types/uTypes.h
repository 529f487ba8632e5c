#pragma once
// The device-type editor: a modal window in which the library's types are created, changed,
// given front images and, when the window closes, carried over to the devices that use them.
// Edits go straight into the library's type objects; there is no cancel.

#include "uModel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSet>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QSpinBox;
class TDialogs;
class TPaintBox;
class TWorkspace;

class TTypesForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TTypesForm)

 public:
  // showTypeId: the type selected first (the first of the list when none has it).
  TTypesForm(QWidget* owner, TWorkspace& ws, TDialogs& dialogs, const QString& showTypeId = QString());
  ~TTypesForm() override;

  // A device was changed while the window was open.
  // The ids of the sites whose devices the editor changed.
  const QSet<QString>& ChangedSites() const { return FChangedSites; }
  // A type was added, changed or deleted.
  bool AnyChange() const { return FAnyChange; }

  // Every way of closing (button, close box, Escape) ends here; the close query may refuse.
  void reject() override;

 private:
  void BuildWindow();
  QWidget* BuildEditPanel();

  void FillTypeList(TDeviceType* selected);
  void ShowType(TDeviceType* t);
  void MarkTypeChanged();
  void ApplyChangedTypes();
  bool TypesCloseQuery();

  void TypeListChange();
  void TypeFieldChanged();
  void NewTypeClick();
  void DuplicateTypeClick();
  void DeleteTypeClick();
  void LoadTypeImageClick();
  void RemoveTypeImageClick();
  // "Importieren…": definitions in YAML, the chosen files or a whole folder.
  void ImportTypesClick(bool folder);
  void PreviewPaint(QPainter& canvas);

  TWorkspace& FWs;
  TDialogs& FDialogs;
  TDeviceType* FCur = nullptr;  // owned by the library
  bool FLoading = false;
  QStringList FChanged;  // ids of changed types, each once, in order of their first change
  QSet<QString> FChangedSites;
  void NoteChanged(TPatchPanel* device);
  bool FAnyChange = false;
  std::unique_ptr<TPatchPanel> FTmpPanel;  // in no tree; only draws the preview

  QListWidget* FList = nullptr;
  QLineEdit* FEdName = nullptr;
  QLineEdit* FEdMaker = nullptr;
  QLineEdit* FEdNotes = nullptr;
  QComboBox* FCbKind = nullptr;
  QComboBox* FCbWidth = nullptr;
  QSpinBox* FSpHE = nullptr;
  QSpinBox* FSpPorts = nullptr;
  QCheckBox* FChkEars = nullptr;
  TPaintBox* FPreview = nullptr;
  QLabel* FImgInfo = nullptr;
  QWidget* FEditPanel = nullptr;
};

// Shows the editor modally over `owner`; true when anything changed (types, or devices it
// updated), so the caller refreshes its views.
// changedSites, when given, receives the ids of the sites whose devices were changed.
bool EditDeviceTypes(TWorkspace& ws, TDialogs& dialogs, QWidget* owner = nullptr, QSet<QString>* changedSites = nullptr,
                     const QString& showTypeId = QString());
