#include "LabelDialog.h"

#include "LabelCsv.h"
#include "LabelPages.h"
#include "PageOutput.h"
#include "uDialogs.h"
#include "uPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Where labels were saved last.
TSaveFolder& SaveFolder() {
  static TSaveFolder folder;
  return folder;
}

// "1 Etikett", "36 Etiketten": the text for one or for many, with the count for its "%1".
QString CountText(qsizetype count, const QString& one, const QString& many) {
  return (count == 1 ? one : many).arg(count);
}

}  // namespace

TLabelDialog::TLabelDialog(QWidget* parent, const TDocNode& selection, std::vector<int> selectedPorts,
                           TDialogs& dialogs)
    : QDialog(parent), FSelection(selection), FSelectedPorts(std::move(selectedPorts)), FDialogs(dialogs) {
  setObjectName(QStringLiteral("LabelDialog"));
  const bool everything = selection.NodeType() == ntProject;
  setWindowTitle(tr("Etiketten drucken – %1").arg(everything ? tr("Alle Standorte") : selection.Name));
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  columns->addLayout(left);
  BuildKindBox(*left);
  BuildPortBox(*left);
  left->addStretch(1);
  BuildSheetBox(*columns);

  FStatus = new QLabel(this);
  FStatus->setObjectName(QStringLiteral("LabelStatus"));
  FStatus->setWordWrap(true);
  layout->addWidget(FStatus);

  auto* buttons = new QDialogButtonBox(this);
  const auto add = [&](const QString& text, void (TLabelDialog::*click)()) {
    QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, click);
    return button;
  };
  add(tr("&Vorschau…"), &TLabelDialog::PreviewClick)->setDefault(true);
  add(tr("&Drucken…"), &TLabelDialog::PrintClick);
  add(tr("Als PDF spe&ichern…"), &TLabelDialog::SavePdfClick);
  add(tr("Als CSV speic&hern…"), &TLabelDialog::SaveCsvClick);
  buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  Show(ReadLabelSettings());
}

void TLabelDialog::BuildKindBox(QLayout& layout) {
  auto* box = new QGroupBox(tr("Art"), this);
  auto* rows = new QVBoxLayout(box);
  FKind = new QButtonGroup(this);
  const QString captions[] = {tr("&Patchpanel-Streifen"), tr("D&osen-Etiketten"), tr("&Kabel-Etiketten")};
  for (int kind = lkStrips; kind <= lkCables; ++kind) {
    auto* button = new QRadioButton(captions[kind], box);
    FKind->addButton(button, kind);
    rows->addWidget(button);
  }
  connect(FKind, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) ChoiceChanged();
  });
  layout.addWidget(box);
}

void TLabelDialog::BuildPortBox(QLayout& layout) {
  auto* box = new QGroupBox(tr("Ports"), this);
  auto* rows = new QVBoxLayout(box);
  FAllPorts = new QRadioButton(tr("&Alle Ports der Auswahl"), box);
  QString marked = tr("Nur die &markierten Ports");
  if (!FSelectedPorts.empty()) marked += QStringLiteral(" (%1)").arg(FSelectedPorts.size());
  FMarkedPorts = new QRadioButton(marked, box);
  FMarkedPorts->setEnabled(!FSelectedPorts.empty());
  (FSelectedPorts.empty() ? FAllPorts : FMarkedPorts)->setChecked(true);
  FOnlyUsed = new QCheckBox(tr("Nur b&elegte Ports"), box);
  FOnlyPlaced = new QCheckBox(tr("Nur p&latzierte Dosen"), box);
  FWithRoom = new QCheckBox(tr("&Raum mitdrucken"), box);
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{FAllPorts, FMarkedPorts, FOnlyUsed, FOnlyPlaced, FWithRoom}) {
    rows->addWidget(button);
    // Of the two radio buttons, the one turned on tells.
    const bool radio = button == FAllPorts || button == FMarkedPorts;
    connect(button, &QAbstractButton::toggled, this, [this, radio](bool on) {
      if (on || !radio) ChoiceChanged();
    });
  }
  auto* textRow = new QFormLayout;
  FOutletText = new QComboBox(box);
  FOutletText->addItems({tr("Bezeichnung"), tr("Ziel / Dose")});
  textRow->addRow(tr("Auf&schrift der Dosen:"), FOutletText);
  rows->addLayout(textRow);
  connect(FOutletText, &QComboBox::currentIndexChanged, this, &TLabelDialog::ChoiceChanged);
  layout.addWidget(box);
}

void TLabelDialog::BuildSheetBox(QLayout& layout) {
  FSheetBox = new QGroupBox(tr("Etikettenbogen (A4 hoch)"), this);
  auto* rows = new QVBoxLayout(FSheetBox);
  auto* form = new QFormLayout;
  rows->addLayout(form);
  FSheet = new QComboBox(FSheetBox);
  FSheet->setObjectName(QStringLiteral("LabelSheet"));
  for (const TLabelSheet& sheet : BuiltInSheets()) FSheet->addItem(SheetCaption(sheet));
  FSheet->addItem(tr("Eigenes Format"));
  form->addRow(tr("&Bogen:"), FSheet);
  connect(FSheet, &QComboBox::currentIndexChanged, this, [this] {
    ShowSheet();
    UpdateState();
  });

  FCustom = new QWidget(FSheetBox);
  auto* custom = new QFormLayout(FCustom);
  custom->setContentsMargins(0, 0, 0, 0);
  const auto count = [&](const QString& caption) {
    auto* spin = new QSpinBox(FCustom);
    spin->setRange(1, MaxSheetLines);
    custom->addRow(caption, spin);
    connect(spin, &QSpinBox::valueChanged, this, &TLabelDialog::SheetEdited);
    return spin;
  };
  FColumns = count(tr("Spal&ten:"));
  FColumns->setObjectName(QStringLiteral("LabelColumns"));
  FRows = count(tr("&Zeilen:"));
  for (const QString& caption : {tr("Breite (mm):"), tr("Höhe (mm):"), tr("Raster waagerecht (mm):"),
                                 tr("Raster senkrecht (mm):"), tr("Rand links (mm):"), tr("Rand oben (mm):")}) {
    auto* spin = new QDoubleSpinBox(FCustom);
    spin->setRange(0, A4HeightMM);
    spin->setDecimals(2);
    spin->setSingleStep(0.5);
    spin->setAccessibleName(QString(caption).chopped(1));
    custom->addRow(caption, spin);
    connect(spin, &QDoubleSpinBox::valueChanged, this, &TLabelDialog::SheetEdited);
    FMillimetres.push_back(spin);
  }
  FColumns->setToolTip(tr("Etiketten nebeneinander"));
  FMillimetres[2]->setToolTip(tr("Von der linken Kante eines Etiketts zur linken Kante des nächsten"));
  FMillimetres[3]->setToolTip(tr("Von der oberen Kante eines Etiketts zur oberen Kante des nächsten"));
  rows->addWidget(FCustom);

  auto* startRow = new QFormLayout;
  FStart = new QSpinBox(FSheetBox);
  FStart->setObjectName(QStringLiteral("LabelStart"));
  FStart->setRange(1, 1);
  FStart->setToolTip(tr("Auf einem angebrochenen Bogen die Etiketten davor frei lassen"));
  startRow->addRow(tr("Erstes &freies Etikett:"), FStart);
  rows->addLayout(startRow);
  connect(FStart, &QSpinBox::valueChanged, this, &TLabelDialog::UpdateState);
  FPaperNote = new QLabel(this);
  FPaperNote->setObjectName(QStringLiteral("PaperNote"));
  FPaperNote->setWordWrap(true);
  rows->addWidget(FPaperNote);
  rows->addStretch(1);
  layout.addWidget(FSheetBox);
}

void TLabelDialog::Show(const TLabelSettings& s) {
  {
    // Counted once below, not for every control set.
    const QSignalBlocker kind(FKind), used(FOnlyUsed), placed(FOnlyPlaced), room(FWithRoom), text(FOutletText);
    FKind->button(s.Choice.Kind)->setChecked(true);
    FOnlyUsed->setChecked(s.Choice.OnlyUsed);
    FOnlyPlaced->setChecked(s.Choice.OnlyPlaced);
    FWithRoom->setChecked(s.Choice.WithRoom);
    FOutletText->setCurrentIndex(s.Choice.TargetText ? 1 : 0);
  }
  FOwnSheet = s.Custom;
  FSheet->setCurrentIndex(s.IsCustom() ? FSheet->count() - 1 : s.Sheet);
  ShowSheet();
  ChoiceChanged();
  FStart->setValue(s.Start);
}

void TLabelDialog::ChoiceChanged() {
  if (!FStatus) return;  // still being built
  const TLabelChoice choice = Settings().Choice;
  if (choice.Kind == lkStrips) {
    const std::vector<TStripPiece> pieces = PanelStrips(FSelection, choice, TStripPages::MaxPieceWidth());
    FCount = static_cast<qsizetype>(pieces.size());
    FStripPages = TStripPages::PageCount(pieces);
  } else {
    FCount = static_cast<qsizetype>(CollectLabels(FSelection, choice).size());
  }
  UpdateState();
}

void TLabelDialog::ShowSheet() {
  TLabelSettings shown;
  shown.Sheet = FSheet->currentIndex();
  shown.Custom = FOwnSheet;
  const bool own = shown.IsCustom();
  const TLabelSheet sheet = shown.ChosenSheet();
  const QSignalBlocker columns(FColumns), rows(FRows);
  FColumns->setValue(sheet.Columns);
  FRows->setValue(sheet.Rows);
  const double values[] = {sheet.Width, sheet.Height, sheet.PitchX, sheet.PitchY, sheet.Left, sheet.Top};
  for (size_t i = 0; i < FMillimetres.size(); ++i) {
    const QSignalBlocker quiet(FMillimetres[i]);
    FMillimetres[i]->setValue(values[i]);
  }
  if (own) FOwnSheet = SheetInFields();  // as far as the fields take values from the settings file
}

TLabelSheet TLabelDialog::SheetInFields() const {
  return {FColumns->value(),        FRows->value(),           FMillimetres[0]->value(), FMillimetres[1]->value(),
          FMillimetres[2]->value(), FMillimetres[3]->value(), FMillimetres[4]->value(), FMillimetres[5]->value()};
}

void TLabelDialog::SheetEdited() {
  if (Settings().IsCustom()) FOwnSheet = SheetInFields();
  UpdateState();
}

TLabelSettings TLabelDialog::Settings() const {
  TLabelSettings s;
  s.Choice.Kind = static_cast<TLabelKind>(std::max(FKind->checkedId(), 0));
  s.Choice.OnlyUsed = FOnlyUsed->isChecked();
  s.Choice.OnlyPlaced = FOnlyPlaced->isChecked();
  s.Choice.WithRoom = FWithRoom->isChecked();
  s.Choice.TargetText = FOutletText->currentIndex() == 1;
  if (FMarkedPorts->isChecked()) s.Choice.Ports = FSelectedPorts;
  s.Sheet = FSheet->currentIndex();
  s.Custom = FOwnSheet;
  s.Start = FStart->value();
  return s;
}

std::vector<TLabel> TLabelDialog::Labels() const { return CollectLabels(FSelection, Settings().Choice); }

void TLabelDialog::UpdateState() {
  if (!FStatus) return;  // still being built
  const TLabelSettings s = Settings();
  const bool strips = s.Choice.Kind == lkStrips, outlets = s.Choice.Kind == lkOutlets;
  FOnlyUsed->setEnabled(!strips);
  FOnlyPlaced->setEnabled(outlets);
  FWithRoom->setEnabled(outlets);
  FOutletText->setEnabled(outlets);
  for (QWidget* w : FSheetBox->findChildren<QWidget*>()) w->setEnabled(!strips);
  FPaperNote->setEnabled(true);
  FPaperNote->setText(strips ? tr("Streifen werden auf normales A4-Papier (quer) gedruckt und "
                                  "an den Schnittmarken ausgeschnitten.")
                             : tr("Im Druckdialog die tatsächliche Größe (100 %) wählen, damit die "
                                  "Etiketten auf dem Bogen sitzen."));
  FCustom->setEnabled(!strips && s.IsCustom());
  const TLabelSheet sheet = s.ChosenSheet();
  if (SheetProblem(sheet).isEmpty()) FStart->setMaximum(sheet.PerSheet());
  FStatus->setText(StatusText());
}

QString TLabelDialog::StatusText() const {
  const TLabelSettings s = Settings();
  if (s.Choice.Kind == lkStrips) {
    if (FCount == 0) return tr("Für die Auswahl gibt es keine Geräte mit Ports.");
    return tr("%1 auf %2")
        .arg(CountText(FCount, tr("%1 Streifen", "one"), tr("%1 Streifen", "many")),
             CountText(FStripPages, tr("%1 Seite"), tr("%1 Seiten")));
  }
  const TLabelSheet sheet = s.ChosenSheet();
  if (const QString problem = SheetProblem(sheet); !problem.isEmpty()) return problem;
  if (FCount == 0) return tr("Für die Auswahl gibt es keine Etiketten dieser Art.");
  const qsizetype sheets = SheetCount(FCount, sheet, s.Start - 1);
  return tr("%1 auf %2")
      .arg(CountText(FCount, tr("%1 Etikett"), tr("%1 Etiketten")), CountText(sheets, tr("%1 Bogen"), tr("%1 Bögen")));
}

std::shared_ptr<TPageSource> TLabelDialog::Pages() {
  const TLabelSettings s = Settings();
  std::shared_ptr<TPageSource> pages;
  int shortened = 0;
  if (s.Choice.Kind == lkStrips) {
    auto strips = std::make_shared<TStripPages>(PanelStrips(FSelection, s.Choice, TStripPages::MaxPieceWidth()));
    shortened = strips->Shortened();
    pages = strips;
  } else {
    if (const QString problem = SheetProblem(s.ChosenSheet()); !problem.isEmpty()) {
      FDialogs.ShowMessage(problem);
      return nullptr;
    }
    auto sheets = std::make_shared<TLabelSheetPages>(Labels(), s.ChosenSheet(), s.Start - 1);
    shortened = sheets->Shortened();
    pages = sheets;
  }
  if (pages->Count() == 0) {
    FDialogs.ShowMessage(StatusText());
    return nullptr;
  }
  if (shortened > 0 &&
      !FDialogs.Confirm(tr("Der Text von %1 Etikett(en) ist zu lang für das Etikett und wird gekürzt (…).\r\n"
                           "Trotzdem fortfahren?")
                            .arg(shortened)))
    return nullptr;
  WriteLabelSettings(s);
  return pages;
}

void TLabelDialog::PreviewClick() {
  if (const auto pages = Pages()) ShowPreview(pages, FDialogs);
}

void TLabelDialog::PrintClick() {
  if (const auto pages = Pages()) PrintCommand(*pages, FDialogs);
}

QString TLabelDialog::AskFileName(const QString& title, const QString& filter, const QString& suffix) {
  const QString stem = Settings().Choice.Kind == lkStrips ? tr("Patchpanel-Streifen") : tr("Etiketten");
  return SaveFolder().AskFileName(FDialogs, title, filter, stem + suffix);
}

void TLabelDialog::SavePdfClick() {
  const auto pages = Pages();
  if (!pages) return;
  const QString path = AskFileName(tr("Etiketten als PDF speichern"), tr("PDF-Dokument (*.pdf)"), ".pdf");
  if (path.isEmpty()) return;
  try {
    const int count = WritePagesPdf(*pages, path);
    FDialogs.ShowMessage(tr("%1 Seite(n) als PDF gespeichert.").arg(count));
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(e.Message());
  }
}

void TLabelDialog::SaveCsvClick() {
  const std::vector<TLabel> labels = Labels();
  if (labels.empty()) {
    FDialogs.ShowMessage(StatusText());
    return;
  }
  const QString path = AskFileName(tr("Etiketten als CSV speichern"), tr("CSV-Datei (*.csv)"), ".csv");
  if (path.isEmpty()) return;
  WriteLabelSettings(Settings());
  try {
    WriteLabelCsv(labels, path);
    FDialogs.ShowMessage(tr("%1 Etikett(en) als CSV gespeichert.").arg(labels.size()));
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(e.Message());
  }
}
