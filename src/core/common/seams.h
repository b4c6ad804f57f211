// Seams for what a test cannot drive directly: the current time and the random source.
// The program uses the system implementations; tests hand in fixed ones.
#pragma once

#include <cstdint>
#include <random>

namespace remis {

// "Now" as days since 30 Dec 1899 (local time).
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual double jetzt() const = 0;
};

class SystemUhr final : public Uhr {
public:
    double jetzt() const override;
};

class FesteUhr final : public Uhr {
public:
    explicit FesteUhr(double tage) : m_tage(tage) {}
    double jetzt() const override { return m_tage; }
    void setzen(double tage) { m_tage = tage; }

private:
    double m_tage;
};

// Uniform random integers; seeded from the clock in the program, fixed in tests.
class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    // Uniform in 0..grenze-1 (grenze > 0).
    virtual std::uint32_t zufall(std::uint32_t grenze) = 0;
};

class MtZufall final : public Zufallsquelle {
public:
    explicit MtZufall(std::uint64_t saat) : m_gen(saat) {}
    static MtZufall ausUhrzeit();
    std::uint32_t zufall(std::uint32_t grenze) override {
        return std::uniform_int_distribution<std::uint32_t>(0, grenze - 1)(m_gen);
    }

private:
    std::mt19937_64 m_gen;
};

} // namespace remis
