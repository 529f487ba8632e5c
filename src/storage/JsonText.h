#pragma once
// JSON text at the file boundary: UTF-8 bytes in and out, with limits on nesting and size.

#include "uModel.h"

#include <nlohmann/json.hpp>

#include <optional>

// Deeper documents are refused: ours nest about fifteen levels, and a limit keeps hostile input
// from exhausting the stack or memory.
constexpr int MaxJsonDepth = 256;
// Documents with more values are refused before the document is built, which costs tens of bytes
// per value: a few kilobytes of deflated "[]," would otherwise take gigabytes. Two thousand fully
// described devices of 96 ports stay well below it.
constexpr std::size_t MaxJsonValues = 5'000'000;

// ParseJson's checks without building anything: raises ERackoraError "<source> ist zu groß." when
// the text holds more than MaxJsonValues values; false when it nests deeper than MaxJsonDepth.
bool CountJsonValues(const QByteArray& utf8, const QString& source);
// The parsed document, or none when the bytes are not JSON (or nest too deeply). Raises
// ERackoraError "<source> ist zu groß." when the text holds more than MaxJsonValues values.
std::optional<TJson> ParseJson(const QByteArray& utf8, const QString& source);
