// The one way the core reports: an operation that can refuse returns a `Meldung` (empty on
// success); a reader or an operation that produces a value returns an `Ergebnis<T>`, which
// holds either the value or the `Meldung` of the refusal. Both are [[nodiscard]]: a caller
// that wants to ignore one says so with a cast to void.
//
// `std::optional` is used only where "no value" is not a fault (a cell that is no number, a
// binomial beyond 64 bits whose message the caller words, an empty table without statistics).
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace remis {

// Two line breaks between the parts of a message.
inline constexpr const char* kAbsatz = "\n\n";

// The closing line of a refusal, in its two wordings.
enum class Abbruch {
    ErstEinmal, // "Ich breche erst einmal ab." (the user can correct the input and try again)
    Endgueltig, // "Ich breche ab." (a file that cannot be used)
};
// The line breaks before the closing line: "\n\n", or "\r\r" as the match-day window and
// the tools have always shown them in their message boxes.
enum class Umbruch { Lf, Cr };

// `text`, a paragraph break and the closing line.
std::string mitAbbruch(std::string text, Abbruch art = Abbruch::ErstEinmal, Umbruch umbruch = Umbruch::Lf);

// A message for the user: kind (for the window's icon) and German text. Art::Keine means
// success; `if (meldung)` asks whether there is something to show.
struct [[nodiscard]] Meldung {
    enum class Art { Keine, Fehler, Information };
    Art art = Art::Keine;
    std::string text;

    bool ok() const { return art == Art::Keine; }
    explicit operator bool() const { return art != Art::Keine; }
    bool operator==(const Meldung&) const = default;

    static Meldung fehler(std::string t) { return {Art::Fehler, std::move(t)}; }
    static Meldung information(std::string t) { return {Art::Information, std::move(t)}; }
};

// The value of a reader or an operation, or the message of its refusal. `if (ergebnis)` and
// `ok()` ask whether there is a value (as with std::optional); `meldung()` is empty then.
template <typename T> class [[nodiscard]] Ergebnis {
public:
    Ergebnis(T wert) : m_wert(std::move(wert)) {}
    // A refusal; the message must not be empty.
    Ergebnis(Meldung meldung) : m_meldung(std::move(meldung)) { assert(m_meldung); }

    bool ok() const { return m_wert.has_value(); }
    explicit operator bool() const { return ok(); }
    const Meldung& meldung() const { return m_meldung; }

    T& wert() & { return m_wert.value(); }
    const T& wert() const& { return m_wert.value(); }
    T&& wert() && { return std::move(m_wert).value(); }
    T& operator*() & { return *m_wert; }
    const T& operator*() const& { return *m_wert; }
    T&& operator*() && { return *std::move(m_wert); }
    T* operator->() { return &*m_wert; }
    const T* operator->() const { return &*m_wert; }

private:
    std::optional<T> m_wert;
    Meldung m_meldung;
};

} // namespace remis
