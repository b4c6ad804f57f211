// Every window of the program, registered with its factory. Start-up windows are created in
// this order; the others when first requested. A window that is not listed here does not
// exist in this build, and the buttons that would open it are disabled.
#include "eingabe/tfeingaben.h"
#include "eingabe/tfeingabesys.h"
#include "fixtures/tfeingabe.h"
#include "matchday/tfgzeingabe.h"
#include "matchday/tfmain.h"
#include "pools/tfbaukasten.h"
#include "pools/tffilter.h"
#include "pools/tfoptionen.h"
#include "pools/tfpoolkombis.h"
#include "pools/tfzufall.h"
#include "printing/tfdetail.h"
#include "printing/tfdruck.h"
#include "shell/fensternamen.h"
#include "shell/fensterverwaltung.h"
#include "shell/programmstart.h"
#include "shell/tfauswertung.h"
#include "shell/tfmenuleiste.h"
#include "stats/tfstat2.h"
#include "systems/tfsystemtest.h"
#include "systems/tfsystemwahl.h"
#include "systems/tfzauber.h"
#include "tickets/tflook.h"
#include "tools/tfabbild.h"
#include "tools/tfinfo.h"
#include "tools/tfkal.h"
#include "tools/tfneu.h"
#include "tools/tfnueberk.h"

namespace remis {

void fensterAnmelden(Kontext& k) {
    Fensterverwaltung& f = k.fenster;
    // Start-up windows, in creation order.
    f.anmelden(
        fensternamen::kFAuswertung, [&k] { return new TFAuswertung(k); }, true);
    f.anmelden(
        fensternamen::kFMain, [&k] { return new TFMain(k); }, true);
    f.anmelden(
        fensternamen::kFMenuleiste, [&k] { return new TFMenuleiste(k); }, true);
    f.anmelden(
        fensternamen::kFSystemwahl, [&k] { return new TFSystemwahl(k); }, true);
    f.anmelden(
        fensternamen::kFEingabe, [&k] { return new TFEingabe(k); }, true);
    f.anmelden(
        fensternamen::kFSystemtest, [&k] { return new TFSystemtest(k); }, true);
    f.anmelden(
        fensternamen::kFEingabeSys, [&k] { return new TFEingabeSys(k); }, true);
    f.anmelden(
        fensternamen::kFFilter, [&k] { return new TFFilter(k); }, true);
    f.anmelden(
        fensternamen::kFOptionen, [&k] { return new TFOptionen(k); }, true);
    f.anmelden(
        fensternamen::kFZauber, [&k] { return new TFZauber(k); }, true);
    f.anmelden(
        fensternamen::kFAbbild, [&k] { return new TFAbbild(k); }, true);
    f.anmelden(
        fensternamen::kFBaukasten, [&k] { return new TFBaukasten(k); }, true);
    // Created at start-up, but freed when closed and created anew on the next request.
    f.anmelden(
        fensternamen::kFGZEingabe, [&k] { return new TFGZEingabe(k); }, true);
    // The last start-up window: pool and combination list stay for the whole run.
    f.anmelden(
        fensternamen::kFPoolkombis, [&k] { return new TFPoolkombis(k); }, true);
    // Windows created on request.
    f.anmelden(
        fensternamen::kFNueberK, [&k] { return new TFNueberK(k); }, false);
    f.anmelden(
        fensternamen::kFKal, [&k] { return new TFKal(k); }, false);
    // The normal-ticket entry keeps its text and tables once created: closing only hides it.
    f.anmelden(
        fensternamen::kFEingabeN, [&k] { return new TFEingabeN(k); }, false);
    // The row search stays once created: closing only hides it.
    f.anmelden(
        fensternamen::kFLook, [&k] { return new TFLook(k); }, false);
    // Slip printing and its detail window stay once created: closing only hides them.
    f.anmelden(
        fensternamen::kFDruck, [&k] { return new TFDruck(k); }, false);
    f.anmelden(
        fensternamen::kFDetail,
        [&k]() -> QWidget* {
            auto* druck = qobject_cast<TFDruck*>(k.fenster.holen(fensternamen::kFDruck));
            return new TFDetail(k, *druck);
        },
        false);
    // The update window: the download of the team-name mapping.
    f.anmelden(
        fensternamen::kFNeu, [&k] { return new TFNeu(k); }, false);
    // The random row generator: freed when closed.
    f.anmelden(
        fensternamen::kFZufall, [&k] { return new TFZufall(k); }, false);
    // The winning-number statistics: freed when closed, created anew on the next request.
    f.anmelden(
        fensternamen::kFStat2, [&k] { return new TFStat2(k); }, false);
    // The about window: freed when closed.
    f.anmelden(
        fensternamen::kFInfo, [&k] { return new TFInfo(k); }, false);
}

} // namespace remis
