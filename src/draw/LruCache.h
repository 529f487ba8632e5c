#pragma once
// A bounded cache of values made on first use, for what drawing keeps between paints (scaled
// pictures, pre-rendered markers, label widths).

#include <QCache>
#include <QMutex>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

// Values all these caches made since the program started: benchmarks and tests see by it whether a
// paint found everything it copies prepared.
inline std::atomic<qint64> LruCacheFills{0};

// Least recently used entries go first once the total cost passes the budget. Painting happens on
// the GUI thread today; the lock keeps the caches sound should pages ever be rendered in parallel.
template <typename Key, typename Value>
class TLruCache {
 public:
  explicit TLruCache(qsizetype budget) : FCache(budget) {}

  // The value for key, made by make() and costing cost(value) when missing. A value dearer than
  // the whole budget is returned but not kept.
  template <typename Make, typename Cost>
  Value Get(const Key& key, Make make, Cost cost) {
    QMutexLocker lock(&FLock);
    if (const Value* v = FCache.object(key)) return *v;
    auto made = std::make_unique<Value>(make());
    ++LruCacheFills;
    Value result = *made;
    FCache.insert(key, made.release(), std::max<qsizetype>(1, cost(result)));
    return result;
  }
  // The value for key when it is kept, without making it.
  std::optional<Value> Find(const Key& key) {
    QMutexLocker lock(&FLock);
    if (const Value* v = FCache.object(key)) return *v;
    return std::nullopt;
  }
  void Clear() {
    QMutexLocker lock(&FLock);
    FCache.clear();
  }

 private:
  QMutex FLock;
  QCache<Key, Value> FCache;
};
