// The desktop seam: everything the program asks of the desktop it runs on (opening a document
// or web address with the default program, the internet connection state, the calculator, the
// sound of a changed score).
// Windows reach it through their `Kontext`; window tests hand in a recording double
// (tests/support), so nothing is launched and the connection state is the test's choice.
#pragma once

#include <QString>

class QSoundEffect;

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace remis {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a local file or an http(s) address with the desktop's default program, a "mailto:"
    // address as a new message in the mail program; false when the desktop cannot (no program
    // for the type, nothing started).
    virtual bool oeffnen(const QString& pfadOderUrl) = 0;
    // True when an internet connection seems available; without a way to tell, true.
    virtual bool internetVerbindung() = 0;
    // Starts the first installed calculator program; false when none is installed.
    virtual bool taschenrechnerStarten() = 0;
    // Starts the chime of the program's resources (a live query changed a score) and returns at
    // once; nothing when the desktop has no sound.
    virtual void tonSpielen() = 0;
};

// The real desktop: QDesktopServices, QNetworkInformation, the usual calculator programs,
// QSoundEffect.
class SystemDesktop final : public Desktop {
public:
    SystemDesktop();
    ~SystemDesktop() override;
    bool oeffnen(const QString& pfadOderUrl) override;
    bool internetVerbindung() override;
    bool taschenrechnerStarten() override;
    void tonSpielen() override;

private:
    std::unique_ptr<QSoundEffect> m_ton; // loaded on first use
};

// How an export into the temporary folder ended.
struct TempExport {
    enum class Stand { Geoeffnet, SchreibenFehlgeschlagen, NichtGeoeffnet };
    Stand stand = Stand::Geoeffnet;
    std::filesystem::path datei; // the file written (empty when none could be created)
    std::string meldung;         // the writer's German message on SchreibenFehlgeschlagen
};

// Writes a new file into the temporary folder and opens it with the desktop's default
// program. The name is `stamm` + "-" + a unique part + `endung` (".xlsx"); `schreiben` writes
// the file at the given path and returns its German message on failure. The file stays after
// the program ends: the program that shows it may still hold it open.
TempExport inTempSchreibenUndOeffnen(
    Desktop& desktop, const QString& stamm, const QString& endung,
    const std::function<std::optional<std::string>(const std::filesystem::path&)>& schreiben);

} // namespace remis
