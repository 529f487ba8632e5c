/*
 * Numbers the steps from one atomic counter and lets both shown places start at the changed
 * element, without a port.
 */
#include "DocCommand.h"

#include <atomic>

namespace {
quint64 NextSerial() {
  static std::atomic<quint64> last{0};
  return ++last;
}
}  // namespace

TDocCommand::TDocCommand(TDocNode& root, const TElementRef& changed, const QString& text)
    : QUndoCommand(text),
      FRoot(root),
      FSiteId(changed.SiteId),
      FSerial(NextSerial()),
      FAfterDo{changed, 0},
      FAfterUndo{changed, 0} {}
