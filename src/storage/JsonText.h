#pragma once
// JSON text at the file boundary: UTF-8 bytes in and out, with a limit on nesting.

#include "uModel.h"

#include <optional>

// Deeper documents are refused: ours nest about fifteen levels, and a limit keeps hostile input
// from exhausting the stack or memory.
constexpr int MaxJsonDepth = 256;

// The parsed document, or none when the bytes are not JSON (or nest too deeply).
std::optional<TJson> ParseJson(const QByteArray& utf8);
// Two-space indented UTF-8 text.
QByteArray JsonBytes(const TJson& doc);
