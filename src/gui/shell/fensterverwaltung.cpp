/*
 * Keeps the registered windows in a vector in registration order, each with its factory, start-up
 * flag and a QPointer to the current instance. Lookup by name ignores case and takes the first
 * match. holen creates a missing window through the factory, and zeigen builds on holen. A window
 * deleted on close reads as null through its QPointer, so the next request builds it again.
 */
#include "shell/fensterverwaltung.h"

namespace remis {

void Fensterverwaltung::anmelden(const QString& name, Fabrik fabrik, bool beimStart) {
    // Duplicates are not rejected; a later entry with the same name in any case is never found.
    m_eintraege.push_back({name, std::move(fabrik), beimStart, {}});
}

Fensterverwaltung::Eintrag* Fensterverwaltung::finden(const QString& name) {
    for (auto& e : m_eintraege)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

const Fensterverwaltung::Eintrag* Fensterverwaltung::finden(const QString& name) const {
    return const_cast<Fensterverwaltung*>(this)->finden(name);
}

bool Fensterverwaltung::verfuegbar(const QString& name) const {
    return finden(name) != nullptr;
}

QStringList Fensterverwaltung::namen() const {
    QStringList n;
    for (const auto& e : m_eintraege) n << e.name;
    return n;
}

QWidget* Fensterverwaltung::fenster(const QString& name) const {
    const Eintrag* e = finden(name);
    return e ? e->fenster.data() : nullptr;
}

QWidget* Fensterverwaltung::holen(const QString& name) {
    Eintrag* e = finden(name);
    if (e == nullptr) return nullptr;
    if (e->fenster.isNull()) {
        // A factory returning nullptr leaves the entry empty, so the next request tries again.
        QWidget* w = e->fabrik();
        if (w == nullptr) return nullptr;
        if (w->objectName().isEmpty()) w->setObjectName(e->name);
        // Start-up windows lack delete-on-close, so closing them never destroys them.
        if (!e->beimStart) w->setAttribute(Qt::WA_DeleteOnClose);
        e->fenster = w;
    }
    return e->fenster.data();
}

QWidget* Fensterverwaltung::zeigen(const QString& name) {
    QWidget* w = holen(name);
    if (w == nullptr) return nullptr;
    if (w->isMinimized() || w->isMaximized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

bool Fensterverwaltung::erzeugeStartfenster() {
    bool alle = true;
    for (auto& e : m_eintraege)
        if (e.beimStart && e.fenster.isNull()) alle = holen(e.name) != nullptr && alle;
    return alle;
}

} // namespace remis
