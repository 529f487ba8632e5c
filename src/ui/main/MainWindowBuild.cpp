// Building the main window: menus, tool bars, areas, logo, keys and theme colours.
#include "AboutDialog.h"
#include "AboutInfo.h"
#include "AppTheme.h"
#include "ButtonBar.h"
#include "CompletingDelegate.h"
#include "EditorWidgets.h"
#include "PaintBox.h"
#include "PickListDelegate.h"
#include "SearchPanel.h"
#include "WindowPlacement.h"
#include "uDialogs.h"
#include "uMain.h"
#include "uSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// HexRgb leaves out the alpha byte: 0xFF1F3B5C becomes "#1f3b5c".
QString ArgbCss(std::uint32_t argb) { return QColor::fromRgba(argb).name(QColor::HexRgb); }

// Room for the tree and for the editor rows beside it; the tool bars move what does not fit into
// their "»" menus.
constexpr int MinimumWindowWidth = 900;

// The row of buttons above the port table or the plan: 36 pixels high, buttons 4 from its edges.
QHBoxLayout* ToolRowLayout(QWidget* row) {
  row->setFixedHeight(36);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(0);
  return layout;
}
}  // namespace

// Builds the window from top to bottom: menu, two tool bars, tree and right side in a splitter,
// status line, logo. The steps lean on each other, so their order matters: the bars take the
// central widget as parent, and the logo is placed by the widths of the bars' buttons.
void TMainForm::BuildUI() {
  setWindowTitle("Rackora");
  // Without a primary screen Qt returns null; the window then starts at its full design size of
  // 1440 by 880.
  const QScreen* screen = QGuiApplication::primaryScreen();
  setGeometry(screen ? StartGeometry({1440, 880}, screen->availableGeometry()) : QRect(0, 0, 1440, 880));
  BuildMenu();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Must come before BuildToolBars, which asks centralWidget() for the parent of both bars.
  setCentralWidget(central);
  BuildToolBars();
  column->addWidget(FToolBar);
  column->addWidget(FToolBar2);

  auto* splitter = new QSplitter(Qt::Horizontal, central);
  splitter->setObjectName("MainSplitter");
  FSplitter = splitter;
  splitter->setHandleWidth(6);
  splitter->setChildrenCollapsible(false);
  auto* treeHolder = new QWidget(splitter);
  auto* treeLayout = new QVBoxLayout(treeHolder);
  treeLayout->setContentsMargins(6, 6, 0, 6);
  FSearchPanel = new TSearchPanel(treeHolder);
  FSearchPanel->OnQuery = [this] { RunSearch(); };
  FSearchPanel->OnGo = [this](int hit, bool onPlan) { GoToHit(hit, onPlan); };
  FSearchPanel->OnEscape = [this] { SearchEscape(); };
  // The stretch factors 1 here and 2 for the tree give the tree about twice the search panel's
  // share of the spare height.
  treeLayout->addWidget(FSearchPanel, 1);
  FTree = new QTreeWidget(treeHolder);
  FTree->setObjectName("Tree");
  FTree->setHeaderHidden(true);
  FTree->setMinimumWidth(200);
  // Every row is one line of the same font size; the view then lays out tens of thousands of rows
  // without asking each for its height.
  FTree->setUniformRowHeights(true);
  treeLayout->addWidget(FTree, 2);
  // The signal follows the current row however it changes: by mouse, by arrow keys, or when code
  // sets the current item.
  connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { TreeSelectionChanged(); });

  FRight = new QWidget(splitter);
  BuildRightSide(FRight);
  splitter->addWidget(treeHolder);
  splitter->addWidget(FRight);
  // Width gained by enlarging the window goes to the right side; the tree keeps its own.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  // The design width shared out: 346 for the tree, 6 for the handle, and 1440 - 346 - 6 = 1088 for
  // the right side.
  splitter->setSizes({346, 1440 - 346 - 6});
  column->addWidget(splitter, 1);

  auto* statusBar = new QWidget(central);
  statusBar->setFixedHeight(26);
  auto* statusLayout = new QHBoxLayout(statusBar);
  statusLayout->setContentsMargins(8, 0, 0, 0);
  FStatus = new TElidedLabel(statusBar);
  FStatus->setObjectName("Status");
  statusLayout->addWidget(FStatus);
  column->addWidget(statusBar);

  // Needs both tool bars with their buttons already added, because PlaceLogo compares the logo's
  // position with the buttons' right end.
  BuildLogo();
  central->setMinimumWidth(MinimumWindowWidth);
  RestoreWindowPlacement();
}

// The keys in the captions are plain text and register no shortcut. FormKeyDown handles them, so
// changing a key means changing both places, and the tool tips in UpdateUndoActions for undo and
// redo.
void TMainForm::BuildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(tr("&Datei"));
  file->addAction(tr("&Speichern    (Strg+S)"), this, [this] { SaveChanges(); });
  file->addSeparator();
  file->addAction(tr("&Datenordner wählen…"), this, [this] { ChooseDataFolder(); });
  file->addAction(tr("Datenordner ö&ffnen"), this, [this] { OpenDataFolder(); });
  file->addSeparator();
  file->addAction(tr("Standort &importieren…"), this, [this] { ImportSite(); });
  file->addAction(tr("Standort &exportieren…"), this, [this] { ExportSite(); });
  file->addSeparator();
  file->addAction(tr("Port&liste exportieren…"), this, [this] { ExportPortList(); });
  file->addAction(tr("Portliste i&mportieren…"), this, [this] { ImportPortList(); });
  file->addSeparator();
  file->addAction(tr("Druck&vorschau"), this, [this] { PreviewSelection(); });
  file->addAction(tr("&Drucken (A4 quer)…    (Strg+P)"), this, [this] { PrintSelection(); });
  file->addAction(tr("E&tiketten drucken…"), this, [this] { PrintLabels(); });
  file->addSeparator();
  file->addAction(tr("&Beenden"), this, [this] { close(); });

  QMenu* edit = bar->addMenu(tr("&Bearbeiten"));
  // Created without a caption: UpdateUndoActions writes the text, with the name of the step, and
  // enables or disables the entry together with its tool bar button.
  FMiUndo = edit->addAction(QString(), this, [this] { UndoStep(); });
  FMiUndo->setObjectName("Undo");
  FMiRedo = edit->addAction(QString(), this, [this] { RedoStep(); });
  FMiRedo->setObjectName("Redo");

  QMenu* settings = bar->addMenu(tr("&Einstellungen"));
  settings->addAction(tr("&Gerätetypen…"), this, [this] { TypesClick(); });
  settings->addSeparator();
  QMenu* look = settings->addMenu(tr("&Darstellung"));
  // An action group is exclusive by default, so checking one theme clears the mark of the others.
  auto* group = new QActionGroup(this);
  // The number is the theme's index, not its place in the menu: the light theme is 0 but stands
  // last. SetTheme, FMiSkin and the title colours in ApplyThemeColours all use this index.
  const std::pair<int, QString> themeItems[] = {{1, tr("Dunkel – &grüne Akzente")},
                                                {2, tr("Dunkel – &blaue Akzente")},
                                                {3, tr("Dunkel – &orange Akzente")},
                                                {0, tr("&Hell")}};
  for (const auto& [index, caption] : themeItems) {
    // The init capture "index = index" makes a plain copy, because C++17 does not let a lambda
    // capture a structured binding by its name alone.
    QAction* item = look->addAction(caption, this, [this, index = index] { SetTheme(index); });
    item->setCheckable(true);
    item->setData(index);
    item->setObjectName(QStringLiteral("Theme%1").arg(index));
    group->addAction(item);
    FMiSkin[index] = item;
  }
  // CurrentTheme() is used as an array index here, so it must already be one of the four theme
  // numbers, 0 to 3.
  FMiSkin[CurrentTheme()]->setChecked(true);
  QMenu* language = settings->addMenu(tr("&Sprache"));
  auto* languages = new QActionGroup(this);
  // The two language names do not go through tr(): they read the same in whatever language the
  // window is shown, so users can find their own.
  const std::pair<TLanguage, QString> languageItems[] = {{TLanguage::System, tr("&System")},
                                                         {TLanguage::German, QStringLiteral("&Deutsch")},
                                                         {TLanguage::English, QStringLiteral("&English")}};
  const TLanguage chosen = ChosenLanguage();
  for (const auto& [choice, caption] : languageItems) {
    QAction* item = language->addAction(caption, this, [this, choice = choice] { ChooseLanguage(choice); });
    item->setCheckable(true);
    item->setChecked(choice == chosen);
    item->setObjectName(QStringLiteral("Language") + LanguageKey(choice));
    languages->addAction(item);
  }
  settings->addSeparator();
  settings->addAction(tr("Einstellungsdatei (&INI) öffnen…"), this, [this] { OpenSettingsFile(); });

  QMenu* help = bar->addMenu(tr("&Hilfe"));
  help->addAction(tr("&Info…    (F1)"), this, [this] { ShowAbout(); });
}

// Adds a button to the bar that FCurBar points to, so the caller must set FCurBar first. The gap
// comes on top of the usual 4 pixels: 16 gives 20, which separates groups, and -4 gives none. An
// empty command leaves the button unconnected; the returned pointer lets callers add a tool tip or
// keep the button.
QPushButton* TMainForm::AddBarButton(const QString& caption, int width, int gap, std::function<void()> command) {
  auto* button = new QPushButton(caption, FCurBar);
  button->setFixedSize(width, 32);
  FCurBar->AddButton(button, 4 + gap);
  if (command) connect(button, &QPushButton::clicked, this, [command] { command(); });
  return button;
}

namespace {
// The width of a button of the rows below the tool bars: rounded halves to even, as the widths of
// those rows are fixed that way.
int RowButtonWidth(int baseWidth) { return static_cast<int>(std::nearbyint(baseWidth * 1.15)); }
}  // namespace

// The counterpart of AddBarButton for a plain layout row, which has no menu for buttons that do
// not fit. The width passed in is a base that RowButtonWidth enlarges by 15 percent: 80 becomes
// 92.
QPushButton* TMainForm::AddRowButton(QHBoxLayout* row, const QString& caption, int baseWidth,
                                     std::function<void()> command) {
  const int width = RowButtonWidth(baseWidth);
  // The row widget is the parent from the start, so the layout must already be installed on it, as
  // ToolRowLayout does.
  auto* button = new QPushButton(caption, row->parentWidget());
  // 28 is what ToolRowLayout leaves of its 36 pixels after the margins of 4 above and below. The
  // two have to change together.
  button->setFixedSize(width, 28);
  row->addWidget(button);
  row->addSpacing(4);
  if (command) connect(button, &QPushButton::clicked, this, [command] { command(); });
  return button;
}

// Fills the two bars one after the other. FCurBar names the bar being filled, so each block sets
// it before its first AddBarButton, and the order of the calls is the order on screen.
void TMainForm::BuildToolBars() {
  FToolBar = new TButtonBar(centralWidget(), 42);
  FToolBar->setObjectName("ToolBar");
  FCurBar = FToolBar;
  AddBarButton(tr("Speichern"), 96, 0, [this] { SaveChanges(); });
  FBtnUndo = AddBarButton(QStringLiteral("↶"), 36, 8, [this] { UndoStep(); });
  FBtnUndo->setObjectName("UndoButton");
  // The caption is only an arrow, which tells a screen reader nothing; the accessible name gives
  // it words.
  FBtnUndo->setAccessibleName(tr("Rückgängig"));
  FBtnRedo = AddBarButton(QStringLiteral("↷"), 36, 0, [this] { RedoStep(); });
  FBtnRedo->setObjectName("RedoButton");
  FBtnRedo->setAccessibleName(tr("Wiederholen"));
  AddBarButton(tr("Datenordner…"), 124, 16, [this] { ChooseDataFolder(); });
  AddBarButton(tr("Ordner öffnen"), 124, 0, [this] { OpenDataFolder(); });
  AddBarButton(tr("Standort importieren…"), 180, 16, [this] {
    ImportSite();
  })->setToolTip(tr("Eine Standort-Datei (*.kbsite) in den Datenordner übernehmen"));
  AddBarButton(tr("Standort exportieren…"), 180, 0, [this] {
    ExportSite();
  })->setToolTip(tr("Den ausgewählten Standort als einzelne Datei inkl. Grundrisse weitergeben"));
  AddBarButton(tr("Gerätetypen…"), 128, 16, [this] {
    TypesClick();
  })->setToolTip(tr("Typen für Patchpanels, Switches usw. definieren – mit Frontbild"));
  AddBarButton(tr("Druckvorschau"), 128, 16, [this] { PreviewSelection(); });
  AddBarButton(tr("Drucken (A4 quer)…"), 164, 0, [this] {
    PrintSelection();
  })->setToolTip(tr("Druckt die Auswahl: Panel, Schrank, Etage (mit Grundriss) oder alles darunter"));

  FToolBar2 = new TButtonBar(centralWidget(), 42);
  FToolBar2->setObjectName("ToolBar2");
  FCurBar = FToolBar2;
  // Kept out of FBtnAdd, so UpdateAddButtons does not touch it: a site can be added whatever is
  // selected, even when nothing is.
  AddBarButton(tr("+ Standort"), 104, 0, [this] { AddElement(ntSite); });
  const std::pair<TNodeType, std::pair<QString, int>> adds[] = {{ntBuilding, {tr("+ Gebäude"), 104}},
                                                                {ntFloor, {tr("+ Etage"), 84}},
                                                                {ntRoom, {tr("+ Raum"), 84}},
                                                                {ntRack, {tr("+ Schrank"), 100}},
                                                                {ntPanel, {tr("+ Patchpanel"), 120}}};
  // The slot comes from the kind, not from the place in the list. This relies on the kinds from
  // ntBuilding to ntPanel following each other without gaps, as the loop in UpdateAddButtons does
  // too.
  for (const auto& [kind, button] : adds)
    FBtnAdd[kind - ntBuilding] =
        AddBarButton(button.first, button.second, 0, [this, kind = kind] { AddElement(kind); });
  // A braced list is evaluated from left to right, so the buttons enter the bar in the order
  // written. Slots 1 and 2 are the arrows that get their accessible names below.
  FBtnElement = {AddBarButton(tr("Duplizieren"), 108, 16, [this] { DuplicateElement(); }),
                 AddBarButton("▲", 36, 0, [this] { MoveElementUp(); }),
                 AddBarButton("▼", 36, 0, [this] { MoveElementDown(); }),
                 AddBarButton(tr("Löschen"), 86, 0, [this] { DeleteElement(); })};
  FBtnElement[1]->setAccessibleName(tr("Nach oben"));
  FBtnElement[2]->setAccessibleName(tr("Nach unten"));
  // The pointer is valid only while a bar is being filled. BuildPanelArea sets it again for the
  // port tools.
  FCurBar = nullptr;
}

// Stacks the title bar over a vertical splitter: the scrolling editor rows on top, and below them
// the views, namely info text, rack, panel area and plan area. Apart from the info text the views
// start hidden.
void TMainForm::BuildRightSide(QWidget* right) {
  auto* layout = new QVBoxLayout(right);
  layout->setContentsMargins(4, 6, 8, 6);
  layout->setSpacing(0);

  FTitleBar = new QFrame(right);
  FTitleBar->setObjectName("TitleBar");
  FTitleBar->setFixedHeight(34);
  auto* titleLayout = new QHBoxLayout(FTitleBar);
  titleLayout->setContentsMargins(10, 0, 0, 0);
  FEditorTitle = new TElidedLabel(FTitleBar);
  FEditorTitle->setObjectName("EditorTitle");
  QFont titleFont = FEditorTitle->font();
  titleFont.setPixelSize(15);
  titleFont.setBold(true);
  FEditorTitle->setFont(titleFont);
  // White in every theme, as ApplyThemeColours puts one of four dark or strong colours behind it,
  // also in the light theme.
  FEditorTitle->setStyleSheet("color: #FFFFFF; background: transparent;");
  titleLayout->addWidget(FEditorTitle);
  layout->addWidget(FTitleBar);

  // Editor rows above, the element's views below, and a handle between them with which the user
  // gives the views more room; the rows then scroll. The window never grows.
  layout->addSpacing(8);
  FViewSplitter = new QSplitter(Qt::Vertical, right);
  FViewSplitter->setObjectName("ViewSplitter");
  FViewSplitter->setHandleWidth(6);
  FViewSplitter->setChildrenCollapsible(false);
  FScroll = new QScrollArea(FViewSplitter);
  FScroll->setObjectName("EditorScroll");
  FScroll->setFrameShape(QFrame::NoFrame);
  FScroll->setWidgetResizable(true);
  FScroll->setFocusPolicy(Qt::NoFocus);  // a Tab stop that shows nothing; its controls take the focus
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  // Its layout is installed before that call, as QScrollArea requires for the widget to show
  // properly.
  FEditor = new QWidget;
  FEditor->setObjectName("Editor");
  auto* editorLayout = new QVBoxLayout(FEditor);
  editorLayout->setContentsMargins(0, 0, 0, 0);
  editorLayout->setSpacing(0);
  // No element is shown yet, so there are no rows. The fixed height also keeps the resizable
  // scroll area from stretching the empty editor over its whole viewport.
  FEditor->setFixedHeight(0);
  FScroll->setWidget(FEditor);

  FContent = new QWidget(FViewSplitter);
  FContent->setObjectName("Views");
  auto* content = new QVBoxLayout(FContent);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);
  FViewSplitter->addWidget(FScroll);
  FViewSplitter->addWidget(FContent);
  FViewSplitter->setStretchFactor(0, 0);
  FViewSplitter->setStretchFactor(1, 1);
  // Qt sends this when the handle is dragged, not when code calls setSizes, so FEditorLimit holds
  // what the user chose. The handle's distance from the top equals the height of the editor pane
  // above it.
  connect(FViewSplitter, &QSplitter::splitterMoved, this, [this](int editorHeight) { FEditorLimit = editorHeight; });
  layout->addWidget(FViewSplitter, 1);

  FInfo = new QLabel(FContent);
  FInfo->setObjectName("Info");
  FInfo->setFixedHeight(220);
  FInfo->setWordWrap(true);
  FInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FInfo->setContentsMargins(8, 0, 0, 0);
  // Plain text keeps characters such as < and & in the shown text from being read as markup.
  FInfo->setTextFormat(Qt::PlainText);
  content->addWidget(FInfo, 0, Qt::AlignTop);

  FRackBox = new TPaintBox(FContent);
  FRackBox->setObjectName("RackBox");
  FRackBox->setMinimumHeight(RackBoxMinimumHeight);
  FRackBox->setCursor(Qt::PointingHandCursor);
  FRackBox->OnPaint = [this](QPainter& canvas) { RackBoxPaint(canvas); };
  // Both kinds of click end in one handler that differs only by the flag. Qt sends a normal press
  // before the double click, so the first click on a free unit shows the hint and the second adds
  // the panel.
  FRackBox->OnMouseDown = [this](QMouseEvent* e) { RackBoxMouseDown(e->position(), false); };
  FRackBox->OnDoubleClick = [this](QMouseEvent* e) { RackBoxMouseDown(e->position(), true); };
  content->addWidget(FRackBox, 1);

  BuildPanelArea(FContent);
  BuildPlanArea(FContent);
  // Shown one at a time by the element that needs it; together they would hold the window taller.
  FRackBox->hide();
  FPanelArea->hide();
  FPlanArea->hide();
}

// The view of a device: its front on top, the port tools below it and the port table in the rest
// of the height. Expects the content widget to carry its vertical layout already.
void TMainForm::BuildPanelArea(QWidget* content) {
  FPanelArea = new QWidget(content);
  FPanelArea->setObjectName("PanelArea");
  auto* layout = new QVBoxLayout(FPanelArea);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FFrontBox = new TPaintBox(FPanelArea);
  FFrontBox->setObjectName("FrontBox");
  FFrontBox->OnPaint = [this](QPainter& canvas) { FrontBoxPaint(canvas); };
  // At the top even when the port tools and the table are hidden (devices without ports).
  layout->addWidget(FFrontBox, 0, Qt::AlignTop);

  // Without tracking Qt reports mouse moves only while a button is held down, and hovering over
  // the front would go unnoticed.
  FFrontBox->setMouseTracking(true);
  FFrontBox->OnMouseMove = [this](QMouseEvent* e) { FrontBoxHover(e->position()); };

  // A bar: in a narrow window the buttons that do not fit go into its "»" menu.
  FPortTools = new TButtonBar(FPanelArea, 36);
  FPortTools->setObjectName("PortTools");
  FCurBar = FPortTools;
  // Gives these buttons the widened sizes of the plan's tool row although they sit in a button
  // bar.
  const auto add = [this](const QString& caption, int baseWidth, int gap, std::function<void()> command) {
    return AddBarButton(caption, RowButtonWidth(baseWidth), gap, std::move(command));
  };
  // The gap of -4 cancels the 4 pixels that AddBarButton puts before a button, so the first one
  // starts flush with the left edge.
  add(tr("Automatisch beschriften…"), 170, -4, [this] { AutoLabelPorts(); });
  add(tr("Kabel/Farbe der Zeile auf alle Ports"), 250, 0, [this] { ApplyCableToAllPorts(); });
  add(tr("Port leeren"), 110, 0, [this] { ClearPort(); });
  add(tr("Im Grundriss zeigen"), 150, 16, [this] { ShowPortInPlan(); });
  add(tr("&Verbinden…"), 96, 16, [this] {
    ConnectPorts();
  })->setToolTip(tr("Die gewählten Ports mit Ports eines anderen Geräts verbinden (Patchkabel oder Trunk)"));
  add(tr("Ver&lauf"), 70, 0, [this] {
    ShowTrace();
  })->setToolTip(tr("Den ganzen Weg des Ports von der Dose bis zum Switch zeigen"));
  add(tr("Verbindung l&ösen"), 126, 0, [this] { DisconnectPorts(); });
  add(tr("&Felder setzen…"), 110, 16, [this] {
    SetPortFields();
  })->setToolTip(tr("Kabel, Farbe, VLAN, Bemerkung oder Ziel / Dose für alle gewählten Ports setzen"));
  FCurBar = nullptr;
  layout->addWidget(FPortTools);

  BuildPortGrid();
  layout->addWidget(FGrid, 1);
  // layout() returns the base class, which has no addWidget with a stretch factor. The cast holds
  // because BuildRightSide gave the views a QVBoxLayout.
  static_cast<QVBoxLayout*>(content->layout())->addWidget(FPanelArea, 1);
}

void TMainForm::BuildPortGrid() {
  FGrid = new QTableWidget(0, 9, FPanelArea);
  FGrid->setObjectName("PortGrid");
  FGrid->setAccessibleName(tr("Ports"));
  // The position in this list is the column number used elsewhere: below, 3 is the far end, 4 the
  // cable and 5 the colour. Moving or inserting a column means adjusting those numbers, the count
  // of 9 in the constructor and the loop's limit.
  const std::pair<QString, int> columns[] = {
      {tr("Nr."), 46},       {tr("Bezeichnung"), 140}, {tr("Ziel / Dose"), 210}, {tr("Gegenstelle (Switch/Port)"), 190},
      {tr("Kabel"), 90},     {tr("Farbe"), 90},        {tr("VLAN"), 60},         {tr("Bemerkung"), 220},
      {tr("Grundriss"), 130}};
  for (int c = 0; c < 9; ++c) {
    FGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[c].first));
    FGrid->setColumnWidth(c, columns[c].second);
  }
  FGrid->setAlternatingRowColors(true);
  FGrid->setShowGrid(true);
  FGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Many cells at once: Shift and Ctrl with the mouse, Shift+arrows, Ctrl+A.
  FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { PortGridContextMenu(at); });
  FGrid->setTabKeyNavigation(true);
  FGrid->verticalHeader()->hide();
  FGrid->horizontalHeader()->setSectionsMovable(false);
  FGrid->horizontalHeader()->setSectionsClickable(false);
  // Editing starts with a double click, the edit key, simply typing, or a click on a cell that is
  // already selected.
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // The lists offer the values as shown; what is picked or typed is stored by its German key.
  QStringList cables, colours;
  for (const QString& c : CableTypes) cables << ListValueText(c);
  for (const QString& c : PortColorNames) colours << ListValueText(c);
  // A view does not take ownership of its delegates; the grid is passed as their parent so that
  // they are deleted with it.
  FGrid->setItemDelegateForColumn(4, new TPickListDelegate(cables, FGrid));
  FGrid->setItemDelegateForColumn(5, new TPickListDelegate(colours, FGrid));
  // "Gegenstelle" offers the site's ports: choosing one connects the two.
  FGrid->setItemDelegateForColumn(
      3, new TCompletingDelegate([this](const QModelIndex& index) { return PatchOffers(index.row()); }, FGrid));
  FGrid->setMinimumHeight(PortGridHeight(PortGridMinimumRows));
  // Qt sends itemChanged for changes made by code as well as for those typed by the user, so
  // filling the table also leads here unless its signals are blocked. Mind the order: the handler
  // takes the column first, then the row.
  connect(FGrid, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { PortGridEditingDone(item->column(), item->row()); });
  // Qt passes row before column, the handler wants them the other way round. When the table loses
  // its current cell both arrive as -1.
  connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int row, int col) { PortGridSelectCell(col, row); });
}

// The view with the floor plan: a row of tools, the hint line, and a splitter with the drawing on
// the left and the searchable list of outlets on the right.
void TMainForm::BuildPlanArea(QWidget* content) {
  FPlanArea = new QWidget(content);
  FPlanArea->setObjectName("PlanArea");
  FPlanArea->setMinimumHeight(PlanAreaMinimumHeight);
  auto* area = new QVBoxLayout(FPlanArea);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(0);

  auto* toolRow = new QWidget(FPlanArea);
  QHBoxLayout* tools = ToolRowLayout(toolRow);
  AddRowButton(tools, tr("Grundriss laden…"), 130, [this] { LoadPlan(); });
  AddRowButton(tools, tr("Grundriss entfernen"), 140, [this] { RemovePlan(); });
  AddRowButton(tools, tr("Einpassen"), 80, [this] { FitPlanClick(); });
  // Added to the 4 pixels that AddRowButton leaves behind each button, so the groups stand 20
  // apart.
  tools->addSpacing(16);
  AddRowButton(tools, tr("Platzierung entfernen"), 150, [this] { RemovePlacement(); });
  AddRowButton(tools, tr("Verlauf"), 70, [this] {
    ShowTraceOfOutlet();
  })->setToolTip(tr("Den ganzen Weg der gewählten Dose bis zum Switch zeigen"));
  // Takes up the rest of the width, which keeps the buttons together at the left.
  tools->addStretch();
  area->addWidget(toolRow);
  // A line of its own across the area: on a small screen the hint wraps instead of being cut off.
  FPlanHint = new QLabel(FPlanArea);
  FPlanHint->setObjectName("PlanHint");
  FPlanHint->setWordWrap(true);
  FPlanHint->setContentsMargins(4, 0, 0, 4);
  area->addWidget(FPlanHint);

  auto* splitter = new QSplitter(Qt::Horizontal, FPlanArea);
  splitter->setHandleWidth(6);
  splitter->setChildrenCollapsible(false);
  FPlanBack = new QWidget(splitter);
  FPlanBack->setObjectName("PlanBack");
  // Lets the widget paint the background from the style sheet that ApplyThemeColours gives it.
  FPlanBack->setAttribute(Qt::WA_StyledBackground, true);
  auto* back = new QVBoxLayout(FPlanBack);
  back->setContentsMargins(0, 0, 0, 0);
  FPlanBox = new TPaintBox(FPlanBack);
  FPlanBox->setObjectName("PlanBox");
  back->addWidget(FPlanBox);

  auto* columnHolder = new QWidget(splitter);
  columnHolder->setMinimumWidth(150);
  auto* column = new QVBoxLayout(columnHolder);
  column->setContentsMargins(4, 0, 0, 0);
  column->setSpacing(0);
  auto* caption = new QLabel(tr("Dosen der Patchpanels in diesem Gebäude:"), columnHolder);
  caption->setFixedHeight(22);
  column->addWidget(caption);
  FChkUnplaced = new QCheckBox(tr("Nur nicht platzierte Dosen anzeigen"), columnHolder);
  FChkUnplaced->setObjectName("OnlyUnplaced");
  FChkUnplaced->setFixedHeight(24);
  column->addWidget(FChkUnplaced);
  column->addSpacing(2);
  FSearch = new QLineEdit(columnHolder);
  FSearch->setObjectName("OutletSearch");
  FSearch->setPlaceholderText(tr("Suchen (Panel, Bezeichnung, Ziel) …"));
  FSearch->setAccessibleName(tr("Suchen"));
  column->addWidget(FSearch);
  column->addSpacing(4);
  FPortList = new QListWidget(columnHolder);
  FPortList->setObjectName("OutletList");
  column->addWidget(FPortList, 1);

  splitter->addWidget(FPlanBack);
  splitter->addWidget(columnHolder);
  // Extra width goes to the plan; the outlet list keeps its width until the user drags the handle.
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 0);
  splitter->setSizes({800, 334});
  area->addWidget(splitter, 1);
  static_cast<QVBoxLayout*>(content->layout())->addWidget(FPlanArea, 1);
  // Comes last, when the plan box, check box, search field and list all exist.
  ConnectPlanArea();
}

void TMainForm::BuildLogo() {
  // Without this call the linker may drop the code that registers the resources, and the picture
  // below would not be found.
  Q_INIT_RESOURCE(rackora);  // the resources live in a static library
  const QPixmap picture(":/MAKERLOGO");
  // Without a picture no label is made; PlaceLogo therefore checks FLogo before using it.
  if (picture.isNull()) return;
  FLogo = new QLabel(this);
  FLogo->setObjectName("Logo");
  // Scales the width to the fixed height of 84 so that the proportions stay: a picture of 500 by
  // 250 becomes 168 wide.
  const int width = static_cast<int>(picture.width() * 84.0 / std::max(picture.height(), 1));
  FLogo->setFixedSize(width, 84);
  FLogo->setPixmap(picture);
  FLogo->setScaledContents(true);
  FLogo->setCursor(Qt::PointingHandCursor);
  FLogo->setToolTip(DefaultMakerValue("Name") + "\n" + DefaultMakerValue("Web"));
  FLogo->installEventFilter(this);
  PlaceLogo();
}

void TMainForm::PlaceLogo() {
  if (!FLogo) return;
  // The logo sits over the right end of the tool bars and gives way when a button needs that room.
  // The bars start at the window's left edge and know the width of their buttons.
  const int buttonsRight = std::max(FToolBar->ButtonsWidth(), FToolBar2->ButtonsWidth());
  // The logo keeps 10 pixels to the right edge and needs 8 free pixels after the last button. In a
  // window 1440 wide a logo of 168 starts at 1262 and shows as long as the buttons end at 1254 or
  // before.
  const int left = width() - FLogo->width() - 10;
  FLogo->move(left, 1);
  FLogo->setVisible(left >= buttonsRight + 8);
  // The logo is a child of the window like the central widget, and would otherwise lie beneath it
  // if that were higher in the stack.
  FLogo->raise();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceLogo();
}

// Returning true swallows the event, so its target does not see it. Focus and resize events are
// only observed here and go on to their widgets.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // The window sees every event of the application (see the constructor).
  // The tree's context menu: by mouse it comes to the viewport, by keyboard to the tree.
  if (event->type() == QEvent::ContextMenu && (watched == FTree || watched == FTree->viewport())) {
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    // The two possible senders have different origins. mapFrom turns the tree's coordinates into
    // those of the viewport and leaves a position that already belongs to the viewport unchanged.
    TreeContextMenu(FTree->viewport()->mapFrom(static_cast<QWidget*>(watched), menu->pos()),
                    menu->reason() == QContextMenuEvent::Keyboard);
    return true;
  }
  // Typing into a field is one step until the focus leaves it.
  if (event->type() == QEvent::FocusOut && FHistory) FHistory->SealTyping();
  if (event->type() == QEvent::Resize) {
    if (watched == FViewSplitter) FitEditorPane();  // a new height shares the room anew
    if (watched == FPanelArea) FitFrontBox();       // the front's height follows the area's
  }
  if (watched == FLogo && event->type() == QEvent::MouseButtonPress) {
    FDialogs.OpenWithDesktop(WebTarget(DefaultMakerValue("Web")));
    return true;
  }
  // The window's own keys come first, then those of the tree, the port table and the plan. A
  // handler that returns false passes the key on, in the end to the widget itself.
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // Since events of other windows pass through here too, this test keeps a key pressed in a
    // dialog from saving or undoing in the main window.
    if (widget && widget->window() == this && FormKeyDown(key->key(), key->text(), key->modifiers())) return true;
    // The tree's keys count only without modifiers. The port table receives the modifiers and
    // decides for itself.
    if (watched == FTree && key->modifiers() == Qt::NoModifier && TreeKeyDown(key->key())) return true;
    if (watched == FGrid && PortGridKeyDown(key->key(), key->modifiers())) return true;
    if (watched == FPlanBox && PlanKeyDown(key->key())) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Handles the keys that work anywhere in the window and returns true when it used one. A letter is
// accepted by its key code or by the text it produces; either is enough.
bool TMainForm::FormKeyDown(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  // True only if the text is exactly this one letter, in upper or lower case; an empty text does
  // not match.
  const auto typed = [&](char c) { return text.compare(QString(QChar(c)), Qt::CaseInsensitive) == 0; };
  // The keypad flag is ignored, but F1 together with Shift, Ctrl or Alt is left to others.
  if (key == Qt::Key_F1 && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
    ShowAbout();
    return true;
  }
  if (ctrl && (key == Qt::Key_S || typed('s'))) {
    SaveChanges();
    return true;
  }
  // Before any field's own undo: the window's steps are the ones the user sees in the menu.
  if (ctrl && (key == Qt::Key_Z || typed('z'))) {
    if (modifiers.testFlag(Qt::ShiftModifier))
      RedoStep();
    else
      UndoStep();
    // The key counts as used even when the history has nothing to undo or redo. Otherwise it would
    // reach the focused field, whose own undo would change the text outside the history.
    return true;
  }
  if (ctrl && (key == Qt::Key_Y || typed('y'))) {
    RedoStep();
    return true;
  }
  if (ctrl && (key == Qt::Key_P || typed('p'))) {
    PrintSelection();
    return true;
  }
  if (ctrl && (key == Qt::Key_F || typed('f'))) {
    FocusSearch();
    return true;
  }
  if (key == Qt::Key_F3 && !ctrl) {
    // Shift turns the direction: -1 goes back one hit, 1 goes forward.
    StepHit(modifiers.testFlag(Qt::ShiftModifier) ? -1 : 1);
    return true;
  }
  return false;
}

// Matches the buttons to FCurrent, so it has to run after the selection changes. With nothing
// selected, duplicate, move and delete are disabled, while CanAdd decides about each kind to add.
void TMainForm::UpdateAddButtons() {
  for (int kind = ntBuilding; kind <= ntPanel; ++kind)
    FBtnAdd[kind - ntBuilding]->setEnabled(CanAdd(static_cast<TNodeType>(kind), FCurrent));
  for (QPushButton* button : FBtnElement) button->setEnabled(FCurrent != nullptr);
}

// An index outside the range is pulled to its nearest end: 7 becomes 3 and -2 becomes 0. The theme
// itself is applied only if it differs, but the window's own colours and the setting are written
// each time.
void TMainForm::SetTheme(int index) {
  index = std::clamp(index, 0, 3);
  if (index != CurrentTheme()) ApplyTheme(index);
  ApplyThemeColours();
  SaveThemeSetting();
}

// Sets the colours that this window chooses itself. It needs the menu, the title bar and the plan
// area, so BuildUI must have run.
void TMainForm::ApplyThemeColours() {
  // Indexed by theme number in the order 0 to 3: light, green, blue, orange. A further theme needs
  // an entry here and a wider range in SetTheme and the loop below.
  static constexpr std::uint32_t titleColours[] = {0xFF1F3B5C, 0xFF1F6F33, 0xFF1F4E79, 0xFFA8530A};
  // The selector by object name limits the style to the bar itself; a bare rule would pass its
  // background and border on to the title label inside.
  FTitleBar->setStyleSheet(QStringLiteral("#TitleBar { background: %1; border: none; border-radius: 3px; }")
                               .arg(ArgbCss(titleColours[CurrentTheme()])));
  FPlanBack->setStyleSheet(
      QStringLiteral("#PlanBack { background: %1; }").arg(ArgbCss(IsDarkTheme() ? 0xFF2A2D31 : 0xFFB8BEC6)));
  // Brings the menu's marks in line with the theme in use, also when it was not chosen through the
  // menu.
  for (int i = 0; i < 4; ++i) FMiSkin[i]->setChecked(i == CurrentTheme());
  PlaceLogo();
  update();
}

// The summary is put together at each call, so the dialog shows the counts as they are when it
// opens.
void TMainForm::ShowAbout() { ShowAboutDialog(FDialogs, this, SettingsFileName(), SummaryText()); }

// Two lines for the about dialog: the data folder and its contents. The root's direct children
// count as sites, and the types come from the type library rather than from the document.
QString TMainForm::SummaryText() const {
  int panels = 0;
  // The comparison adds 1 for a node of the panel kind and 0 for any other.
  ForEachNode<const TDocNode>(*FWs->Root(), [&](const TDocNode& n) { panels += n.NodeType() == ntPanel; });
  // The folder in full, also when long: the memo scrolls, and the copied text must name it exactly.
  // Lines as those of the system information above them.
  return InfoLine(tr("Datenordner"), FWs->Folder()) + "\r\n" +
         InfoLine(tr("Inhalt"), tr("%1 Standort(e), %2 Patchpanels/Geräte, %3 Gerätetyp(en)")
                                    .arg(QString::number(FWs->Root()->Children().size()), QString::number(panels),
                                         QString::number(TypeLibrary().Items().size())));
}
