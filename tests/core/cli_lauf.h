// Runs command lines of remisfuchs-cli against string streams, for the CLI tests.
#pragma once

#include "befehle.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>

namespace remis::cli {

struct Lauf {
    int status;
    std::string out, err;
};

inline Lauf starte(const Argumente& args) {
    std::ostringstream out, err;
    const int status = ausfuehren(args, out, err);
    return {status, out.str(), err.str()};
}

// A command line that must be refused with exactly this message and no output.
struct FehlerFall {
    Argumente args;
    std::string meldung;
};

inline void erwarteFehler(std::span<const FehlerFall> faelle) {
    for (const auto& f : faelle) {
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.status, kFehlerEingabe) << f.args.back();
        EXPECT_EQ(l.err, f.meldung);
        EXPECT_EQ(l.out, "");
    }
}

} // namespace remis::cli
