#pragma once
// "Etiketten drucken…": which labels for the selection (panel strips, outlet labels, cable labels),
// on which sheet from which label on, shown in the preview, printed, or saved as PDF or CSV. The
// choices are kept in the settings file when labels are put out.

#include "LabelSettings.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TDialogs;
class TDocNode;
class TPageSource;

class TLabelDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TLabelDialog)

 public:
  // selectedPorts: the port numbers marked in the table of a selected device, or none.
  TLabelDialog(QWidget* parent, const TDocNode& selection, std::vector<int> selectedPorts, TDialogs& dialogs);

  // The choices as the controls show them.
  TLabelSettings Settings() const;
  // "36 Etiketten auf 2 Bögen", or why nothing can be put out.
  QString StatusText() const;

  void PreviewClick();
  void PrintClick();
  void SavePdfClick();
  void SaveCsvClick();

 private:
  void BuildKindBox(QLayout& layout);
  void BuildPortBox(QLayout& layout);
  void BuildSheetBox(QLayout& layout);
  void Show(const TLabelSettings& settings);
  // The chosen sheet's values in the geometry fields: a built-in sheet's for reading, the user's own to edit.
  void ShowSheet();
  void SheetEdited();
  TLabelSheet SheetInFields() const;
  // Counts what the kind and the ports give, then UpdateState: only these change the count, so the
  // sheet's fields can be typed into without collecting the labels of the selection again.
  void ChoiceChanged();
  void UpdateState();
  std::vector<TLabel> Labels() const;
  // The pages to put out, after the checks and the question about texts cut short; none when
  // there is nothing to put out (the reason has been shown). Keeps the choices.
  std::shared_ptr<TPageSource> Pages();
  QString AskFileName(const QString& title, const QString& filter, const QString& suffix);

  const TDocNode& FSelection;
  std::vector<int> FSelectedPorts;
  TDialogs& FDialogs;
  QButtonGroup* FKind = nullptr;
  QRadioButton* FAllPorts = nullptr;
  QRadioButton* FMarkedPorts = nullptr;
  QCheckBox* FOnlyUsed = nullptr;
  QCheckBox* FOnlyPlaced = nullptr;
  QCheckBox* FWithRoom = nullptr;
  QComboBox* FOutletText = nullptr;
  QGroupBox* FSheetBox = nullptr;
  QComboBox* FSheet = nullptr;
  QWidget* FCustom = nullptr;
  QSpinBox* FColumns = nullptr;
  QSpinBox* FRows = nullptr;
  std::vector<QDoubleSpinBox*> FMillimetres;  // width, height, pitch across and down, left and top margin
  QSpinBox* FStart = nullptr;
  QLabel* FPaperNote = nullptr;
  TLabelSheet FOwnSheet;  // the user's own sheet, also while a built-in one is shown
  QLabel* FStatus = nullptr;
  qsizetype FCount = 0;  // labels, or strips, of the current choice
  int FStripPages = 0;   // the pages of those strips
};
