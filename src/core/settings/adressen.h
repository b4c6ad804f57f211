// Web addresses from the settings section "Adressen": the one check whether an address is still
// a placeholder, and the addresses built from them.
#pragma once

#include "common/meldung.h"
#include "settings/inidatei.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace remis {

// Host of an http(s) address in lower case ("https://Live.Example.org:8080/x" -> "live.example.org"),
// "" when it is none.
std::string adressHost(std::string_view adresse);

// Still a placeholder: not an http(s) address with a host, or a host below ".invalid".
bool istPlatzhalter(std::string_view adresse);

// Empty when the address is usable; else the German message naming the key and the settings file
// in which to set it. No network is touched either way.
Meldung adressePruefen(const Einstellung<std::string_view>& schluessel, std::string_view adresse,
                       const std::filesystem::path& einstellungsdatei);

// Day page d of the live-score site: page 0 is the address as set, page d (1..7) adds "?d=-d".
std::string tagesseitenAdresse(std::string_view liveSeite, int d);

// The mapping file on the download server.
std::string zuordnungsAdresse(std::string_view downloadserver);

} // namespace remis
