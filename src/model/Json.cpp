// The three value readers of the JSON form and its UTF-8 boundary.
#include "uModel.h"

#include <cmath>
#include <limits>

std::string Utf8(const QString& s) { return s.toStdString(); }

namespace {
const TJson* Pair(const TJson& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

// The text of a present value: a string's content, a number's JSON text, "true"/"false",
// and an empty text for arrays and objects.
QString ValueText(const TJson& v) {
  if (v.is_string()) return QString::fromStdString(v.get_ref<const std::string&>());
  if (v.is_number() || v.is_boolean()) return QString::fromStdString(v.dump());
  return QString();
}
}  // namespace

QString JsonStr(const TJson& obj, const char* key, const QString& def) {
  const TJson* v = Pair(obj, key);
  if (!v || v->is_null()) return def;
  return ValueText(*v);
}

int JsonInt(const TJson& obj, const char* key, int def) {
  const TJson* v = Pair(obj, key);
  if (!v || v->is_null()) return def;
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v->is_number_integer() && !v->is_number_unsigned()) {
    const auto n = v->get<std::int64_t>();
    if (n >= lo && n <= hi) return static_cast<int>(n);
  } else if (v->is_number_unsigned()) {
    const auto n = v->get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(hi)) return static_cast<int>(n);
  }
  if (v->is_number())
    throw ERackoraError(QStringLiteral("\"%1\" ist kein gültiger Ganzzahlwert.")
                            .arg(QString::fromStdString(v->dump())));
  bool ok = false;
  const int n = ValueText(*v).trimmed().toInt(&ok, 10);
  return ok ? n : def;
}

double JsonFloat(const TJson& obj, const char* key, double def) {
  const TJson* v = Pair(obj, key);
  if (!v || v->is_null()) return def;
  if (v->is_number()) return v->get<double>();
  bool ok = false;
  const double d = ValueText(*v).trimmed().toDouble(&ok);  // always "." as decimal separator
  return ok && std::isfinite(d) ? d : def;
}

const TJson* JsonArray(const TJson& obj, const char* key) {
  const TJson* v = Pair(obj, key);
  return v && v->is_array() ? v : nullptr;
}

const TJson* JsonObject(const TJson& obj, const char* key) {
  const TJson* v = Pair(obj, key);
  return v && v->is_object() ? v : nullptr;
}
