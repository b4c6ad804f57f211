/*
 * Implements the dialog interface with QMessageBox and QFileDialog. Message boxes get the
 * program's version title and normalised line breaks. The file dialogs convert the program's
 * pipe-separated filter with qtFilter, keep the chosen filter's 1-based index in the DateiWahl
 * passed in, and are placed by dialogPlatzieren before exec.
 */
#include "dialoge.h"

#include "bildschirmbereich.h"
#include "remis/version.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace remis {

namespace {

QString mitZeilenumbruechen(QString text) {
    // "\r\n" must be replaced first: replacing a single "\r" first would turn "a\r\nb" into
    // "a\n\nb", an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString titel() {
    return QString::fromUtf8(kVersionTitel);
}

} // namespace

Dialoge::DateiWahl dateiWahlIn(const std::filesystem::path& ordner, const QString& titel,
                               const QString& filter, const QString& standardEndung) {
    std::error_code ec;
    // Errors are swallowed through ec: an existing folder is no error, and a failed creation still
    // returns the set-up.
    std::filesystem::create_directories(ordner, ec);
    Dialoge::DateiWahl wahl;
    wahl.titel = titel;
    wahl.ordner = QString::fromStdString(ordner.string());
    wahl.filter = filter;
    wahl.standardEndung = standardEndung;
    return wahl;
}

QString qtFilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList out;
    // The parts are read as pairs of name and patterns: "Alle|*.*" gives "Alle (*.*)". A trailing
    // name without patterns is dropped, and an empty filter yields an empty string.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        // "*.n45; *.s45" becomes "*.n45 *.s45": one blank between patterns, as the file dialog
        // writes its filters itself.
        QStringList muster = teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& m : muster) m = m.trimmed();
        out << teile[i] + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

void Dialoge::zeigen(QWidget* eltern, const Meldung& m) {
    if (!m) return;
    meldung(eltern, m.art == Meldung::Art::Information ? Symbol::Information : Symbol::Fehler,
            QString::fromStdString(m.text));
}

void QtDialoge::meldung(QWidget* eltern, Symbol symbol, const QString& text) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (symbol) {
    case Symbol::Information:
        icon = QMessageBox::Information;
        break;
    case Symbol::Fehler:
        icon = QMessageBox::Critical;
        break;
    case Symbol::Warnung:
        icon = QMessageBox::Warning;
        break;
    case Symbol::Bestaetigung:
        icon = QMessageBox::Question;
        break;
    }
    // The box is modal and lives on the stack: exec returns when it is closed, and OK is its only
    // button.
    QMessageBox box(icon, titel(), mitZeilenumbruechen(text), QMessageBox::Ok, eltern);
    box.exec();
}

Dialoge::Antwort QtDialoge::frage(QWidget* eltern, const QString& text, bool mitAbbrechen,
                                  const QString& titelText) {
    QMessageBox box(QMessageBox::Question, titelText.isEmpty() ? titel() : titelText,
                    mitZeilenumbruechen(text),
                    mitAbbrechen ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                 : (QMessageBox::Yes | QMessageBox::No),
                    eltern);
    // German captions with access keys replace the standard button texts.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    if (mitAbbrechen) box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    // Cancel and any other result, such as closing the box, count as Abbrechen.
    default:
        return Antwort::Abbrechen;
    }
}

QStringList QtDialoge::dateienOeffnen(QWidget* eltern, DateiWahl& wahl, bool mehrere) {
    QFileDialog dlg(eltern, wahl.titel.isEmpty() ? QStringLiteral("Öffnen") : wahl.titel, wahl.ordner);
    dlg.setOption(QFileDialog::DontUseNativeDialog, !m_nativ);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(mehrere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList filter = qtFilter(wahl.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filter.isEmpty()) {
        dlg.setNameFilters(filter);
        // The filter is chosen and found by its place in the list, never by its text: the dialog
        // may rewrite the text.
        const QStringList imDialog = dlg.nameFilters();
        // An index outside 1 to the number of filters leaves the dialog's first filter selected.
        if (wahl.filterIndex >= 1 && wahl.filterIndex <= imDialog.size())
            dlg.selectNameFilter(imDialog[wahl.filterIndex - 1]);
    }
    dialogPlatzieren(dlg, eltern);
    if (dlg.exec() != QDialog::Accepted) return {};
    // indexOf returns -1 when the selected text is not in the list, and filterIndex then keeps its
    // incoming value.
    const int index = dlg.nameFilters().indexOf(dlg.selectedNameFilter());
    if (index >= 0) wahl.filterIndex = index + 1;
    return dlg.selectedFiles();
}

QString QtDialoge::dateiSpeichern(QWidget* eltern, DateiWahl& wahl) {
    QFileDialog dlg(eltern, wahl.titel.isEmpty() ? QStringLiteral("Speichern") : wahl.titel, wahl.ordner);
    dlg.setOption(QFileDialog::DontUseNativeDialog, !m_nativ);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // The default suffix is appended to a typed name without an extension: "tipps" with "n45" is
    // saved as "tipps.n45".
    if (!wahl.standardEndung.isEmpty()) dlg.setDefaultSuffix(wahl.standardEndung);
    if (!wahl.vorschlag.isEmpty()) dlg.selectFile(wahl.vorschlag);
    const QStringList filter = qtFilter(wahl.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filter.isEmpty()) dlg.setNameFilters(filter);
    dialogPlatzieren(dlg, eltern);
    // An empty selection despite acceptance also counts as cancelled, so first() never runs on an
    // empty list.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

void QtDialoge::piep() {
    QApplication::beep();
}

} // namespace remis
