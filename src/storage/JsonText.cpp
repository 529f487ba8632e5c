#include "JsonText.h"

namespace {
struct TTooDeep {};
}  // namespace

std::optional<TJson> ParseJson(const QByteArray& utf8) {
  const auto limitDepth = [](int depth, TJson::parse_event_t, TJson&) {
    if (depth > MaxJsonDepth) throw TTooDeep{};
    return true;
  };
  try {
    return TJson::parse(utf8.begin(), utf8.end(), limitDepth);
  } catch (const TJson::exception&) {
    return std::nullopt;
  } catch (const TTooDeep&) {
    return std::nullopt;
  }
}

QByteArray JsonBytes(const TJson& doc) {
  return QByteArray::fromStdString(doc.dump(2, ' ', false, TJson::error_handler_t::replace));
}
