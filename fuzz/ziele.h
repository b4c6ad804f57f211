// Fuzz targets: one entry function per reader of outside data. The same functions run under
// libFuzzer (fuzz_ziel.cpp, built with -DREMIS_FUZZ=ON and clang) and in the plain regression
// replay of the test command (tests/fuzz/), so a fault found once stays fixed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace remis::fuzz {

// Runs one input through a reader and checks what must hold for every input. Returns "" when
// it held, else a description of the violated rule (the fuzzer then aborts; the replay fails).
// Crashes, leaks and undefined behaviour are found by the sanitizers around the call.
using Lauf = std::string (*)(std::string_view daten);

struct Ziel {
    const char* name;
    Lauf lauf;
};

// Every target, in a fixed order; the names are the folder names below fuzz/corpus,
// fuzz/regression and fuzz/findings.
std::span<const Ziel> ziele();
const Ziel* zielNamens(std::string_view name);

// The input of the target "xlsx_xml": the sheet XML, then after a line "--teil--" the shared
// strings XML; both are packed with fixed workbook parts into a valid .xlsx container.
inline constexpr std::string_view kXmlTrenner = "\n--teil--\n";
std::pair<std::string_view, std::string_view> xmlTeile(std::string_view daten);

} // namespace remis::fuzz
