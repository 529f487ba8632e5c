#pragma once
// Shared by the fuzz targets: a scratch folder, a headless Qt application and model comparison.

#include "uModel.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Starts a QGuiApplication on the offscreen platform once per process.
void StartHeadlessQt();
// A file path inside a folder of this process that lives until the process ends.
QString ScratchPath(const QString& name);
// The bytes as a file at ScratchPath(name); returns the path.
QString WriteScratch(const QString& name, const std::uint8_t* data, std::size_t size);

// What a site holds, as text: its JSON form without the plan entry names (the writer chooses
// them) and every plan's bytes.
std::string SiteText(const TSite& site);
// One type's JSON form and image bytes.
std::string TypeText(const TDeviceType& type);
// Every type of the library, in order.
std::string LibraryText(const TTypeLibrary& library);

// Loads the site file; when it reads without error, checks that its connections are as the repair
// on load leaves them, writes it, reads the copy and ends the process with a report when the site
// or the types it uses differ or the copy's connections needed a repair.
void CheckSiteFileRoundTrip(const QString& fn);

// Ends the process with a report: a round trip changed what was read.
[[noreturn]] void RoundTripFailed(const char* what, const std::string& before, const std::string& after);
