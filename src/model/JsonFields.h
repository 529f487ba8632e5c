#pragma once
// The JSON form of the model, independent of where it comes from or goes to: each class reads its
// fields from a TJsonSource and writes them to a TJsonSink, so its field list and reading rules exist
// once, whether the other side is an ordered_json value or a text streamed from or to a file.

#include "uModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One value as the reading rules see it. A string's bytes are borrowed from whoever read it.
struct TJsonScalar {
  enum TKind : std::uint8_t { jkAbsent, jkNull, jkBool, jkInt, jkUnsigned, jkFloat, jkString, jkContainer };
  TKind Kind = jkAbsent;
  bool Bool = false;
  std::int64_t Int = 0;
  std::uint64_t Unsigned = 0;
  double Float = 0;
  std::string_view Text;
};

// The reading rules: absent and null give the default; a string's content, a number's JSON text and
// "true"/"false" read as text, arrays and objects as an empty text.
QString ScalarStr(const TJsonScalar& v, const QString& def);
// Raises ERackoraError for a number with a fraction or exponent or outside the 32-bit range; a text
// is converted when it holds an integer, else gives the default.
int ScalarInt(const TJsonScalar& v, int def);
// A text is converted when it holds a finite number ("." as decimal separator), else the default.
double ScalarFloat(const TJsonScalar& v, double def);
// Only a JSON true or false counts.
inline std::optional<bool> ScalarBool(const TJsonScalar& v) {
  return v.Kind == TJsonScalar::jkBool ? std::optional<bool>(v.Bool) : std::nullopt;
}

// One JSON object being read. Keys are looked up as written (case-sensitive); unknown keys are
// ignored. Each key is asked for once, in the order the writer puts them.
class TJsonSource {
 public:
  virtual ~TJsonSource() = default;
  virtual QString Str(const char* key, const QString& def) = 0;
  // Appends what Str(key, "") gives, as UTF-8, to out: a reader of the file's own bytes passes them
  // on without a detour through QString.
  virtual void AppendStr(const char* key, std::string& out);
  virtual int Int(const char* key, int def) = 0;
  virtual double Float(const char* key, double def) = 0;
  // Only a JSON true or false counts.
  virtual std::optional<bool> Bool(const char* key) = 0;
  // Calls `each` for every object in the array at key, skipping other elements, until it returns
  // false; false when there is no array at key.
  virtual bool Objects(const char* key, const std::function<bool(TJsonSource&)>& each) = 0;
  // Calls `read` with the object at key; false when there is none.
  virtual bool Object(const char* key, const std::function<void(TJsonSource&)>& read) = 0;
};

// Where an object's members go, in the order written. Begin… opens a member object or an array of
// objects, BeginElement the next object of the innermost array; End closes the innermost one.
class TJsonSink {
 public:
  virtual ~TJsonSink() = default;
  virtual void Str(const char* key, const QString& value) = 0;
  virtual void Int(const char* key, int value) = 0;
  virtual void Float(const char* key, double value) = 0;
  virtual void Bool(const char* key, bool value) = 0;
  virtual void BeginObject(const char* key) = 0;
  virtual void BeginArray(const char* key) = 0;
  virtual void BeginElement() = 0;
  virtual void End() = 0;
  // The entry name a floor's plan is written under; an archive writer names the entries itself.
  virtual QString PlanName(const TFloor& floor) { return floor.PlanEntryName(); }
};

// The ordered_json side: reads an object value, and fills one.
class TDomSource final : public TJsonSource {
 public:
  explicit TDomSource(const TJson& obj) : FObj(obj) {}
  QString Str(const char* key, const QString& def) override { return JsonStr(FObj, key, def); }
  int Int(const char* key, int def) override { return JsonInt(FObj, key, def); }
  double Float(const char* key, double def) override { return JsonFloat(FObj, key, def); }
  std::optional<bool> Bool(const char* key) override;
  bool Objects(const char* key, const std::function<bool(TJsonSource&)>& each) override;
  bool Object(const char* key, const std::function<void(TJsonSource&)>& read) override;

 private:
  const TJson& FObj;
};

class TDomSink final : public TJsonSink {
 public:
  explicit TDomSink(TJson& obj) : FOpen{&obj} {}
  void Str(const char* key, const QString& value) override { (*FOpen.back())[key] = Utf8(value); }
  void Int(const char* key, int value) override { (*FOpen.back())[key] = value; }
  void Float(const char* key, double value) override { (*FOpen.back())[key] = value; }
  void Bool(const char* key, bool value) override { (*FOpen.back())[key] = value; }
  void BeginObject(const char* key) override { FOpen.push_back(&((*FOpen.back())[key] = TJson::object())); }
  void BeginArray(const char* key) override { FOpen.push_back(&((*FOpen.back())[key] = TJson::array())); }
  void BeginElement() override { FOpen.push_back(&FOpen.back()->emplace_back(TJson::object())); }
  void End() override { FOpen.pop_back(); }

 private:
  // The open values from the root inward; only the innermost one grows, so the pointers stay valid.
  std::vector<TJson*> FOpen;
};

// The ToJSON/FromJSON of a class with WriteJSON/ReadJSON.
template <typename T>
TJson WriteDom(const T& item) {
  TJson obj = TJson::object();
  TDomSink sink(obj);
  item.WriteJSON(sink);
  return obj;
}

template <typename T>
void ReadDom(T& item, const TJson& obj) {
  TDomSource source(obj);
  item.ReadJSON(source);
}

// Writes the array at key with one object per item (pointers to classes with WriteJSON).
template <typename Items>
void WriteObjects(TJsonSink& sink, const char* key, const Items& items) {
  sink.BeginArray(key);
  for (const auto& item : items) {
    sink.BeginElement();
    item->WriteJSON(sink);
    sink.End();
  }
  sink.End();
}
