/*
 * Implements the desktop seam with Qt services and external programs. inTempSchreibenUndOeffnen
 * creates a unique file in the temporary folder, lets the caller's writer fill it and opens it
 * through the given Desktop.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QNetworkInformation>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace remis {

SystemDesktop::SystemDesktop() = default;
SystemDesktop::~SystemDesktop() = default;

void SystemDesktop::tonSpielen() {
    if (!m_ton) {
        m_ton = std::make_unique<QSoundEffect>();
        m_ton->setSource(QUrl(QStringLiteral("qrc:/ton/treffer.wav")));
    }
    // Asynchronous: play() returns at once (a sound still loading starts when it is loaded).
    m_ton->play();
}

bool SystemDesktop::oeffnen(const QString& pfadOderUrl) {
    // A scheme separator or a mailto prefix marks an address, which is parsed strictly; anything
    // else is a local path, so "/tmp/a.xlsx" becomes a file URL. An invalid address returns false
    // without asking the desktop.
    const bool adresse = pfadOderUrl.contains(QStringLiteral("://")) ||
                         pfadOderUrl.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
    const QUrl url = adresse ? QUrl(pfadOderUrl, QUrl::StrictMode) : QUrl::fromLocalFile(pfadOderUrl);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::internetVerbindung() {
    if (!QNetworkInformation::instance()) {
        // The default backend is tried first, then any backend that reports reachability; when
        // neither loads, instance() stays null.
        if (!QNetworkInformation::loadDefaultBackend())
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr) return true; // no backend: rather try than refuse every online command
    const auto r = info->reachability();
    // Unknown counts as online, like the case with no backend.
    return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}

bool SystemDesktop::taschenrechnerStarten() {
    for (const char* name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc", "qalculate-gtk"}) {
        const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // The list order is the preference; a program that is found but fails to start lets the
        // next one be tried.
        if (!programm.isEmpty() && QProcess::startDetached(programm, {})) return true;
    }
    return false;
}

TempExport inTempSchreibenUndOeffnen(
    Desktop& desktop, const QString& stamm, const QString& endung,
    const std::function<std::optional<std::string>(const std::filesystem::path&)>& schreiben) {
    TempExport ergebnis;
    // A fresh, private name that nobody else can take between choosing and writing it.
    QTemporaryFile platz(QDir::temp().filePath(stamm + QStringLiteral("-XXXXXX") + endung));
    // The file stays on disk after the QTemporaryFile object goes out of scope, because the
    // opening program needs it.
    platz.setAutoRemove(false);
    if (!platz.open()) {
        ergebnis.stand = TempExport::Stand::SchreibenFehlgeschlagen;
        ergebnis.meldung = "Im temporären Ordner kann keine Datei angelegt werden.";
        return ergebnis;
    }
    // The file is closed again so the writer opens the path itself; only the reserved name is
    // used.
    platz.close();
    ergebnis.datei = std::filesystem::path(platz.fileName().toStdString());
    if (auto fehler = schreiben(ergebnis.datei)) {
        std::error_code ec;
        // A failed writer leaves no half-written file; a failed removal is ignored.
        std::filesystem::remove(ergebnis.datei, ec);
        ergebnis.stand = TempExport::Stand::SchreibenFehlgeschlagen;
        ergebnis.meldung = std::move(*fehler);
        return ergebnis;
    }
    // When nothing opens the file, it remains on disk and its path is returned with
    // NichtGeoeffnet.
    if (!desktop.oeffnen(QString::fromStdString(ergebnis.datei.string())))
        ergebnis.stand = TempExport::Stand::NichtGeoeffnet;
    return ergebnis;
}

} // namespace remis
