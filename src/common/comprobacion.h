#pragma once
// The shape of a filter check, shared by the engine and the filter families. A check is
// one or more passes over the live columns; a pass is a list of tests prepared once per
// run from the definition, and a column passes when every test of the pass lets it
// through (or, with joint hits, when the number of tests it passes is allowed).
//
// Besides judging a whole column, a test can summarise a stretch of matches: two
// stretches with equal summaries must behave alike whatever the rest of the column
// holds. The engine uses that to judge a whole system from tables over half-columns, so
// a summary that leaves out something the test reads gives wrong results.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class Prueba {
  public:
    virtual ~Prueba() = default;
    // s: the fourteen sign codes of a column.
    virtual bool Pasa(const std::uint8_t* s) const = 0;
    // Appends to `r` a summary of matches [desde, hasta) (0-based) of s that, together
    // with the other matches, decides Pasa. Only those matches of s are read.
    virtual void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const = 0;
    // The matches (bit m for match m, 0-based) whose signs the test reads: two columns
    // equal on them must behave alike. The engine then summarises each distinct reading
    // of a half once, so a test of few matches says so here.
    virtual std::uint16_t Partidos() const { return 0x3fff; }
    // A test whose summaries would be many (values rather than counts) may build the
    // engine's table itself. `hi` and `lo` are the patterns of the two halves, matches
    // [0, corte) and [corte, 14) (match m's sign at bits 2m..2m+1); it fills `claseHi` (a class per
    // `hi` pattern) and `mapas`
    // ((lo.size() + 63) / 64 words per class: bit l set when the column made of a
    // pattern of the class and `lo`[l] passes). False: the engine builds the table from
    // the summaries.
    virtual bool Tabla(const std::vector<std::uint32_t>& /*hi*/,
                       const std::vector<std::uint32_t>& /*lo*/, int /*corte*/,
                       std::vector<std::int32_t>& /*claseHi*/,
                       std::vector<std::uint64_t>& /*mapas*/) const {
        return false;
    }
};

struct Pasada {
    std::vector<std::unique_ptr<Prueba>> pruebas;  // empty: nothing to check, no walk
    // Joint hits: instead of needing every test, the column passes when the number of
    // tests it passes has its flag at 1 in `acertadas` (an index past the end: no pass).
    bool conjunta = false;
    std::vector<std::int16_t> acertadas;

    bool EnUso() const { return !pruebas.empty(); }
    bool Pasa(const std::uint8_t* s) const {
        if (!EnUso()) return true;
        std::size_t n = 0;
        for (const auto& p : pruebas) {
            const bool ok = p->Pasa(s);
            if (!conjunta && !ok) return false;
            n += ok;
        }
        return !conjunta || (n < acertadas.size() && acertadas[n] == 1);
    }
};

}  // namespace mv
