#pragma once
// Device types from definition files in YAML, in the format of the community device-type
// library: manufacturer, model, slug, u_height, is_full_depth, part_number, interfaces,
// front-ports, rear-ports and port-mappings. Each file gives one definition, mapped to a device
// type or refused with its reason; a front picture beside the definitions
// ("elevation-images/<manufacturer>/<slug>.front.png", .jpg or .jpeg) is taken in as
// "Bild laden…" takes it. Nothing here touches the library.

#include "uModel.h"

#include <memory>
#include <vector>

struct TYamlType {
  QString File;                       // the definition's file
  std::unique_ptr<TDeviceType> Type;  // the mapped type; none when refused
  QString Refusal;                    // why the file gives no type, after its name; empty when it does
  QString Reason;                     // the same without the file's name and "Abgelehnt: "
  QString ImageRefusal;               // why a front picture found for the type was not taken
};

// Files bigger than this are refused before they are parsed.
constexpr qint64 MaxYamlFileBytes = 1024 * 1024;

// Reads one definition file. Never raises: a file that cannot be read, is no YAML, is too big or
// maps to nothing the program can hold is returned with its refusal. root: the folder the user
// chose, below which the front picture is looked for (never above it); empty for none.
TYamlType ReadYamlType(const QString& file, const QString& root = QString());
// The same for text already read (for tests and the fuzz target); file names it in refusals.
TYamlType ReadYamlTypeText(const QByteArray& text, const QString& file, const QString& root = QString());

// The definition files of a folder and all folders below it (*.yaml, *.yml), sorted by path.
QStringList YamlFilesIn(const QString& folder);
