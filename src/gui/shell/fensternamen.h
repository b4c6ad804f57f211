// The names of the program's windows. A window's name is its objectName and its key in the
// window registry; every lookup uses these constants. The windows' position keys in the
// settings file are declared with the other keys in settings/einstellungen.h. Names of windows this build
// does not contain yet are listed too: the buttons that open them ask the registry whether they exist.
#pragma once

#include <QLatin1StringView>

namespace remis::fensternamen {

// Windows of this build.
inline constexpr QLatin1StringView kFStart{"FStart"};
inline constexpr QLatin1StringView kFAuswertung{"FAuswertung"};
inline constexpr QLatin1StringView kFMain{"FMain"};
inline constexpr QLatin1StringView kFMenuleiste{"FMenuleiste"};
inline constexpr QLatin1StringView kFAbbild{"FAbbild"};
inline constexpr QLatin1StringView kFGZEingabe{"FGZEingabe"};
inline constexpr QLatin1StringView kFNueberK{"FNueberK"};
inline constexpr QLatin1StringView kFKal{"FKal"};
inline constexpr QLatin1StringView kFLook{"FLook"};
inline constexpr QLatin1StringView kFHilfe{"FHilfe"};
inline constexpr QLatin1StringView kFStat1{"FStat1"};
inline constexpr QLatin1StringView kFStat2{"FStat2"};
inline constexpr QLatin1StringView kFOptionen{"FOptionen"};
inline constexpr QLatin1StringView kFFilter{"FFilter"};
inline constexpr QLatin1StringView kFEingabe{"FEingabe"};
inline constexpr QLatin1StringView kFEingabeN{"FEingabeN"};
inline constexpr QLatin1StringView kFEingabeSys{"FEingabeSys"};
inline constexpr QLatin1StringView kFDruck{"FDruck"};
inline constexpr QLatin1StringView kFDetail{"FDetail"};
inline constexpr QLatin1StringView kFSystemwahl{"FSystemwahl"};
inline constexpr QLatin1StringView kFSystemtest{"FSystemtest"};
inline constexpr QLatin1StringView kFZauber{"FZauber"};
inline constexpr QLatin1StringView kFZufall{"FZufall"};
inline constexpr QLatin1StringView kFBaukasten{"FBaukasten"};
inline constexpr QLatin1StringView kFPoolkombis{"FPoolkombis"};
inline constexpr QLatin1StringView kFNeu{"FNeu"};
inline constexpr QLatin1StringView kFInfo{"FInfo"};

} // namespace remis::fensternamen
