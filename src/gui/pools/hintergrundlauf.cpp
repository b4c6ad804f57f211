/*
 * Runs one job at a time on a QThread and bridges it to the UI thread. starten resets the shared
 * atomics, hands the job a Fortschritt whose reports go through melden and whose stop flag is
 * m_stop, and starts a 50 ms timer that turns the atomics into the fortschritt signal. The
 * thread's finished signal comes back queued, and abschliessen then deletes the thread, emits a
 * last report and runs fertig. The test hold in melden waits on m_wecker under m_sperre until
 * freigeben or stoppen notifies it.
 */
#include "pools/hintergrundlauf.h"

#include <QThread>
#include <QTimer>

namespace remis {

Hintergrundlauf::Hintergrundlauf(QObject* eltern) : QObject(eltern) {
    m_takt = new QTimer(this);
    m_takt->setInterval(50);
    // The timer reads only atomics, so reports between two ticks just overwrite each other and the
    // gauges lag by at most one tick.
    connect(m_takt, &QTimer::timeout, this, [this] { emit fortschritt(stufe(), position(), gesamt()); });
}

Hintergrundlauf::~Hintergrundlauf() {
    if (!m_thread) return;
    // fertig is dropped first so it never runs. stoppen also wakes a job held at its first report,
    // without which wait() could block for good.
    m_fertig = nullptr;
    stoppen();
    m_thread->wait();
    delete m_thread;
}

bool Hintergrundlauf::starten(Arbeit arbeit, Fertig fertig) {
    if (m_thread) return false;
    m_stop = false;
    m_stufe = 0;
    m_pos = 0;
    m_gesamt = 0;
    m_haeltAn = false;
    m_ersteMeldung = true;
    {
        std::lock_guard<std::mutex> s(m_sperre);
        // The hold is decided at start under the same lock as melden and freigeben, so a freigeben
        // between here and the first report is not lost.
        m_freigegeben = !m_anhalten;
    }
    m_fertig = std::move(fertig);
    Fortschritt f;
    f.stop = &m_stop;
    f.melden = [this](int st, std::int64_t pos, std::int64_t ges) { melden(st, pos, ges); };
    // f.stop points into this object, so the object must outlive the thread; the destructor waits
    // for it.
    m_thread = QThread::create([arbeit = std::move(arbeit), f] { arbeit(f); });
    // Queued to this object's (the UI) thread; a report of an older job (finished by warten())
    // is ignored.
    const quint64 nummer = ++m_nummer;
    connect(
        m_thread, &QThread::finished, this,
        [this, nummer] {
            if (nummer == m_nummer) abschliessen();
        },
        Qt::QueuedConnection);
    m_takt->start();
    emit gestartet();
    m_thread->start();
    return true;
}

void Hintergrundlauf::melden(int st, std::int64_t pos, std::int64_t ges) {
    m_stufe = st;
    m_pos = pos;
    m_gesamt = ges;
    // Only the first report can hold; later ones only store their values.
    if (!m_ersteMeldung) return;
    m_ersteMeldung = false;
    std::unique_lock<std::mutex> s(m_sperre);
    if (m_freigegeben) return;
    m_haeltAn = true;
    // The predicate covers spurious wakeups and lets stoppen release the hold as well as
    // freigeben.
    m_wecker.wait(s, [this] { return m_freigegeben || m_stop.load(); });
    m_haeltAn = false;
}

void Hintergrundlauf::freigeben() {
    std::lock_guard<std::mutex> s(m_sperre);
    m_freigegeben = true;
    m_wecker.notify_all();
}

void Hintergrundlauf::stoppen() {
    std::lock_guard<std::mutex> s(m_sperre);
    m_stop = true;
    m_wecker.notify_all();
}

void Hintergrundlauf::warten() {
    if (!m_thread) return;
    m_thread->wait();
    abschliessen();
}

void Hintergrundlauf::abschliessen() {
    if (!m_thread) return; // already finished by warten()
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_takt->stop();
    const bool gestoppt = m_stop.load();
    emit fortschritt(stufe(), position(), gesamt());
    // m_thread is already null and fertig is moved out, so a fertig that calls starten installs
    // its own m_fertig without it being cleared here.
    Fertig fertig = std::move(m_fertig);
    m_fertig = nullptr;
    // Windows re-enable their buttons first, so a message that `fertig` shows does not stand
    // over a window that still looks busy.
    emit beendet(gestoppt);
    if (fertig) fertig(gestoppt);
}

} // namespace remis
