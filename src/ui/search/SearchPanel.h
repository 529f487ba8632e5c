#pragma once
// The search above the tree: the field ("Suchen … (Strg+F)"), its two filters and the list of
// hits, which shows only while there is something to search for. Each hit is two lines: where it
// is, and the field that matched with the matched part marked. The panel knows no model: the
// window fills it and is told what the user chose.

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

struct TSearchLine {
  QString Path;   // "Hauptsitz › Hauptgebäude › … › PP-A1-01 · Port 5"
  QString Field;  // "Bezeichnung"
  QString Text;   // the field's text
  int MatchStart = 0;
  int MatchLength = 0;
};

class TSearchPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TSearchPanel)

 public:
  explicit TSearchPanel(QWidget* parent);

  QLineEdit* Field() const { return FField; }
  QString Query() const;
  bool PortsOnly() const;
  bool ThisSiteOnly() const;
  // The hits to show; total may be more than lines (then "… und N weitere" follows).
  void ShowHits(const std::vector<TSearchLine>& lines, int total);
  int CurrentHit() const;
  // Moves the selection one hit on (step 1) or back (-1), wrapping; the new index, or -1.
  int Step(int step);

  std::function<void()> OnQuery;                 // the text or a filter changed
  std::function<void(int hit, bool plan)> OnGo;  // Enter or a click; plan: Ctrl+Enter or a double click
  std::function<void()> OnEscape;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* FField = nullptr;
  QWidget* FFilters = nullptr;
  QCheckBox* FPortsOnly = nullptr;
  QCheckBox* FThisSite = nullptr;
  QListWidget* FHits = nullptr;
  QLabel* FSummary = nullptr;
  QString FShownQuery;  // the query and filters of the hits shown
};
