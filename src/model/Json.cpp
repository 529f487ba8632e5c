// The value readers of the JSON form, their rules on one scalar, and the ordered_json side of
// TJsonSource and TJsonSink.
#include "JsonFields.h"
#include "ModelText.h"

#include <cmath>
#include <limits>

std::string Utf8(const QString& s) { return s.toStdString(); }

// Goes through Str with an empty default, so an absent or null key adds nothing and what out
// already holds stays.
void TJsonSource::AppendStr(const char* key, std::string& out) { out += Utf8(Str(key, QString())); }

namespace {
// Takes any JSON value: one that is not an object simply has no keys. A null stored at key comes
// back as a pointer to that null, so ScalarOf can tell it from an absent key. The pointer leads
// into obj and lasts only as long as obj is left unchanged.
const TJson* Pair(const TJson& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

bool IsNumber(const TJsonScalar& v) {
  return v.Kind == TJsonScalar::jkInt || v.Kind == TJsonScalar::jkUnsigned || v.Kind == TJsonScalar::jkFloat;
}

// A number's text as ordered_json writes it (100.0, 1e-05, …).
QString NumberText(const TJsonScalar& v) {
  const TJson number = v.Kind == TJsonScalar::jkInt        ? TJson(v.Int)
                       : v.Kind == TJsonScalar::jkUnsigned ? TJson(v.Unsigned)
                                                           : TJson(v.Float);
  return QString::fromStdString(number.dump());
}

// The text of a present value: a string's content, a number's JSON text, "true"/"false",
// and an empty text for arrays and objects.
QString ValueText(const TJsonScalar& v) {
  switch (v.Kind) {
    case TJsonScalar::jkString: return QString::fromUtf8(v.Text.data(), static_cast<qsizetype>(v.Text.size()));
    case TJsonScalar::jkBool: return v.Bool ? QStringLiteral("true") : QStringLiteral("false");
    case TJsonScalar::jkInt:
    case TJsonScalar::jkUnsigned:
    case TJsonScalar::jkFloat: return NumberText(v);
    default: return QString();
  }
}

bool Missing(const TJsonScalar& v) { return v.Kind == TJsonScalar::jkAbsent || v.Kind == TJsonScalar::jkNull; }

// Text borrows the bytes of the string inside *v, so the result must not outlive that value.
// is_number_integer() also holds for unsigned numbers, so the unsigned test has to come first;
// otherwise a value above the signed 64-bit range would turn negative.
TJsonScalar ScalarOf(const TJson* v) {
  TJsonScalar s;
  if (!v) return s;
  if (v->is_null()) {
    s.Kind = TJsonScalar::jkNull;
  } else if (v->is_boolean()) {
    s.Kind = TJsonScalar::jkBool;
    s.Bool = v->get<bool>();
  } else if (v->is_number_unsigned()) {
    s.Kind = TJsonScalar::jkUnsigned;
    s.Unsigned = v->get<std::uint64_t>();
  } else if (v->is_number_integer()) {
    s.Kind = TJsonScalar::jkInt;
    s.Int = v->get<std::int64_t>();
  } else if (v->is_number_float()) {
    s.Kind = TJsonScalar::jkFloat;
    s.Float = v->get<double>();
  } else if (v->is_string()) {
    s.Kind = TJsonScalar::jkString;
    // get_ref gives the stored string itself; a get by value would leave the view pointing at a
    // temporary.
    s.Text = v->get_ref<const std::string&>();
  } else {
    s.Kind = TJsonScalar::jkContainer;
  }
  return s;
}
}  // namespace

QString ScalarStr(const TJsonScalar& v, const QString& def) { return Missing(v) ? def : ValueText(v); }

// The number 7 gives 7, the text " 12 " gives 12, while "12.5", true and an array give def, since
// their texts hold no integer.
int ScalarInt(const TJsonScalar& v, int def) {
  if (Missing(v)) return def;
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (v.Kind == TJsonScalar::jkInt && v.Int >= lo && v.Int <= hi) return static_cast<int>(v.Int);
  // The parser stores integers without a minus sign as unsigned, so an ordinary 42 from a file
  // takes this path.
  if (v.Kind == TJsonScalar::jkUnsigned && v.Unsigned <= static_cast<std::uint64_t>(hi))
    return static_cast<int>(v.Unsigned);
  // What is still a number here is out of range or a float. Even 100.0 raises, although its value
  // is whole.
  if (IsNumber(v)) throw ERackoraError(TModelText::tr("\"%1\" ist kein gültiger Ganzzahlwert.").arg(NumberText(v)));
  bool ok = false;
  const int n = ValueText(v).trimmed().toInt(&ok, 10);
  return ok ? n : def;
}

double ScalarFloat(const TJsonScalar& v, double def) {
  if (Missing(v)) return def;
  switch (v.Kind) {
    case TJsonScalar::jkInt: return static_cast<double>(v.Int);
    case TJsonScalar::jkUnsigned: return static_cast<double>(v.Unsigned);
    case TJsonScalar::jkFloat: return v.Float;
    default: break;
  }
  bool ok = false;
  const double d = ValueText(v).trimmed().toDouble(&ok);  // always "." as decimal separator
  return ok && std::isfinite(d) ? d : def;
}

// This reader and the next two chain the same steps: Pair finds the value, ScalarOf classifies it
// and the Scalar rule converts it.
QString JsonStr(const TJson& obj, const char* key, const QString& def) {
  return ScalarStr(ScalarOf(Pair(obj, key)), def);
}
int JsonInt(const TJson& obj, const char* key, int def) { return ScalarInt(ScalarOf(Pair(obj, key)), def); }
double JsonFloat(const TJson& obj, const char* key, double def) { return ScalarFloat(ScalarOf(Pair(obj, key)), def); }

const TJson* JsonArray(const TJson& obj, const char* key) {
  const TJson* v = Pair(obj, key);
  return v && v->is_array() ? v : nullptr;
}

const TJson* JsonObject(const TJson& obj, const char* key) {
  const TJson* v = Pair(obj, key);
  return v && v->is_object() ? v : nullptr;
}

std::optional<bool> TDomSource::Bool(const char* key) { return ScalarBool(ScalarOf(Pair(FObj, key))); }

// True means that an array was there, even if it is empty or `each` stopped early. The source
// passed on lives for one call only, so `each` must not keep a reference to it.
bool TDomSource::Objects(const char* key, const std::function<bool(TJsonSource&)>& each) {
  const TJson* array = JsonArray(FObj, key);
  if (!array) return false;
  for (const TJson& element : *array) {
    if (!element.is_object()) continue;
    TDomSource source(element);
    if (!each(source)) break;
  }
  return true;
}

bool TDomSource::Object(const char* key, const std::function<void(TJsonSource&)>& read) {
  const TJson* obj = JsonObject(FObj, key);
  if (!obj) return false;
  TDomSource source(*obj);
  read(source);
  return true;
}
