// Every window of the program, registered with its factory. Start-up windows are created in
// this order; the others when first requested. A window that is not listed here does not
// exist in this build, and the buttons that would open it are disabled.
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "shell/tfauswertung.h"
#include "shell/tfmenuleiste.h"
#include "tools/tfnueberk.h"

namespace remis {

void fensterAnmelden(Kontext& k) {
    Fensterverwaltung& f = k.fenster;
    // Start-up windows, in creation order.
    f.anmelden(QStringLiteral("FAuswertung"), [&k] { return new TFAuswertung(k); }, true);
    f.anmelden(QStringLiteral("FMenuleiste"), [&k] { return new TFMenuleiste(k); }, true);
    // Windows created on request.
    f.anmelden(QStringLiteral("FNueberK"), [&k] { return new TFNueberK(k); }, false);
}

} // namespace remis
