// The search above the tree: Ctrl+F, hits as the user types, F3 and Shift+F3, Escape back to where
// the focus was. The hits are found by the model's search index and kept here by id.
#include "ElementRef.h"
#include "Search.h"
#include "SearchPanel.h"
#include "uMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
constexpr int ShownHits = 500;
}  // namespace

void TMainForm::FocusSearch() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && !FSearchPanel->isAncestorOf(focus)) FFocusBeforeSearch = focus;
  FSearchPanel->Field()->setFocus(Qt::ShortcutFocusReason);
  FSearchPanel->Field()->selectAll();
}

void TMainForm::SearchEscape() {
  if (FFocusBeforeSearch && FFocusBeforeSearch->isVisible())
    FFocusBeforeSearch->setFocus(Qt::OtherFocusReason);
  else
    FTree->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ScheduleSearch() {
  // After the change being handled: a step may change many things, the list is made once.
  if (FSearchPending || !FSearchPanel || FSearchPanel->Query().trimmed().isEmpty()) return;
  FSearchPending = true;
  QTimer::singleShot(0, this, [this] {
    FSearchPending = false;
    RunSearch();
  });
}

void TMainForm::RunSearch() {
  FHitPlaces.clear();
  const QString query = FSearchPanel->Query();
  if (query.trimmed().isEmpty()) {
    FSearchPanel->ShowHits({}, 0);
    return;
  }
  if (!FSearchIndex) FSearchIndex = std::make_unique<TSearchIndex>();
  TSearchFilter filter;
  filter.PortsOnly = FSearchPanel->PortsOnly();
  if (FSearchPanel->ThisSiteOnly()) {
    filter.Site = FCurrent ? static_cast<const TSite*>(FCurrent->Ancestor(ntSite)) : nullptr;
    if (!filter.Site) {  // nothing selected: there is no "this" site, so nothing is found
      FSearchPanel->ShowHits({}, 0);
      return;
    }
  }
  const TSearchResult result = FSearchIndex->Find(*FWs->Root(), query, filter, ShownHits);
  std::vector<TSearchLine> lines;
  lines.reserve(result.Hits.size());
  for (const TSearchHit& hit : result.Hits) {
    TSearchLine line{{}, hit.Field, hit.Text, hit.MatchStart, hit.MatchLength};
    if (hit.Type) {
      line.Path = tr("Gerätetypen › %1").arg(hit.Type->DisplayText());
      FHitPlaces.push_back({{}, 0, hit.Type->Id, false});
    } else {
      line.Path = NodePath(hit.Element, QStringLiteral(" › "));
      bool placed = false;
      if (hit.Port > 0) {
        line.Path += QStringLiteral(" · Port %1").arg(hit.Port);
        placed = static_cast<const TPatchPanel*>(hit.Element)->Ports()[hit.Port - 1]->IsPlaced();
      }
      FHitPlaces.push_back({RefOf(*hit.Element), hit.Port, {}, placed});
    }
    lines.push_back(std::move(line));
  }
  FSearchPanel->ShowHits(lines, result.Total);
}

void TMainForm::GoToHit(int index, bool onPlan) {
  if (index < 0 || index >= static_cast<int>(FHitPlaces.size())) return;
  const THitPlace place = FHitPlaces[static_cast<std::size_t>(index)];
  if (!place.TypeId.isEmpty()) {
    TypesClick(place.TypeId);
    return;
  }
  TDocNode* element = Resolve(*FWs->Root(), place.Element);
  if (!element) return;  // gone since: the list is made again after the change
  if (place.Port > 0)
    ShowPort(static_cast<TPatchPanel*>(element), place.Port, onPlan && place.Placed);
  else
    SelectNode(element);
}

void TMainForm::StepHit(int step) {
  if (FSearchPanel->Query().trimmed().isEmpty()) {
    FocusSearch();
    return;
  }
  const int hit = FSearchPanel->Step(step);
  if (hit >= 0) GoToHit(hit, false);
}
