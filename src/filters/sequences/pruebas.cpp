/*
 * Turns the definitions of the pattern, sequence and reserve filters into Prueba objects that
 * judge a column given as fourteen bytes, one sign 0, 1 or 2 per match. Each test answers Pasa,
 * the verdict over matches 0..13, and Resumen, which appends bytes describing only the matches in
 * [desde, hasta). The factories return null for a group that is not applied. PasadaReserva gathers
 * one test per reserve member, using the always-true test wherever a member gives none, and
 * attaches the reserve's accepted joint counts.
 */
#include "filters/sequences/pruebas.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "filters/cb/pruebas.h"
#include "filters/groups/comprobaciones.h"
#include "filters/sequences/medidas.h"
#include "model/registro.h"

namespace mv {

namespace {

using Mascaras = std::array<std::uint8_t, 14>;  // signs each match's cell allows, bit per sign

// Definition cells are 1-based and masks 0-based, so cell i+1 fills mask i. Index 0 and cell 15
// are not read here.
Mascaras MascarasDe(const ColumnaPronostico& c) {
    Mascaras m{};
    for (int i = 0; i < 14; ++i) m[std::size_t(i)] = SignosCelda(c[std::size_t(i + 1)]);
    return m;
}

// Counts the matches in [desde, hasta) whose sign has its bit set in the mask. Shifts bind tighter
// than &, so each term is (mask >> sign) & 1. Example: mask 0b101 allows signs 0 and 2, so signs
// 0, 1, 2 over three matches give 2.
inline int Aciertos(const Mascaras& m, const std::uint8_t* s, int desde, int hasta) {
    int n = 0;
    for (int i = desde; i < hasta; ++i) n += m[std::size_t(i)] >> s[i] & 1;
    return n;
}

// Used for a reserve member with nothing to check: it passes every column and adds nothing to a
// summary.
class PruebaSiempreCierta final : public Prueba {
  public:
    bool Pasa(const std::uint8_t*) const override { return true; }
    void Resumen(const std::uint8_t*, int, int, std::string&) const override {}
};

// ---- COINCIDENCIAS --------------------------------------------------------------------

class PruebaCoincidenciasGrupo final : public Prueba {
  public:
    PruebaCoincidenciasGrupo(std::vector<std::array<int, 2>> parejas, const Aciertos16& aceptadas)
        : parejas_(std::move(parejas)), aceptadas_(aceptadas) {}

    // j counts the pairs whose two matches carry the same sign, and that count is looked up in the
    // accepted set. Example: pairs (0,1) and (2,3) on signs 1, 1, 0, 2 give j = 1.
    bool Pasa(const std::uint8_t* s) const override {
        int j = 0;
        for (const auto& p : parejas_) j += s[p[0]] == s[p[1]];
        return aceptadas_[std::size_t(j)] == 1;
    }

    // Pairs inside the stretch count; a pair that crosses it leaves its inner sign.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        // Pairs wholly outside the stretch add nothing. For a given stretch the byte count depends
        // only on the pairs (one per crossing pair plus the final count), so summaries of
        // different columns line up byte for byte.
        int j = 0;
        for (const auto& p : parejas_) {
            const bool da = p[0] >= desde && p[0] < hasta, db = p[1] >= desde && p[1] < hasta;
            if (da && db)
                j += s[p[0]] == s[p[1]];
            else if (da)
                r += char(s[p[0]]);
            else if (db)
                r += char(s[p[1]]);
        }
        r += char(j);
    }

  private:
    std::vector<std::array<int, 2>> parejas_;
    Aciertos16 aceptadas_;
};

// ---- DIFERENCIAS and IF THEN: hits on two prognosis columns ---------------------------

class PruebaDiferenciasGrupo final : public Prueba {
  public:
    PruebaDiferenciasGrupo(const DefDiferencias& d, int g)
        : c1_(MascarasDe(d.DiferenciasColumna1[std::size_t(g)])),
          c2_(MascarasDe(d.DiferenciasColumna2[std::size_t(g)])),
          positivas_(d.DiferenciasPositivas[std::size_t(g)]),
          negativas_(d.DiferenciasNegativas[std::size_t(g)]) {}

    // Passes when the hit difference of column 1 over column 2 is flagged. Zero and positive
    // values index positivas_, and negative ones index negativas_ by their size. Example: 9 hits
    // against 6 gives +3 and reads positivas_[3]; 6 against 9 reads negativas_[3].
    bool Pasa(const std::uint8_t* s) const override {
        const int dif = Aciertos(c1_, s, 0, 14) - Aciertos(c2_, s, 0, 14);
        return dif >= 0 ? positivas_[std::size_t(dif)] == 1 : negativas_[std::size_t(-dif)] == 1;
    }

    // Both hit counts are sums over matches, so their difference splits into a sum over disjoint
    // stretches. One byte holding the partial difference, which may be negative, carries all that
    // a stretch contributes.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        r += char(Aciertos(c1_, s, desde, hasta) - Aciertos(c2_, s, desde, hasta));
    }

  private:
    Mascaras c1_, c2_;
    Aciertos16 positivas_, negativas_;
};

class PruebaIfThenGrupo final : public Prueba {
  public:
    PruebaIfThenGrupo(const DefIfThen& d, int g)
        : si_(MascarasDe(d.IfThenColumnaIF[std::size_t(g)])),
          entonces_(MascarasDe(d.IfThenColumnaTHEN[std::size_t(g)])),
          aciertosSi_(d.IfThenAciertosIF[std::size_t(g)]),
          aciertosEntonces_(d.IfThenAciertosTHEN[std::size_t(g)]) {}

    // Fails only when the IF hit count is accepted and the THEN count is not, the truth table of
    // an implication. Example: IF accepts 5 and THEN accepts 3; 5 IF hits with 2 THEN hits fails,
    // while 4 IF hits passes whatever THEN gives.
    bool Pasa(const std::uint8_t* s) const override {
        return !(aciertosSi_[std::size_t(Aciertos(si_, s, 0, 14))] == 1 &&
                 aciertosEntonces_[std::size_t(Aciertos(entonces_, s, 0, 14))] != 1);
    }

    // Two bytes, the partial IF count then the partial THEN count; each full count is the sum of
    // its partial counts over the stretches.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        r += char(Aciertos(si_, s, desde, hasta));
        r += char(Aciertos(entonces_, s, desde, hasta));
    }

  private:
    Mascaras si_, entonces_;
    Aciertos16 aciertosSi_, aciertosEntonces_;
};

// ---- FIGURAS X-2 ----------------------------------------------------------------------

class PruebaFigurasGrupo final : public Prueba {
  public:
    PruebaFigurasGrupo(const DefFiguras& d, int g)
        : aceptadas_(d.FigurasAceptadas[std::size_t(g)]) {
        // Definition matches are 1-based, so match m marks en_[m-1].
        for (int m = 1; m <= 14; ++m)
            en_[std::size_t(m - 1)] = d.FigurasPartidos[std::size_t(g)][std::size_t(m)] == 1;
    }

    // x counts sign 1 and e counts sign 2 among the ticked matches, and the accepted table is read
    // as [x][e]. Example: ticked signs 1, 1, 2, 0 give x = 2 and e = 1.
    bool Pasa(const std::uint8_t* s) const override {
        int x = 0, e = 0;
        Contar(s, 0, 14, x, e);
        return aceptadas_[std::size_t(x)][std::size_t(e)] == 1;
    }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        int x = 0, e = 0;
        Contar(s, desde, hasta, x, e);
        r += char(x);
        r += char(e);
    }

  private:
    // Adds to x and e rather than setting them, so callers start both at zero. Unticked matches
    // are skipped.
    void Contar(const std::uint8_t* s, int desde, int hasta, int& x, int& e) const {
        for (int i = desde; i < hasta; ++i)
            if (en_[std::size_t(i)]) {
                x += s[i] == 1;
                e += s[i] == 2;
            }
    }
    std::array<bool, 14> en_{};
    std::array<Aciertos16, 16> aceptadas_;
};

// ---- DIBUJOS DE VARIANTES -------------------------------------------------------------

// A drawing as its run lengths, longest first, four bits each (a run is 1..14 long and
// 14 matches hold at most seven runs); 0 is the drawing "0".
using ClaveDibujo = std::uint32_t;

// Sorts the first n runs longest first, in place in the caller's array, so drawings with the same
// runs in any order share a key. It then packs run i into bits 4i..4i+3. Example: runs 2, 5, 1
// sort to 5, 2, 1 and give 0x125; n = 0 gives 0.
ClaveDibujo Clave(std::array<int, 8>& rachas, int n) {
    for (int i = 1; i < n; ++i)  // longest first; at most seven runs
        for (int j = i; j > 0 && rachas[std::size_t(j - 1)] < rachas[std::size_t(j)]; --j)
            std::swap(rachas[std::size_t(j - 1)], rachas[std::size_t(j)]);
    ClaveDibujo k = 0;
    for (int i = 0; i < n; ++i) k |= ClaveDibujo(rachas[std::size_t(i)]) << (4 * i);
    return k;
}

// The key of an accepted text when it is a drawing a column can have with `numero`
// signs: written exactly as the drawing of its runs.
bool ClaveDeTexto(const std::string& texto, int numero, ClaveDibujo& clave) {
    std::array<int, 8> rachas{};
    int n = 0, suma = 0;
    // The text "0" means no runs, so n and suma stay 0 and only numero 0 can accept it.
    if (texto != "0") {
        std::size_t i = 0;
        while (i <= texto.size()) {
            // Each piece runs to the next '-' or to the end. After the last piece, i passes the
            // end and the loop stops. An empty text or an empty piece fails from_chars and is
            // refused.
            const std::size_t f = std::min(texto.find('-', i), texto.size());
            int v = 0;
            const auto [p, ec] = std::from_chars(texto.data() + i, texto.data() + f, v);
            // A piece must be a whole number from 1 to 14 with nothing after it. An eighth piece
            // is refused.
            if (ec != std::errc{} || p != texto.data() + f || v < 1 || v > 14 || n == 7)
                return false;
            rachas[std::size_t(n++)] = v;
            suma += v;
            i = f + 1;
        }
    }
    // The runs must add up to the sign count the text is listed under.
    if (suma != numero) return false;
    std::vector<int> lista(rachas.begin(), rachas.begin() + n);
    // The text must equal TextoDibujo's rendering of its own runs, so any other spelling of the
    // same runs is refused rather than keyed.
    if (TextoDibujo(lista) != texto) return false;
    clave = Clave(rachas, n);
    return true;
}

class PruebaDibujosGrupo final : public Prueba {
  public:
    // partidos_ keeps the ticked matches in order for Pasa, and en_ gives Resumen a per-index
    // check.
    PruebaDibujosGrupo(const DefDibujos& d, int g) {
        for (int m = 1; m <= 14; ++m) {
            if (d.DibujosPartidos[std::size_t(g)][std::size_t(m)] != 1) continue;
            en_[std::size_t(m - 1)] = true;
            partidos_.push_back(m - 1);
        }
        // tipo_[s] holds whether sign s belongs to the group's kind, as SignoDelTipo reports it.
        for (std::uint8_t s = 0; s < 3; ++s)
            tipo_[s] = SignoDelTipo(d.DibujosTipo[std::size_t(g)], s);
        // Only sign counts flagged in DibujosNumeros get a list. A text that ClaveDeTexto refuses
        // is dropped silently, so a count whose texts are all refused keeps an empty list and
        // fails every column.
        for (int n = 0; n <= 15; ++n) {
            if (d.DibujosNumeros[std::size_t(g)][std::size_t(n)] != 1) continue;
            for (const std::string& t : d.DibujosAceptados[std::size_t(g)][std::size_t(n)]) {
                ClaveDibujo k = 0;
                if (ClaveDeTexto(t, n, k)) aceptadas_[std::size_t(n)].push_back(k);
            }
        }
    }

    // Runs are streaks of kind signs among the ticked matches taken in order, so two ticked
    // matches join one run even with unticked matches between them. Example: ticked kinds yes,
    // yes, no, yes give runs 2 and 1 and numero 3.
    bool Pasa(const std::uint8_t* s) const override {
        std::array<int, 8> rachas{};
        int n = 0, numero = 0, actual = 0;
        for (int m : partidos_) {
            if (tipo_[s[m]]) {
                ++actual;
                ++numero;
            } else if (actual > 0) {
                rachas[std::size_t(n++)] = actual;
                actual = 0;
            }
        }
        if (actual > 0) rachas[std::size_t(n++)] = actual;
        const auto& lista = aceptadas_[std::size_t(numero)];
        // A count with no accepted drawing fails before any key is built.
        if (lista.empty()) return false;
        const ClaveDibujo k = Clave(rachas, n);
        return std::find(lista.begin(), lista.end(), k) != lista.end();
    }

    // Which of the group's matches in the stretch carry a sign of the kind.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        // Bit b stands for the b-th ticked match inside the stretch. Two bytes, low byte first,
        // hold up to fourteen bits.
        unsigned bits = 0, b = 0;
        for (int i = desde; i < hasta; ++i)
            if (en_[std::size_t(i)]) bits |= unsigned(tipo_[s[i]]) << b++;
        r += char(bits & 0xff);
        r += char(bits >> 8);
    }

  private:
    std::array<bool, 14> en_{};
    std::vector<int> partidos_;
    std::array<bool, 3> tipo_{};
    std::array<std::vector<ClaveDibujo>, 16> aceptadas_;
};

// ---- SECUENCIAS -----------------------------------------------------------------------

class PruebaSecuenciasGrupo final : public Prueba {
  public:
    PruebaSecuenciasGrupo(const DefSecuencias& d, int g) {
        // The group's length comes from its first sequence's slot. Each window in ventanas_ lists
        // the largo_ match indexes that rows 1..largo_ are compared with.
        activas_ = SecuenciasActivas(d, g);
        largo_ = LongitudSecuencia(d, DefSecuencias::Slot(g, 1));
        ventanas_ = VentanasSecuencias(d, g, largo_);
        for (int k = 0; k < activas_; ++k) {
            const int slot = DefSecuencias::Slot(g, k + 1);
            for (int j = 0; j < largo_; ++j) {
                const std::uint8_t m =
                    SignosCelda(d.SecuenciasPatrones[std::size_t(slot)][std::size_t(j + 1)]);
                // Storage is transposed: for row j and sign s, one 16-bit word lists every
                // sequence that accepts s there, so Pasa tests all sequences of a window at once.
                for (int s = 0; s < 3; ++s)
                    if (m >> s & 1)
                        filas_[std::size_t(j)][std::size_t(s)] |= std::uint16_t(1u << k);
            }
            veces_[std::size_t(k)] = d.SecuenciasVeces[std::size_t(slot)];
        }
        acertadas_ = d.SecuenciasAcertadas[std::size_t(g)];
    }

    bool Pasa(const std::uint8_t* s) const override {
        std::array<int, kSecuenciasPorGrupo> veces{};
        for (const auto& v : ventanas_) {
            // m starts with one bit per active sequence. Each row keeps only the sequences whose
            // cell accepts the window's sign there, and the loop stops as soon as none is left.
            // Each surviving bit adds one occurrence to its sequence.
            std::uint16_t m = Todas();
            for (int j = 0; j < largo_ && m; ++j) m &= filas_[std::size_t(j)][s[v[std::size_t(j)]]];
            for (int k = 0; m; ++k, m >>= 1) veces[std::size_t(k)] += m & 1;
        }
        // i counts the sequences whose occurrence count lies in their accepted set, and that
        // number is looked up in acertadas_. Example: three sequences whose counts are accepted,
        // refused and accepted give i = 2.
        int i = 0;
        for (int k = 0; k < activas_; ++k)
            i += veces_[std::size_t(k)][std::size_t(veces[std::size_t(k)])] == 1;
        return acertadas_[std::size_t(i)] == 1;
    }

    // Windows inside the stretch are counted per sequence; a window that crosses its
    // ends leaves which sequences its inner part still matches. A sequence's count then
    // matters only through the flags of its accepted set from that count on, over as many
    // values as windows lie beyond the stretch: those flags are its summary.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        std::array<int, kSecuenciasPorGrupo> veces{};
        // fuera counts every window not wholly inside the stretch, including windows with no
        // position in it. Those windows add no bytes but still widen the range of flags below.
        int fuera = 0;
        for (const auto& v : ventanas_) {
            std::uint16_t m = Todas();
            int dentro = 0;
            for (int j = 0; j < largo_; ++j) {
                const int p = v[std::size_t(j)];
                if (p < desde || p >= hasta) continue;
                ++dentro;
                m &= filas_[std::size_t(j)][s[p]];
            }
            if (dentro == largo_) {
                for (int k = 0; m; ++k, m >>= 1) veces[std::size_t(k)] += m & 1;
                continue;
            }
            ++fuera;
            // A window that crosses an end gives two bytes, low byte first, naming the sequences
            // its inner positions still allow.
            if (dentro > 0) {
                r += char(m & 0xff);
                r += char(m >> 8);
            }
        }
        for (int k = 0; k < activas_; ++k) {
            unsigned banderas = 0;
            // Bit t holds whether count veces+t is accepted, for t from 0 to fuera and never past
            // 15. Example: 2 occurrences inside and 3 windows outside give the flags of counts 2,
            // 3, 4 and 5.
            for (int t = 0; t <= fuera && veces[std::size_t(k)] + t <= 15; ++t)
                banderas |=
                    unsigned(veces_[std::size_t(k)][std::size_t(veces[std::size_t(k)] + t)] == 1)
                    << t;
            r += char(banderas & 0xff);
            r += char(banderas >> 8);
        }
    }

  private:
    // The low activas_ bits are set: 3 active sequences give 0b111.
    std::uint16_t Todas() const { return std::uint16_t((1u << activas_) - 1); }

    int activas_ = 0, largo_ = 0;
    std::vector<std::vector<int>> ventanas_;
    // filas_[j][sign]: the sequences whose row j+1 the sign hits, bit k for sequence k+1.
    std::array<std::array<std::uint16_t, 3>, kFilasSecuencia> filas_{};
    std::array<Aciertos16, kSecuenciasPorGrupo> veces_{};
    Aciertos16 acertadas_{};
};

}  // namespace

std::unique_ptr<Prueba> PruebaSiempre() { return std::make_unique<PruebaSiempreCierta>(); }

std::unique_ptr<Prueba> PruebaCoincidencias(const DefCoincidencias& d, int g) {
    // A group whose last pair index is 0 has nothing to compare and gets no test.
    if (UltimaParejaCoincidencias(d, g) == 0) return nullptr;
    return std::make_unique<PruebaCoincidenciasGrupo>(ParejasCoincidencias(d, g),
                                                      d.CoincidenciasAciertos[std::size_t(g)]);
}

std::unique_ptr<Prueba> PruebaDiferencias(const DefDiferencias& d, int g) {
    if (!DiferenciasAplicada(d, g)) return nullptr;
    return std::make_unique<PruebaDiferenciasGrupo>(d, g);
}

std::unique_ptr<Prueba> PruebaIfThen(const DefIfThen& d, int g) {
    if (!IfThenAplicado(d, g)) return nullptr;
    return std::make_unique<PruebaIfThenGrupo>(d, g);
}

std::unique_ptr<Prueba> PruebaFiguras(const DefFiguras& d, int g) {
    if (PartidosFiguras(d, g) == 0) return nullptr;
    return std::make_unique<PruebaFigurasGrupo>(d, g);
}

std::unique_ptr<Prueba> PruebaDibujos(const DefDibujos& d, int g) {
    if (!DibujosAplicado(d, g)) return nullptr;
    return std::make_unique<PruebaDibujosGrupo>(d, g);
}

std::unique_ptr<Prueba> PruebaSecuencias(const DefSecuencias& d, int g) {
    if (SecuenciasActivas(d, g) == 0) return nullptr;
    return std::make_unique<PruebaSecuenciasGrupo>(d, g);
}

Pasada PasadaReserva(const Combinacion& c, int r) {
    Pasada p;
    // Tests follow MiembrosReserva's order one for one. Only members of the sequence, CB-related
    // and related-group filters get a real test. Any other filter, or a null from a factory,
    // becomes PruebaSiempre, so the list never has a gap.
    for (const MiembroReserva& m : MiembrosReserva(c, r, true)) {
        std::unique_ptr<Prueba> t;
        if (m.filtro == kFiltroSecuencias) t = PruebaSecuencias(c.filtros.secuencias, m.grupo);
        if (m.filtro == kFiltroCBRelacionadas)
            t = PruebaCBRelacionadas(c.filtros.cbRelacionadas, m.grupo);
        if (m.filtro == kFiltroGruposRelacionados)
            t = PruebaGrupoRelacionado(c.filtros.gruposRelacionados, m.grupo);
        p.pruebas.push_back(t ? std::move(t) : PruebaSiempre());
    }
    // When EnUso reports the pass unused, it is returned without the joint flag or the accepted
    // counts.
    if (!p.EnUso()) return p;
    p.conjunta = true;
    const Aciertos80& a = c.filtros.reservas.ReservasAcertados[std::size_t(r)];
    // The reserve's accepted counts are copied whole into the pass.
    p.acertadas.assign(a.begin(), a.end());
    return p;
}

}  // namespace mv
