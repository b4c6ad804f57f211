// The tables of the statistics window (`G3` .. `G6`): headings, data cells bold and centred on
// white, filled from a core result.
#pragma once

#include "stats/statistik.h"

#include <QFont>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace remis {

QFont fetteSchrift();

// A read-only table with column headings; `zeilenKopf` heads column 0, which names the rows.
QTableWidget* statistiktabelle(QWidget* eltern, const char* name, const QString& zeilenKopf,
                               const QStringList& spalten, const QStringList& zeilen);

// The five range rows (a range without a name stays empty).
void bereicheFuellen(QTableWidget* g3, const Gewinnstatistik& g, const std::array<std::string, 5>& namen);
void nachbarnFuellen(QTableWidget* g4, const Gewinnstatistik& g);
void abstaendeFuellen(QTableWidget* g5, const Gewinnstatistik& g);
void kleinsteFuellen(QTableWidget* g6, const Gewinnstatistik& g);
// Every data cell empty (no history).
void tabelleLeeren(QTableWidget* t);

} // namespace remis
