// The hook through which team names become search names for the live query. The mapping
// file of the live-score module replaces the identity mapping used until then.
#pragma once

#include <string>

namespace remis {

class Namenszuordnung {
public:
    virtual ~Namenszuordnung() = default;
    // The name as the live-score pages spell it.
    virtual std::string Zuordnen(const std::string& name) const = 0;
};

class IdentischeZuordnung final : public Namenszuordnung {
public:
    std::string Zuordnen(const std::string& name) const override { return name; }
};

// Pairing text of one match: mapped home name, " - ", mapped away name.
inline std::string Suchname(const Namenszuordnung& z, const std::string& heim, const std::string& gast) {
    return z.Zuordnen(heim) + " - " + z.Zuordnen(gast);
}

} // namespace remis
