// The background worker of the row windows: long jobs (filter runs, loads, saves and exports of
// large tables, the system windows' coverage test) run on a thread of their own over a snapshot
// of the data they need, so the window never freezes. One job at a time.
//
// A job receives a `Fortschritt` (pools/filter.h): its reports go into atomics that a UI timer
// turns into the `fortschritt` signal (the window's gauges), and its stop flag is set by
// `stoppen()`. When the job has returned, its `fertig` function runs on the UI thread and gets
// whether the job was stopped; only there may the job's result touch widgets or shared tables.
// `beendet` is emitted just before `fertig` runs, in the same call (a QSignalSpy::wait on it
// returns after `fertig`).
//
// Tests: `anhaltenBeiErsterMeldung(true)` makes the next job wait at its first progress report
// (`haeltAn()` tells that it got there) until `freigeben()` or `stoppen()`.
#pragma once

#include "pools/filter.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;
class QTimer;

namespace remis {

class Hintergrundlauf : public QObject {
    Q_OBJECT
public:
    using Arbeit = std::function<void(const Fortschritt&)>;
    using Fertig = std::function<void(bool gestoppt)>;

    explicit Hintergrundlauf(QObject* eltern = nullptr);
    // Stops a running job and waits for it (its `fertig` is not run any more).
    ~Hintergrundlauf() override;

    bool laeuft() const { return m_thread != nullptr; }
    // False (and nothing started) while another job runs.
    bool starten(Arbeit arbeit, Fertig fertig);
    // Asks the job to end at its next progress report.
    void stoppen();
    // Blocks until the job has ended and its `fertig` has run (program close).
    void warten();

    // The last report: stage (1-based, 0 before the first), position and total within it.
    int stufe() const { return m_stufe.load(); }
    qint64 position() const { return m_pos.load(); }
    qint64 gesamt() const { return m_gesamt.load(); }

    void anhaltenBeiErsterMeldung(bool an) { m_anhalten = an; }
    bool haeltAn() const { return m_haeltAn.load(); }
    void freigeben();

signals:
    void gestartet();
    void fortschritt(int stufe, qint64 position, qint64 gesamt);
    void beendet(bool gestoppt);

private:
    void melden(int stufe, std::int64_t pos, std::int64_t gesamt);
    void abschliessen();

    QThread* m_thread = nullptr;
    quint64 m_nummer = 0;
    QTimer* m_takt = nullptr;
    Fertig m_fertig;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_stufe{0};
    std::atomic<qint64> m_pos{0}, m_gesamt{0};
    bool m_anhalten = false;
    std::atomic<bool> m_haeltAn{false};
    bool m_ersteMeldung = true; // worker thread only
    bool m_freigegeben = false; // under m_sperre
    std::mutex m_sperre;
    std::condition_variable m_wecker;
};

} // namespace remis
