#pragma once
// The main window: tree of all sites on the left, editor, views and floor-plan editor on the right.
// The implementation is split by concern into the Main*.cpp files of this folder.

#include "FieldCommands.h"
#include "FolderLock.h"
#include "History.h"
#include "Language.h"
#include "Search.h"
#include "uModel.h"
#include "uPrint.h"
#include "uWorkspace.h"

#include <QCoreApplication>
#include <QHash>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>

class QAction;
class TSearchPanel;
class TTraceWindow;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class TButtonBar;
class TDialogs;
class TPaintBox;
class TPlanPreparer;
struct TPlanCanvas;
struct TPlanPrepKey;
struct TPreparedPlan;
class TTreeItem;
struct TPlanView;
struct TRectF;

class TMainForm : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(TMainForm)

 public:
  // Runs the whole start-up (FormCreate): settings, theme, window, data folder.
  explicit TMainForm(TDialogs& dialogs);
  ~TMainForm() override;
  // What must happen before the program ends without freeing the window (main's last step): the
  // data folder's lock goes. The settings were written when the window closed.
  void PrepareQuickExit();

  // ---- Start-up, settings and data folder
  // storeSetting: the folder becomes the "Datenordner" setting.
  void LoadDataFolder(const QString& folder, bool storeSetting = true);
  void ChooseDataFolder();
  void OpenDataFolder();
  void OpenSettingsFile();
  void SaveThemeSetting();
  // Takes the data folder's lock; warns once when another program has the folder open.
  void WarnIfFolderInUse();
  // Size, position and tree width as the window was last closed, clamped to the screen; without
  // stored values the window keeps the sizes it was built with.
  void RestoreWindowPlacement();
  void SaveWindowPlacement();

  // ---- Window
  void SetTheme(int index);
  // Keeps the "Sprache" setting; the window speaks it from the next start, as it says.
  void ChooseLanguage(TLanguage language);
  void ApplyThemeColours();
  void UpdateAddButtons();
  void ShowAbout();
  QString SummaryText() const;
  // Keyboard shortcuts F1, Ctrl+S, Ctrl+P; true when the key was consumed.
  bool FormKeyDown(int key, const QString& text, Qt::KeyboardModifiers modifiers);

  // ---- Tree, selection, title and status
  void RefreshTree(TDocNode* select);
  // Removes every row. A row computes its text from its element when it is first painted, so
  // the rows go before elements are freed where the tree is not rebuilt at once.
  void ClearTree();
  static QString TreeText(const TDocNode* e);
  void SelectNode(TDocNode* e);
  void UpdateTreeText(TDocNode* e);
  void NodeChanged(TDocNode* e);
  void EditorChanged(TDocNode* e);
  QString EditorCaption(const TDocNode* e) const;
  void UpdateTitle();
  QString InfoText(const TDocNode* e) const;
  TPatchPanel* CurrentPanel() const;
  TSite* CurrentSite() const;

  // ---- Element editors
  void ShowNode(TDocNode* e);
  void ShowPanelArea(TPatchPanel* p);
  // The info text below the editor rows, for sites, buildings, rooms and no selection.
  void ShowInfo(const QString& text);
  bool Confirm(const QString& text);
  // Stores what is still typed into an open cell editor of the port table or a spin box, so no
  // command (save, close, folder switch, print, export) runs past the user's last input.
  void CommitOpenEditors();
  // Puts the keyboard focus into the "Name" row with its text selected.
  void FocusNameField();

  // ---- Port table and port tools
  void PortGridEditingDone(int col, int row);
  void PortGridSelectCell(int col, int row);
  QString PlacementText(const TPort& port, const TDocNode* node) const;
  void AutoLabelPorts();
  void ApplyCableToAllPorts();
  void ClearPort();
  void ShowPortInPlan();

  // ---- Connections between ports
  // "Verbinden…": the selected rows with consecutive ports of another device.
  void ConnectPorts();
  // "Verbindung lösen": both sides of every selected row.
  void DisconnectPorts();
  // "Verlauf" of the selected port, or of the outlet selected on the plan.
  void ShowTrace();
  void ShowTraceOfOutlet();
  // Shows the device with the port's row selected, or its outlet on its plan.
  void ShowPort(TPatchPanel* device, int port, bool onPlan);

  // ---- Many cells of the port table: each one step
  void CopyCells();
  void PasteCells();
  void ClearCells();
  void FillSeries();
  void SetPortFields();

  // ---- Rack and panel views
  void RackBoxMouseDown(const QPointF& pt, bool doubleClick);

  // ---- Floor-plan editor
  TRectF PlanImageRect() const;
  void FitPlan();
  void UpdatePlanHint();
  void FillOutletList();
  void SelectOutlet(TPort* port);
  void PlaceOutlet(TPort* port, const QPointF& pt);
  void LoadPlan();
  void RemovePlan();
  void FitPlanClick();
  void RemovePlacement();
  // The plan editor lets go of its floor, selected outlet and list entries: the elements they
  // point to are about to go (a deleted or replaced site, another data folder).
  void ForgetPlanState();
  // Waits for the plan's preparation on the worker thread and takes its result.
  void FinishPlanPreparation();

  // ---- Element commands
  // Whether AddElement(kind) has a place with e selected: a site always, other kinds below the
  // nearest element of the kind above them.
  static bool CanAdd(TNodeType kind, const TDocNode* e);
  TDocNode* AddElement(TNodeType kind);
  TPatchPanel* AddPanel(TRack* rack, int he);
  void DuplicateElement();
  void MoveElementUp();
  void MoveElementDown();
  void DeleteElement();
  // The device-type editor, showing the type with that id first when there is one.
  void TypesClick(const QString& showTypeId = QString());
  // The pages of the selected element, of everything when nothing is selected.
  TPageList SelectionPages() const;
  void PreviewSelection();
  void PrintSelection();
  bool SaveChanges();
  bool ConfirmSaveChanges();

  // ---- Search
  // Ctrl+F: into the search field, remembering where the focus was.
  void FocusSearch();
  // F3 / Shift+F3: to the next or previous hit.
  void StepHit(int step);

  // ---- Undo and redo
  // Does the step and keeps it in the history; the caller refreshes what it shows. Returns the
  // step as kept (the one it merged into, if it did).
  const TDocCommand* Apply(TDocCommand* step);
  void UndoStep();
  void RedoStep();
  void UpdateUndoActions();
  THistory& History() { return *FHistory; }

  // ---- Port lists for spreadsheets
  void ExportPortList();
  void ImportPortList();

  // ---- Labels of the selection; from the port table, the marked ports can be chosen
  void PrintLabels();

  // ---- Site import and export
  void ImportSite();
  // The import after the file is chosen, also for a file handed to the program at start; the
  // file is only read.
  void ImportSiteFile(const QString& file);
  void ExportSite();

  // ---- Read access to the window's state (controls are found by their object names)
  TWorkspace& Workspace() { return *FWs; }
  TDocNode* Current() const { return FCurrent; }
  int SelectedPort() const { return FSelPort; }
  TPort* PlanSelection() const { return FPlanSel; }
  TPlanView PlanView() const;
  TTreeItem* ItemOf(const TDocNode* e) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Building the window
  void BuildUI();
  void BuildMenu();
  void BuildToolBars();
  void BuildRightSide(QWidget* right);
  void BuildPanelArea(QWidget* content);
  void BuildPortGrid();
  void BuildPlanArea(QWidget* content);
  void BuildLogo();
  void PlaceLogo();

  // Sharing the room between the editor rows and the views (pixels). Views below the minimum
  // heights cannot be used; from the wanted heights on they can be read.
  static constexpr int PortGridMinimumRows = 3, PortGridWantedRows = 8;
  static constexpr int RackBoxMinimumHeight = 150, RackBoxWantedHeight = 300;
  static constexpr int PlanAreaMinimumHeight = 180, PlanAreaWantedHeight = 300;
  static constexpr int FrontBoxMinimumHeight = 110;
  static constexpr int EditorPaneMinimumHeight = 68;  // two rows
  // The editor rows' share: their whole height, less where the user has limited it, or where the
  // views would get less than they want.
  void FitEditorPane();
  // The device front gives way to the port table's wanted rows, down to its minimum.
  void FitFrontBox();
  int ViewsWantedHeight() const;
  int PortTableWantedHeight() const;  // port tools and the table's wanted rows, when shown
  int PortGridHeight(int rows) const;
  QPushButton* AddBarButton(const QString& caption, int width, int gap, std::function<void()> command);
  QPushButton* AddRowButton(QHBoxLayout* row, const QString& caption, int baseWidth, std::function<void()> command);

  // Tree
  // The item of e and its descendants, a rack's devices by height unit, under parent or detached
  // for a site.
  TTreeItem* AddTreeItems(TDocNode* e, TTreeItem* parent);
  void TreeSelectionChanged();
  // Delete and F2 on the tree; true when the key was consumed.
  bool TreeKeyDown(int key);
  // The element commands for the row at `at` (viewport pixels), for the current row when opened
  // by the keyboard.
  void TreeContextMenu(const QPoint& at, bool byKeyboard);

  // Editor rows
  void ClearEditor();
  // One labelled row holding `control` (the label is its buddy, the caption its accessible name).
  QWidget* AddEditorRow(const QString& caption, int height, QWidget* control, int width);
  QLineEdit* AddEditRow(const QString& caption, const QString& text, std::function<void(const QString&)> onText);
  void AddMemoRow(const QString& caption, const QString& text, std::function<void(const QString&)> onText, int height);
  QComboBox* AddComboRow(const QString& caption, const QStringList& items, int index, std::function<void(int)> onInt);
  QSpinBox* AddSpinRow(const QString& caption, int value, int min, int max, std::function<void(int)> onInt);
  // Rows whose changes are steps of the history: a text field, a combo box, a spin box.
  void AddTextRow(TDocNode* e, TTextField field, const QString& caption);
  void AddNumberRow(TDocNode* e, TNumberField field, const QString& caption, const QStringList& items);
  void AddNumberRow(TDocNode* e, TNumberField field, const QString& caption, int min, int max);
  void AddRowsOf(TDocNode* e);
  void AddPanelRows(TPatchPanel* p);
  void PanelTypeChosen(TPatchPanel* p, int index);
  void PanelPortCountChosen(TPatchPanel* p, int value);
  void ScheduleReShow(TDocNode* e);
  void SetEditorTabOrder();
  void FillPortGrid(TPatchPanel* p);

  // Commands
  void MoveElement(int step);
  // After an undo or redo: the element, port row or plan marker the step changed.
  void ShowChanged(const TShownPlace& place);
  // Adds node at the end of parent's children as a step, selects it and puts the focus into its name.
  TDocNode* AddNode(TDocNode* parent, TNodePtr node, const QString& description);

  // Connections: a text typed into the "Gegenstelle" (patch) or "Ziel / Dose" (trunk) cell of a
  // port; the first rows of the selection; the offers of the "Gegenstelle" cell; the trace shown.
  void PortEndTyped(TPatchPanel* p, int row, int col, const QString& text);
  std::pair<int, int> SelectedPortRows() const;
  QStringList PatchOffers(int row) const;
  void OpenTrace(const TPatchPanel& device, int port);
  void RefreshTrace();
  // "\r\n<n> Verbindung(en) zu anderen Ports werden gelöst.", appended to a question.
  static QString ConnectionsLostText(int count);
  void FrontBoxHover(const QPointF& pt);

  // The port table's cells: the selected ones as (row, col) of text columns, row by row; a block
  // of new texts applied as one step (false when nothing changes or the user declines).
  struct TCellText {
    int Row;
    int Col;
    QString Text;
  };
  std::vector<std::pair<int, int>> SelectedCells() const;
  // The rows of those cells, each once, in order.
  std::set<int> SelectedRows() const;
  // A cell's text as the table shows it: cable types and colours in the window's language. What is
  // typed or pasted into such a cell is stored by its German key, other texts as they are.
  static QString CellText(const TPatchPanel& p, const TPort& port, int col);
  static QString StoredCellText(int col, const QString& text);
  QString ColumnCaption(int col) const;
  bool ChangeCells(TPatchPanel* p, const std::vector<TCellText>& cells, const QString& description, bool askAboutLinks);
  bool PortGridKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void PortGridContextMenu(const QPoint& at);

  // Search: runs the query now, or after the change being handled; goes to a hit.
  void RunSearch();
  void ScheduleSearch();
  void GoToHit(int index, bool onPlan);
  void SearchEscape();

  // Views
  void RackBoxPaint(QPainter& canvas);
  void FrontBoxPaint(QPainter& canvas);

  // Floor-plan editor: the box's input, the outlet list's notifications
  void ConnectPlanArea();
  void PlanAreaShown();
  void PlanBoxPaint(QPainter& canvas);
  bool HasPlanImage() const;
  TPlanPreparer& PlanPreparer();
  TPlanPrepKey PlanPrepKey(const TPlanCanvas& canvas) const;
  void PlanPrepared(const TPlanPrepKey& key, const TPreparedPlan& plan);
  void PlanMouseDown(Qt::MouseButton button, bool doubleClick, const QPointF& pt);
  void PlanMouseMove(const QPointF& pt);
  void PlanMouseUp();
  bool PlanMouseWheel(float wheelDelta);
  // Escape during a drag puts the marker back; true when the key was consumed.
  bool PlanKeyDown(int key);
  void StartPlanPan(const QPointF& pt);
  void UpdateMarkerArea(const TConstPortRef& outlet);
  void MoveDragged(const QPointF& fraction);
  void EndDrag();
  void SetPlanView(const TPlanView& view);
  void OpenOutletPanel(const TPortRef& outlet);
  // The device of a port of the plan's site; nullptr when there is none.
  TPatchPanel* DeviceOf(const TPort* port) const;
  void OutletListChange();
  void OutletFilterChange();

  TDialogs& FDialogs;
  std::unique_ptr<TWorkspace> FWs;
  std::unique_ptr<THistory> FHistory;         // of the sites of FWs; cleared with every other folder
  TFolderLock FLock;                          // held on the open data folder, so a second program can warn
  QHash<const TDocNode*, TTreeItem*> FItems;  // stores entries in place: one refresh fills tens of thousands
  TDocNode* FCurrent = nullptr;
  int FSelPort = -1;
  bool FFillingGrid = false;
  TFloor* FPlanFloor = nullptr;
  TPort* FPlanSel = nullptr;
  TPortRefs FListRefs;
  bool FFillingList = false;
  float FZoom = 1.0f;
  float FPanX = 0, FPanY = 0;
  bool FAutoFit = true;
  TPortRef FDrag;               // the dragged outlet and its device, whose name its label may show
  TConstPortRefs FDragOutlets;  // the floor's outlets, fixed while a marker is dragged
  bool FDragMoved = false, FPanning = false;
  QPointF FLastPt, FMousePt;
  QPointF FDragFrom;                         // the dragged outlet's fractions at the press, restored by Escape
  std::unique_ptr<TPlanPreparer> FPlanPrep;  // made on first use

  // Controls
  TButtonBar* FToolBar = nullptr;
  TButtonBar* FToolBar2 = nullptr;
  TButtonBar* FCurBar = nullptr;
  std::array<QPushButton*, 5> FBtnAdd{};
  std::array<QPushButton*, 4> FBtnElement{};  // Duplizieren, ▲, ▼, Löschen: need a selection
  QLabel* FStatus = nullptr;
  QTreeWidget* FTree = nullptr;
  QSplitter* FSplitter = nullptr;  // tree | right side
  QWidget* FRight = nullptr;
  QFrame* FTitleBar = nullptr;
  QLabel* FEditorTitle = nullptr;
  QSplitter* FViewSplitter = nullptr;  // editor rows / views
  int FEditorLimit = 0;                // the editor rows' height as the user set it; 0: not set
  QScrollArea* FScroll = nullptr;
  QWidget* FEditor = nullptr;
  QWidget* FContent = nullptr;
  QLabel* FInfo = nullptr;
  TPaintBox* FRackBox = nullptr;
  QWidget* FPanelArea = nullptr;
  TPaintBox* FFrontBox = nullptr;
  TButtonBar* FPortTools = nullptr;
  QTableWidget* FGrid = nullptr;
  QWidget* FPlanArea = nullptr;
  QLabel* FPlanHint = nullptr;
  QCheckBox* FChkUnplaced = nullptr;
  QLineEdit* FSearch = nullptr;
  QListWidget* FPortList = nullptr;
  QWidget* FPlanBack = nullptr;
  TPaintBox* FPlanBox = nullptr;
  std::array<QAction*, 4> FMiSkin{};
  QAction* FMiUndo = nullptr;
  QAction* FMiRedo = nullptr;
  QPushButton* FBtnUndo = nullptr;
  QPushButton* FBtnRedo = nullptr;
  // The step descriptions the undo and redo controls show; a keystroke that merges into its step
  // leaves them as they are.
  std::optional<std::pair<QString, QString>> FUndoRedoShown;
  QLabel* FLogo = nullptr;
  TSearchPanel* FSearchPanel = nullptr;
  std::unique_ptr<TSearchIndex> FSearchIndex;  // made on first use
  struct THitPlace {
    TElementRef Element;  // empty for a device type
    int Port = 0;
    QString TypeId;
    bool Placed = false;
  };
  std::vector<THitPlace> FHitPlaces;  // what the shown hits lead to, by id
  QPointer<QWidget> FFocusBeforeSearch;
  bool FSearchPending = false;
  TTraceWindow* FTraceWindow = nullptr;  // made on first use
  TElementRef FTraceDevice;              // the port the trace window follows
  int FTracePort = 0;
};
