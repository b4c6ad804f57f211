// The rule of the match-day window's four tile views.
#include "matchday/kachelansicht.h"

#include <gtest/gtest.h>

namespace remis {
namespace {

TEST(Kachelansicht, JedeAnsichtWaehltIhreSpiele) {
    constexpr double jetzt = 45367.5; // 16.03.2024 12:00
    Spielplan plan;
    for (int n = 1; n <= kSpiele; ++n) plan.Anpfiff[n] = jetzt + 0.1; // not started, open
    plan.Anpfiff[1] = jetzt - 0.1;                                    // started, closed
    plan.Zu[1] = true;
    plan.Anpfiff[2] = jetzt - 0.1;       // started, open
    plan.Anpfiff[3] = jetzt;             // kicks off this instant: not running yet
    plan.Zu[4] = true;                   // closed before kick-off
    plan.Anpfiff[5] = kAnpfiffUnbekannt; // no kick-off given, open: counts as started
    Zahlenmenge alle;
    for (int n = 1; n <= kSpiele; ++n) alle.einfuegen(n);

    const struct {
        Kachelansicht ansicht;
        Zahlenmenge erwartet;
    } faelle[] = {
        {Kachelansicht::Laufende, {2, 5}},
        {Kachelansicht::Alle, alle},
        {Kachelansicht::Beendete, {1, 4}},
        {Kachelansicht::Offene, alle.ohne({1, 4})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.ansicht));
        EXPECT_EQ(sichtbareSpiele(plan, f.ansicht, jetzt).zahlen(), f.erwartet.zahlen());
    }
}

TEST(Kachelansicht, LaufendeFolgtDerUhr) {
    Spielplan plan;
    for (int n = 1; n <= kSpiele; ++n) plan.Anpfiff[n] = 100.0 + n;
    // At 120.5 the matches 1..20 have kicked off.
    EXPECT_EQ(sichtbareSpiele(plan, Kachelansicht::Laufende, 120.5).groesse(), 20);
    EXPECT_TRUE(sichtbareSpiele(plan, Kachelansicht::Laufende, 101.0).leer());
}

} // namespace
} // namespace remis
