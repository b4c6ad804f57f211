#include "plattform.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace remis {

std::filesystem::path datenWurzel() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(basis.toStdString()) / "Remisfuchs";
}

bool internetVerbindung() {
    if (!QNetworkInformation::instance()) {
        if (!QNetworkInformation::loadDefaultBackend())
            QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr) return true; // no backend: rather try than refuse every online command
    const auto r = info->reachability();
    return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}

bool dokumentOeffnen(const QString& pfadOderUrl) {
    const QUrl url =
        pfadOderUrl.contains(QStringLiteral("://")) ? QUrl(pfadOderUrl) : QUrl::fromLocalFile(pfadOderUrl);
    return QDesktopServices::openUrl(url);
}

bool taschenrechnerStarten() {
    for (const char* name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc", "qalculate-gtk"}) {
        const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!programm.isEmpty() && QProcess::startDetached(programm, {})) return true;
    }
    return false;
}

} // namespace remis
