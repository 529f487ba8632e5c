// The device-type editor's window: list and its buttons on the left, the field rows, the
// information line and the preview on the right, the closing bar at the bottom.
#include "EditorWidgets.h"
#include "PaintBox.h"
#include "uTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace {
// A strip of fixed height whose children are laid out from the left.
QHBoxLayout* Strip(QWidget* parent, QBoxLayout* into, int height, QMargins margins = {}) {
  // The layout is installed on the strip, so its parentWidget() is the strip; the helpers below
  // use that to give labels, buttons and fields the right parent.
  auto* strip = new QWidget(parent);
  strip->setFixedHeight(height);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(margins);
  layout->setSpacing(0);
  into->addWidget(strip);
  return layout;
}

// Buttons keep 4 to their right and 4 above and below. None is a default button: Enter in a
// field must not create, delete or close anything.
QPushButton* AddButton(QHBoxLayout* row, const QString& caption, int width, std::function<void()> onClick) {
  auto* button = new QPushButton(caption, row->parentWidget());
  // In a QDialog push buttons are auto-default unless told otherwise, and Enter would then press
  // one of them.
  button->setAutoDefault(false);
  button->setFixedWidth(width);
  // The button takes the strip's height less the two margins of 4: 32 in a strip of 40, 36 less in
  // none of the width, which stays fixed.
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto* box = new QVBoxLayout;
  box->setContentsMargins(0, 4, 0, 4);
  box->addWidget(button);
  row->addLayout(box);
  row->addSpacing(4);
  // With the button as context the connection ends together with it. The lambda drops the checked
  // flag that clicked passes along.
  QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
  return button;
}

// A field row: caption 150 wide at the left, then the control, moved into the row (its width fixed
// unless 0, which lets it fill the row), and a gap of 4 below.
QHBoxLayout* FieldRow(QWidget* panel, QVBoxLayout* rows, const QString& caption, QWidget* control, int width,
                      int height = 30) {
  // Returns the row so that the caller can add more to it. With a null control the row holds just
  // the caption, as for the front image, whose buttons and check box are appended afterwards.
  QHBoxLayout* row = Strip(panel, rows, height);
  auto* label = new QLabel(caption, row->parentWidget());
  label->setFixedWidth(150);
  label->setContentsMargins(4, 0, 0, 0);
  label->setBuddy(control);
  row->addWidget(label);
  if (control) {
    // The control was created with the panel as its parent; in the strip it is enabled and
    // disabled together with its row.
    control->setParent(row->parentWidget());
    control->setAccessibleName(caption);
    if (width > 0) control->setFixedWidth(width);
    // A fixed-width control gets no stretch and is held at the left by the stretch after it; with
    // width 0 it takes all the space that is left.
    row->addWidget(control, width > 0 ? 0 : 1);
    if (width > 0) row->addStretch();
  }
  rows->addSpacing(4);
  return row;
}

// Sets the object name and hands the control back, so that creating, naming and storing fit in one
// expression. Giving T explicitly, as in Named<QComboBox>, turns a derived control into the base
// pointer the member holds.
template <typename T>
T* Named(T* control, const char* objectName) {
  control->setObjectName(objectName);
  return control;
}

// Reports every value as it is typed (the preview follows); the wheel only with the focus.
QSpinBox* NewSpin(QWidget* parent, int min, int max) {
  auto* spin = new TFocusWheel<QSpinBox>(parent);
  spin->setRange(min, max);
  return spin;
}
}  // namespace

// Builds the widgets without showing any type; the constructor fills the list afterwards.
void TTypesForm::BuildWindow() {
  setWindowTitle(tr("Gerätetypen"));
  resize(1100, 680);
  // Runs after resize, since rect() has to have its final size. On an available area of 1920 x
  // 1040 at the origin the window goes to 959 - 549 = 410 and 519 - 339 = 180. Without a screen
  // the position is left to the system.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  auto* body = new QHBoxLayout;
  body->setSpacing(0);
  // The body has the only stretch here, so it takes all height above the closing bar, which is
  // fixed at 44.
  window->addLayout(body, 1);

  auto* left = new QWidget(this);
  left->setFixedWidth(360);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(8, 8, 4, 4);
  leftLayout->setSpacing(0);
  FList = new QListWidget(left);
  FList->setObjectName("TypeList");
  FList->setAccessibleName(tr("Gerätetypen"));
  leftLayout->addWidget(FList, 1);
  QHBoxLayout* listButtons = Strip(left, leftLayout, 40);
  AddButton(listButtons, tr("Neu"), 80, [this] { NewTypeClick(); });
  AddButton(listButtons, tr("Duplizieren"), 115, [this] { DuplicateTypeClick(); });
  AddButton(listButtons, tr("Löschen"), 92, [this] { DeleteTypeClick(); });
  listButtons->addStretch();
  body->addWidget(left);
  // The left side is fixed at 360, so the edit panel gets all additional width.
  body->addWidget(BuildEditPanel(), 1);

  QHBoxLayout* bottom = Strip(this, window, 44, QMargins(8, 0, 8, 6));
  auto* note = new QLabel(tr("Gerätetypen gelten für alle Standorte im Datenordner. Beim Speichern eines "
                             "Standorts werden die verwendeten Typen inkl. Bild in die Standort-Datei "
                             "übernommen."),
                          bottom->parentWidget());
  note->setWordWrap(true);
  bottom->addWidget(note, 1);
  bottom->addSpacing(8);
  QPushButton* import = AddButton(bottom, tr("&Importieren…"), 126, [] {});  // its menu opens
  import->setObjectName("ImportTypes");
  import->setToolTip(tr("Gerätetypen aus Definitionsdateien (YAML) übernehmen"));
  // The menu belongs to the button and goes with it. The two actions differ only in the flag that
  // tells ImportTypesClick whether to ask for files or for a folder.
  auto* importMenu = new QMenu(import);
  importMenu->addAction(tr("&Dateien…"), this, [this] { ImportTypesClick(false); });
  importMenu->addAction(tr("&Ordner mit Unterordnern…"), this, [this] { ImportTypesClick(true); });
  import->setMenu(importMenu);
  bottom->addSpacing(8);
  // For a visible dialog, QDialog answers close() by calling reject(), so the button passes the
  // same close query as Escape, and the window stays open when the query refuses.
  AddButton(bottom, tr("Schließen"), 126, [this] { close(); });

  // Also fires while FillTypeList rebuilds the list; TypeListChange ignores those calls through
  // FLoading.
  connect(FList, &QListWidget::itemSelectionChanged, this, [this] { TypeListChange(); });
}

// Creates the fields, places them in rows and connects them last, so that filling the combo boxes
// does not yet reach TypeFieldChanged.
QWidget* TTypesForm::BuildEditPanel() {
  FEditPanel = new QWidget(this);
  auto* rows = new QVBoxLayout(FEditPanel);
  rows->setContentsMargins(8, 8, 8, 4);
  rows->setSpacing(0);

  FEdName = Named(new QLineEdit(FEditPanel), "TypeName");
  FEdMaker = Named(new QLineEdit(FEditPanel), "TypeMaker");
  FCbKind = Named<QComboBox>(new TEditorCombo(FEditPanel), "TypeKind");
  FCbWidth = Named<QComboBox>(new TEditorCombo(FEditPanel), "TypeWidth");
  // The ranges bound what can be entered: 1 to 10 for the height, and 0, a type without ports, up
  // to MaxPorts.
  FSpHE = Named<QSpinBox>(NewSpin(FEditPanel, 1, 10), "TypeHeight");
  FSpPorts = Named<QSpinBox>(NewSpin(FEditPanel, 0, MaxPorts), "TypePorts");
  FEdNotes = Named(new QLineEdit(FEditPanel), "TypeNotes");
  // The position in each list is the stored value: ShowType sets the index from Kind and Width,
  // and TypeFieldChanged converts it back. Sorting the entries or inserting one would change what
  // is stored.
  for (const QString& caption : PanelKindCaptions) FCbKind->addItem(ShownText(caption));
  for (const QString& text : RackWidthTexts) FCbWidth->addItem(text);

  FieldRow(FEditPanel, rows, tr("Name des Typs"), FEdName, 0);
  FieldRow(FEditPanel, rows, tr("Hersteller / Modell"), FEdMaker, 0);
  FieldRow(FEditPanel, rows, tr("Geräteart"), FCbKind, 260);
  FieldRow(FEditPanel, rows, tr("Breite"), FCbWidth, 120);
  FieldRow(FEditPanel, rows, tr("Höhe (HE)"), FSpHE, 120);
  FieldRow(FEditPanel, rows, tr("Anzahl Ports"), FSpPorts, 120);
  FieldRow(FEditPanel, rows, tr("Bemerkung"), FEdNotes, 0);

  // No control and no buddy: this row takes two buttons and a check box instead, and is 34 high
  // rather than 30.
  QHBoxLayout* image = FieldRow(FEditPanel, rows, tr("Frontbild"), nullptr, 0, 34);
  AddButton(image, tr("Bild laden…"), 126, [this] { LoadTypeImageClick(); });
  AddButton(image, tr("Bild entfernen"), 126, [this] { RemoveTypeImageClick(); });
  image->addSpacing(12);
  FChkEars = new QCheckBox(tr("Bild enthält die Montagewinkel"), image->parentWidget());
  FChkEars->setObjectName("TypeEars");
  FChkEars->setFixedWidth(260);
  image->addWidget(FChkEars);
  image->addStretch();

  // Placed directly in the panel rather than in a strip, so ShowType enables and disables it by
  // itself. The fixed height with word wrap keeps the preview from moving when the text grows to a
  // second line.
  FImgInfo = new QLabel(FEditPanel);
  FImgInfo->setObjectName("TypeImageInfo");
  FImgInfo->setFixedHeight(40);
  FImgInfo->setWordWrap(true);
  FImgInfo->setContentsMargins(4, 0, 0, 0);
  rows->addWidget(FImgInfo);
  rows->addSpacing(4);

  FPreview = new TPaintBox(FEditPanel);
  FPreview->setObjectName("TypePreview");
  // The lambda holds this form, which owns the paint box through the panel. ShowType and
  // TypeFieldChanged call update() to have it run again.
  FPreview->OnPaint = [this](QPainter& canvas) { PreviewPaint(canvas); };
  rows->addWidget(FPreview, 1);

  // These signals also fire when ShowType sets values from code, not only on typing;
  // TypeFieldChanged tells the two apart by FLoading.
  for (QLineEdit* edit : {FEdName, FEdMaker, FEdNotes})
    connect(edit, &QLineEdit::textChanged, this, [this] { TypeFieldChanged(); });
  for (QComboBox* combo : {FCbKind, FCbWidth})
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { TypeFieldChanged(); });
  for (QSpinBox* spin : {FSpHE, FSpPorts}) connect(spin, &QSpinBox::valueChanged, this, [this] { TypeFieldChanged(); });
  connect(FChkEars, &QCheckBox::toggled, this, [this] { TypeFieldChanged(); });
  return FEditPanel;
}
