#include "JsonText.h"

#include "StorageText.h"

namespace {
// Counts values and nesting without building anything; stops at the first value beyond a limit.
// The document is then built without a parser callback: nlohmann's callback parser searches the
// enclosing array after every object, which makes long arrays of objects quadratic.
class TValueCounter : public nlohmann::json_sax<TJson> {
 public:
  explicit TValueCounter(std::size_t limit) : FLimit(limit) {}
  bool TooMany() const { return FCount > FLimit; }
  bool TooDeep() const { return FDepth > MaxJsonDepth; }

  bool null() override { return Count(); }
  bool boolean(bool) override { return Count(); }
  bool number_integer(number_integer_t) override { return Count(); }
  bool number_unsigned(number_unsigned_t) override { return Count(); }
  bool number_float(number_float_t, const string_t&) override { return Count(); }
  bool string(string_t&) override { return Count(); }
  bool binary(binary_t&) override { return Count(); }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const TJson::exception&) override { return false; }

 private:
  bool Count() { return ++FCount <= FLimit; }
  bool Enter() { return ++FDepth <= MaxJsonDepth && Count(); }
  bool Leave() {
    --FDepth;
    return true;
  }
  std::size_t FLimit;
  std::size_t FCount = 0;
  int FDepth = 0;
};
}  // namespace

bool CountJsonValues(const QByteArray& utf8, const QString& source) {
  TValueCounter counter(MaxJsonValues);
  TJson::sax_parse(utf8.begin(), utf8.end(), &counter, TJson::input_format_t::json);
  if (counter.TooMany()) throw ERackoraError(TStorageText::tr("%1 ist zu groß.").arg(source));
  return !counter.TooDeep();
}

std::optional<TJson> ParseJson(const QByteArray& utf8, const QString& source) {
  if (!CountJsonValues(utf8, source)) return std::nullopt;
  try {
    return TJson::parse(utf8.begin(), utf8.end());
  } catch (const TJson::exception&) {
    return std::nullopt;
  }
}
