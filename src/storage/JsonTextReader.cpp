#include "JsonTextReader.h"

#include "JsonText.h"
#include "StorageText.h"
#include "TextPool.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace od = simdjson::ondemand;

static_assert(JsonReadPadding >= static_cast<qsizetype>(simdjson::SIMDJSON_PADDING));

namespace {
// A value that the parser refuses while the model reads it; ends the read as "not JSON".
struct TDamagedJson {};

template <typename T>
T Take(simdjson::simdjson_result<T>&& result) {
  T value;
  if (std::move(result).get(value) != simdjson::SUCCESS) throw TDamagedJson{};
  return value;
}

// The keys of the objects that hold an array, each object known by where its "{" stands. A key an
// object lacks is otherwise searched for over the whole object, stepping over its arrays and so over
// everything below it; readers ask for every key they know, and written files leave out the ones
// without a value.
class TKeyIndex {
 public:
  void Add(const char* object, std::vector<od::raw_json_string>&& keys) {
    FEntries.push_back({object, std::move(keys)});
  }
  // Once all are added: the readers then ask in the order of the text.
  void Sort() {
    std::sort(FEntries.begin(), FEntries.end(), [](const TEntry& a, const TEntry& b) { return a.Object < b.Object; });
  }
  // The keys of the object at `object`, or nullptr when it is not listed or asked for out of order.
  const std::vector<od::raw_json_string>* Keys(const char* object) {
    while (FNext < FEntries.size() && FEntries[FNext].Object < object) ++FNext;
    return FNext < FEntries.size() && FEntries[FNext].Object == object ? &FEntries[FNext].Keys : nullptr;
  }

 private:
  struct TEntry {
    const char* Object;
    std::vector<od::raw_json_string> Keys;
  };
  std::vector<TEntry> FEntries;
  std::size_t FNext = 0;
};

// The checks ParseJson makes while counting, made on the parsed document before the model reads it,
// so the reading itself may skip what it does not need: the grammar, the depth and the number of
// values (keys not counted). Leaves the document to be rewound.
class TJsonCheck {
 public:
  TJsonCheck(const QString& source, TKeyIndex& keys) : FSource(source), FKeys(keys) {}

  bool Document(od::document& doc) {
    try {
      switch (Take(doc.type())) {
        case od::json_type::object: {
          const char* start = Take(doc.raw_json_token()).data();
          if (!Object(Take(doc.get_object()), 1, start)) return false;
          break;
        }
        case od::json_type::array:
          if (!Array(Take(doc.get_array()), 1)) return false;
          break;
        default:
          if (!RootScalar(doc)) return false;
      }
      return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;  // nothing after the value
    } catch (const TDamagedJson&) {
      return false;
    }
  }

 private:
  void Count() {
    if (++FValues > MaxJsonValues) throw ERackoraError(TStorageText::tr("%1 ist zu groß.").arg(FSource));
  }
  // A value inside a container. Scalars are left to the iteration, which steps over them.
  bool Value(od::value v, int depth) {
    switch (Take(v.type())) {
      case od::json_type::object: {
        const char* start = v.raw_json_token().data();
        return Object(Take(v.get_object()), depth + 1, start);
      }
      case od::json_type::array: return Array(Take(v.get_array()), depth + 1);
      default: Count(); return true;
    }
  }
  bool Object(od::object obj, int depth, const char* start) {
    if (depth > MaxJsonDepth) return false;
    Count();
    // The keys of every object being walked, innermost last.
    const std::size_t first = FOpenKeys.size();
    bool holdsArray = false;
    for (auto member : obj) {
      od::field field = Take(std::move(member));
      FOpenKeys.push_back(field.key());
      od::value v = field.value();
      holdsArray |= Take(v.type()) == od::json_type::array;
      if (!Value(v, depth)) return false;
    }
    if (holdsArray) FKeys.Add(start, {FOpenKeys.begin() + static_cast<std::ptrdiff_t>(first), FOpenKeys.end()});
    FOpenKeys.resize(first);
    return true;
  }
  bool Array(od::array array, int depth) {
    if (depth > MaxJsonDepth) return false;
    Count();
    for (auto element : array)
      if (!Value(Take(std::move(element)), depth)) return false;
    return true;
  }
  // A scalar document is only ever refused later, as not an object; taking it checks what follows.
  bool RootScalar(od::document& doc) {
    Count();
    switch (Take(doc.type())) {
      case od::json_type::string: return !doc.get_raw_json_string().error();
      case od::json_type::boolean: return !doc.get_bool().error();
      case od::json_type::null: return Take(doc.is_null());
      default: return !doc.get_number().error();
    }
  }

  const QString& FSource;
  TKeyIndex& FKeys;
  std::vector<od::raw_json_string> FOpenKeys;
  std::size_t FValues = 0;
};

// simdjson indexes every token of the text, in four bytes each, before the checks can count them.
// Every token is a comma, colon or opening bracket, a closing bracket (no more than opened), or a
// value or key that follows one of them: so there are at most three tokens per such character.
// Above this many of them (strings included, which only overestimates) the text is counted the
// slow way first, which stops at the value limit; below it the index stays within 240 MB.
constexpr std::size_t MaxIndexedSeparators = 4 * MaxJsonValues;
// A shorter text has fewer tokens than bytes: its index stays within 256 MB whatever it holds, so
// its separators go uncounted.
constexpr qsizetype MinCountedBytes = 64 * 1024 * 1024;

bool IsSeparator(char c) { return (c == ',') | (c == ':') | (c == '[') | (c == '{'); }

bool FewEnoughSeparators(const QByteArray& utf8) {
  // Blocks of a fixed length let the compiler count with vector instructions.
  constexpr qsizetype block = 64;
  const char* p = utf8.constData();
  const qsizetype blocks = utf8.size() / block;
  std::size_t n = 0;
  for (qsizetype b = 0; b < blocks; ++b, p += block) {
    unsigned char inBlock = 0;  // at most 64: one byte per lane
    for (qsizetype i = 0; i < block; ++i) inBlock = static_cast<unsigned char>(inBlock + IsSeparator(p[i]));
    n += inBlock;
  }
  for (; p != utf8.constData() + utf8.size(); ++p) n += IsSeparator(*p);
  return n <= MaxIndexedSeparators;
}

// What the objects of one text share while it is read.
class TReadState {
 public:
  TReadState(const QString& source, const std::vector<TObjectLimit>& limits, TKeyIndex& keys)
      : Keys(keys), FSource(source), FLimits(limits), FCounts(limits.size(), 0) {}
  TTextPool Texts;
  TKeyIndex& Keys;

  // The limit of the arrays named key, or -1 when they have none.
  int LimitOf(const char* key) const {
    for (std::size_t i = 0; i < FLimits.size(); ++i)
      if (std::strcmp(FLimits[i].Key, key) == 0) return static_cast<int>(i);
    return -1;
  }
  void CountObject(int limit) {
    if (limit >= 0 && ++FCounts[limit] > FLimits[limit].Max)
      throw ERackoraError(TStorageText::tr("%1 ist zu groß: %2").arg(FSource, FLimits[limit].TooMany));
  }

 private:
  const QString& FSource;
  const std::vector<TObjectLimit>& FLimits;
  std::vector<int> FCounts;
};

// One object of the text. Each key is looked for from where the last one was found, so keys asked
// for in the written order cost one pass over the object.
class TOnDemandSource final : public TJsonSource {
 public:
  // `start` is where the object's "{" stands in the text.
  TOnDemandSource(od::object obj, TReadState& state, const char* start)
      : FObj(obj), FState(state), FKeys(state.Keys.Keys(start)) {}

  QString Str(const char* key, const QString& def) override {
    const TJsonScalar v = Scalar(key);
    return v.Kind == TJsonScalar::jkString ? FState.Texts.Text(v.Text) : ScalarStr(v, def);
  }
  void AppendStr(const char* key, std::string& out) override {
    const TJsonScalar v = Scalar(key);
    if (v.Kind == TJsonScalar::jkString)
      out += v.Text;
    else
      out += Utf8(ScalarStr(v, QString()));
  }
  int Int(const char* key, int def) override { return ScalarInt(Scalar(key), def); }
  double Float(const char* key, double def) override { return ScalarFloat(Scalar(key), def); }

  std::optional<bool> Bool(const char* key) override { return ScalarBool(Scalar(key)); }

  bool Objects(const char* key, const std::function<bool(TJsonSource&)>& each) override {
    od::value v;
    if (!Find(key, v) || Take(v.type()) != od::json_type::array) return false;
    const int limit = FState.LimitOf(key);
    for (auto element : Take(v.get_array())) {
      od::value e = Take(std::move(element));
      if (Take(e.type()) != od::json_type::object) continue;
      FState.CountObject(limit);
      const char* start = e.raw_json_token().data();
      TOnDemandSource source(Take(e.get_object()), FState, start);
      if (!each(source)) break;
    }
    return true;
  }

  bool Object(const char* key, const std::function<void(TJsonSource&)>& read) override {
    od::value v;
    if (!Find(key, v) || Take(v.type()) != od::json_type::object) return false;
    const char* start = v.raw_json_token().data();
    TOnDemandSource source(Take(v.get_object()), FState, start);
    read(source);
    return true;
  }

 private:
  bool Find(const char* key, od::value& v) {
    if (FKeys && std::none_of(FKeys->begin(), FKeys->end(),
                              [key](const od::raw_json_string& k) { return k.unsafe_is_equal(key); }))
      return false;
    auto result = FObj.find_field_unordered(key);
    if (result.error() == simdjson::NO_SUCH_FIELD) return false;
    v = Take(std::move(result));
    return true;
  }

  TJsonScalar Scalar(const char* key) {
    TJsonScalar s;
    od::value v;
    if (!Find(key, v)) return s;
    switch (Take(v.type())) {
      case od::json_type::null:
        if (!Take(v.is_null())) throw TDamagedJson{};
        s.Kind = TJsonScalar::jkNull;
        break;
      case od::json_type::boolean:
        s.Kind = TJsonScalar::jkBool;
        s.Bool = Take(v.get_bool());
        break;
      case od::json_type::number: ReadNumber(v, s); break;
      case od::json_type::string:
        s.Kind = TJsonScalar::jkString;
        s.Text = StringContent(v);
        break;
      default: s.Kind = TJsonScalar::jkContainer; break;
    }
    return s;
  }

  // A text without escapes is taken from the input as it stands (the first stage has checked its
  // UTF-8 and control characters); only one with escapes is decoded into the parser's buffer.
  static std::string_view StringContent(od::value& v) {
    const std::string_view token = v.raw_json_token();  // the quotes and any blanks up to the next token
    const std::size_t close = token.rfind('"');
    if (close != std::string_view::npos && close > 0) {
      const std::string_view content = token.substr(1, close - 1);
      if (content.find('\\') == std::string_view::npos) return content;
    }
    return Take(v.get_string());
  }

  // Numbers take the kinds ordered_json gives them: integers without fraction or exponent that fit
  // 64 bits (signed first), every other one a double.
  static void ReadNumber(od::value& v, TJsonScalar& s) {
    od::number n;
    if (v.get_number().get(n) != simdjson::SUCCESS) {  // an integer beyond 64 bits
      s.Kind = TJsonScalar::jkFloat;
      s.Float = Take(v.get_double());
      return;
    }
    switch (n.get_number_type()) {
      case od::number_type::signed_integer:
        s.Kind = TJsonScalar::jkInt;
        s.Int = n.get_int64();
        break;
      case od::number_type::unsigned_integer:
        s.Kind = TJsonScalar::jkUnsigned;
        s.Unsigned = n.get_uint64();
        break;
      case od::number_type::floating_point_number:
        s.Kind = TJsonScalar::jkFloat;
        s.Float = n.get_double();
        break;
    }
  }

  od::object FObj;
  TReadState& FState;
  const std::vector<od::raw_json_string>* FKeys;  // all its keys, when it holds an array
};

// The parser a TKeepJsonParser keeps on this thread, if any.
thread_local od::parser* KeptParser = nullptr;
}  // namespace

TKeepJsonParser::TKeepJsonParser() : FOwner(KeptParser == nullptr) {
  if (FOwner) KeptParser = new od::parser;
}

TKeepJsonParser::~TKeepJsonParser() {
  if (!FOwner) return;
  delete KeptParser;
  KeptParser = nullptr;
}

bool ReadJsonText(const QByteArray& utf8, const QString& source, const std::function<void(TJsonSource* root)>& read,
                  const std::vector<TObjectLimit>& limits) {
  // Editors on Windows like to start UTF-8 text with a byte-order mark; JSON has no use for it.
  const qsizetype skip = utf8.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  if (utf8.size() == skip) return false;  // the parser would allocate nothing and then read it
  if (utf8.size() >= MinCountedBytes && !FewEnoughSeparators(utf8) && !CountJsonValues(utf8, source)) return false;
  const char* start = utf8.constData() + skip;
  const auto size = static_cast<std::size_t>(utf8.size() - skip);
  simdjson::padded_string copy;
  simdjson::padded_string_view text;
  if (utf8.capacity() - utf8.size() >= JsonReadPadding) {
    text = simdjson::padded_string_view(start, size, static_cast<std::size_t>(utf8.capacity() - skip));
  } else {
    copy = simdjson::padded_string(start, size);
    text = copy;
  }
  // Taken for this read, so a read nested in it parses with a parser of its own.
  struct TBorrowed {
    od::parser* Kept = std::exchange(KeptParser, nullptr);
    ~TBorrowed() { KeptParser = Kept; }
  } borrowed;
  od::parser ownParser;
  od::parser& parser = borrowed.Kept ? *borrowed.Kept : ownParser;
  od::document doc;
  if (parser.iterate(text).get(doc) != simdjson::SUCCESS) return false;  // broken UTF-8 or strings, no value
  TKeyIndex keys;
  if (!TJsonCheck(source, keys).Document(doc)) return false;
  keys.Sort();
  doc.rewind();
  try {
    if (Take(doc.type()) != od::json_type::object) {
      read(nullptr);
      return true;
    }
    TReadState state(source, limits, keys);
    const char* start = Take(doc.raw_json_token()).data();
    TOnDemandSource root(Take(doc.get_object()), state, start);
    read(&root);
  } catch (const TDamagedJson&) {
    return false;
  }
  return true;
}
