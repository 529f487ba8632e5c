#pragma once
// What one site file or library file may hold. The readers stop as soon as a file passes one of
// these counts, so a few kilobytes of hostile text cannot make them build a model of gigabytes (an
// empty port alone costs about 250 bytes); the writers refuse beyond them, so every file written
// can be read back. Ten times the largest installations seen still fit. Within them the JSON stays
// below MaxJsonValues: at most 13 values per port and 11 per element or device type, and a site
// file holds no more device types than devices.

#include "JsonTextReader.h"
#include "uModel.h"

#include <vector>

constexpr int MaxSiteElements = 50'000;  // buildings, floors, rooms, racks and devices together
constexpr int MaxSitePorts = 250'000;
constexpr int MaxDeviceTypes = 200'000;  // in a site file or the library

// The limits the readers pass to ReadJsonText.
const std::vector<TObjectLimit>& SiteReadLimits();
const std::vector<TObjectLimit>& TypesReadLimits();
// Why the site cannot go into a site file, as a sentence; empty when it fits.
QString SiteTooLarge(const TSite& site);
// The same for the library file.
QString LibraryTooLarge(const TTypeLibrary& library);
