/*
 * Builds the passes of the sign-count filters. Each pass holds one PruebaConjunto for each
 * allowed-value set that constrains anything. A test measures the 14-sign column as a count, a
 * longest run, a greatest distance between signs of a class, or an interruption count, and it
 * passes when the set holds a nonzero entry at that value. Resumen appends raw bytes that
 * summarise the slice [desde, hasta) of the column under the same measure. A filter whose sets
 * constrain nothing yields an empty pass.
 */
#include "filters/signs/comprobaciones.h"

#include <array>
#include <cstring>

#include "filters/signs/medidas.h"

namespace mv {

namespace {

// ---- sign-count measures -------------------------------------------------------------

enum class Medida { Numero, Racha, Distancia, IntNormales, IntSeguidas };

// A sign-count set constrains when an entry among 0..14 is 1; entry 15 never does.
bool Constrine(const Aciertos16& a) {
    // Entry 15 is not looked at, so a set whose only 1 is at index 15 produces no test.
    for (int v = 0; v <= 14; ++v)
        if (a[v] == 1) return true;
    return false;
}

// Summary of the runs of positions [desde, hasta) where `en` holds: the longest run
// inside, the run from the start and the run up to the end.
template <class En>
void Rachas(int desde, int hasta, std::string& r, En en) {
    // `inicial` stays -1 until the first position where `en` fails.
    int mejor = 0, actual = 0, inicial = -1;
    for (int i = desde; i < hasta; ++i) {
        if (en(i)) {
            ++actual;
        } else {
            if (inicial < 0) inicial = actual;
            actual = 0;
        }
        if (actual > mejor) mejor = actual;
    }
    // If `en` never fails, the whole range is a single run. For example, true, true, false, true
    // appends 2, 2, 1.
    if (inicial < 0) inicial = actual;
    r += char(mejor);
    r += char(inicial);
    r += char(actual);
}

class PruebaConjunto final : public Prueba {
  public:
    PruebaConjunto(const Aciertos16& conjunto, Medida medida, int clase)
        : conjunto_(conjunto), medida_(medida), clase_(clase) {}

    // The measure is used directly as an index into the 16-entry set, so it must fall between 0
    // and 15.
    bool Pasa(const std::uint8_t* s) const override { return conjunto_[Valor(s)] != 0; }

    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        switch (medida_) {
            case Medida::Numero: {
                int n = 0;
                for (int i = desde; i < hasta; ++i) n += EnClase(s[i], clase_);
                r += char(n);
                break;
            }
            case Medida::Racha:
                Rachas(desde, hasta, r, [&](int i) { return EnClase(s[i], clase_); });
                break;
            case Medida::Distancia: {
                // Positions 1, 4 and 6 in the class give a greatest gap of 3, a first of 1 and a
                // last of 6. If no position is in the class, the first and last bytes are
                // char(-1).
                int primera = -1, ultima = -1, mejor = 0;
                for (int i = desde; i < hasta; ++i) {
                    if (!EnClase(s[i], clase_)) continue;
                    if (primera < 0) primera = i;
                    if (ultima >= 0 && i - ultima > mejor) mejor = i - ultima;
                    ultima = i;
                }
                r += char(mejor);
                r += char(primera);
                r += char(ultima);
                break;
            }
            case Medida::IntNormales: {
                int n = 0;
                // Each differing neighbour pair counts as one interruption. The first and last
                // signs read s[desde] and s[hasta - 1], so the range must not be empty.
                for (int i = desde + 1; i < hasta; ++i) n += s[i] != s[i - 1];
                r += char(n);
                r += char(s[desde]);
                r += char(s[hasta - 1]);
                break;
            }
            case Medida::IntSeguidas:
                // The runs start at desde + 1, because each position is compared with the one
                // before it.
                Rachas(desde + 1, hasta, r, [&](int i) { return s[i] != s[i - 1]; });
                r += char(s[desde]);
                r += char(s[hasta - 1]);
                break;
        }
    }

  private:
    int Valor(const std::uint8_t* s) const {
        switch (medida_) {
            case Medida::Numero:
                return NumeroDeSignos(s, clase_);
            case Medida::Racha:
                return RachaMasLarga(s, clase_);
            case Medida::Distancia:
                return MayorDistancia(s, clase_);
            case Medida::IntNormales:
                return NumeroInterrupciones(s);
            case Medida::IntSeguidas:
                return InterrupcionesSeguidas(s);
        }
        // This is reached only for a value outside the enumeration.
        return 0;
    }

    Aciertos16 conjunto_;
    Medida medida_;
    int clase_;
};

Pasada PasadaConjunto(const Aciertos16& a, Medida m) {
    Pasada p;
    // Class 0 is passed only to fill the field; Valor does not read clase_ for the interruption
    // measures.
    if (Constrine(a)) p.pruebas.push_back(std::make_unique<PruebaConjunto>(a, m, 0));
    return p;
}

// One test per constraining set of the four sign classes, given in class order.
Pasada PasadaPorClase(Medida m, const Aciertos16& unos, const Aciertos16& equis,
                      const Aciertos16& doses, const Aciertos16& variantes) {
    Pasada p;
    // The array is indexed by class, so these sets must be listed in the classes' order, with
    // kClaseUnos at index 0.
    const Aciertos16* conjuntos[] = {&unos, &equis, &doses, &variantes};
    for (int clase = kClaseUnos; clase <= kClaseVariantes; ++clase)
        if (Constrine(*conjuntos[clase]))
            p.pruebas.push_back(std::make_unique<PruebaConjunto>(*conjuntos[clase], m, clase));
    return p;
}

}  // namespace

Pasada PasadaNumeroSignos(const DefNumeroSignos& d) {
    return PasadaPorClase(Medida::Numero, d.NumeroSignosUnos, d.NumeroSignosEquis,
                          d.NumeroSignosDoses, d.NumeroSignosVariantes);
}

Pasada PasadaSignosSeguidos(const DefSignosSeguidos& d) {
    return PasadaPorClase(Medida::Racha, d.SignosSeguidosUnos, d.SignosSeguidosEquis,
                          d.SignosSeguidosDoses, d.SignosSeguidosVariantes);
}

Pasada PasadaInterrupcionesNormales(const DefInterrupciones& d) {
    return PasadaConjunto(d.InterrupcionesNormales, Medida::IntNormales);
}

Pasada PasadaInterrupcionesSeguidas(const DefInterrupciones& d) {
    return PasadaConjunto(d.InterrupcionesSeguidas, Medida::IntSeguidas);
}

Pasada PasadaDistancias(const DefDistancias& d) {
    return PasadaPorClase(Medida::Distancia, d.DistanciasUnos, d.DistanciasEquis, d.DistanciasDoses,
                          d.DistanciasVariantes);
}

}  // namespace mv
