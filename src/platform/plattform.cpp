/*
 * Locates the per-user data folder and switches the program and Qt's own texts to German.
 */
#include "plattform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace remis {

std::filesystem::path datenWurzel() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(basis.toStdString()) / "Remisfuchs";
}

bool deutschEinstellen() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Owned by the application: it lives as long as the texts are needed.
    auto* qtTexte = new QTranslator(QCoreApplication::instance());
    // On failure the translator is deleted at once rather than kept as a child of the application;
    // the default locale stays German even then.
    if (!qtTexte->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexte;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexte);
}

} // namespace remis
