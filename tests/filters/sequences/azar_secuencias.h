/*
 * AzarSec owns one mt19937 seeded by the caller, so one seed always reproduces the same sequence
 * of bases and definitions. Every helper draws from that single generator. Adding, removing or
 * reordering a draw, in a helper or in its caller, changes every case that comes after it. Each
 * filter helper walks its groups from 1 and fills only a random fraction of them, leaving the
 * others as they were. Several helpers also plant odd texts and gaps at low rates.
 */
#pragma once
// Random bases and random definitions of the pattern, sequence and reserve filters,
// including what only a hand-made base file holds (odd cells, gaps, bad pairs).
#include <random>
#include <string>

#include "model/combinacion.h"

namespace mv {

struct AzarSec {
    std::mt19937 g;
    explicit AzarSec(unsigned semilla) : g(semilla) {}
    // Inclusive at both ends: Entre(1, 14) can return 1 and 14.
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
    // Returns true with probability p, so p = 0.0 never returns true.
    bool Moneda(double p) { return std::bernoulli_distribution(p)(g); }

    // The hole "---" is tried first at 35%. Only then, and only when rara is set, an odd cell at
    // 6%, about 0.65 × 0.06 ≈ 3.9% overall. Otherwise one of the seven good cells.
    std::string Celda(bool rara = true) {
        static const char* buenas[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
        static const char* raras[] = {" 1 ", "x", "abc", "2X", "", "1X2 "};
        if (Moneda(0.35)) return "---";
        if (rara && Moneda(0.06)) return raras[Entre(0, 5)];
        return buenas[Entre(0, 6)];
    }
    // Sets entries 0..hasta to 0 or 1. Entries past hasta keep their previous values.
    template <std::size_t N>
    void Banderas(std::array<std::uint8_t, N>& a, double p, int hasta = int(N) - 1) {
        for (int v = 0; v <= hasta; ++v) a[std::size_t(v)] = Moneda(p);
    }
    // Only indices 1 to 15 are drawn. Index 0 is left as it was.
    void Partidos(Partidos16& p, double prob) {
        for (int m = 1; m <= 15; ++m) p[std::size_t(m)] = Moneda(prob);
    }
    // Every cell, index 0 included, is first reset to the hole. Then matches 1 to 15 are filled at
    // rate llena, so llena = 0.0 gives an empty column.
    void Columna(ColumnaPronostico& c, double llena) {
        for (auto& x : c) x = "---";
        for (int m = 1; m <= 15; ++m)
            if (Moneda(llena)) c[std::size_t(m)] = Celda();
    }

    // Each match gets one sign (k < 35, 35%), two signs (35..69, 35%) or all three (70..99, 30%).
    // No match ends with no sign allowed.
    QuinielaBase Base() {
        QuinielaBase b;
        for (auto& m : b.signos) {
            const int k = Entre(0, 99);
            m = {false, false, false};
            if (k < 35) {
                m[std::size_t(Entre(0, 2))] = true;
            } else if (k < 70) {
                const int fuera = Entre(0, 2);
                for (int s = 0; s < 3; ++s) m[std::size_t(s)] = s != fuera;
            } else {
                m = {true, true, true};
            }
        }
        return b;
    }

    // A group is filled at 25%, with 1 to 15 pairs. Only the first number is zero-padded, and only
    // at 90% when below 10. A pair is then overwritten at 5% by "------" or "ab->cd", and
    // independently at 5% by "15->02". Slots past n are not touched.
    void Coincidencias(DefCoincidencias& d) {
        for (int g = 1; g <= kGruposCoincidencias; ++g) {
            if (!Moneda(0.25)) continue;
            const int n = Entre(1, 15);
            for (int s = 1; s <= n; ++s) {
                const int a = Entre(1, 14);
                std::string t = a < 10 && Moneda(0.9) ? "0" : "";
                t += std::to_string(a);
                t += "->";
                t += std::to_string(Entre(1, 14));
                if (Moneda(0.05)) t = Moneda(0.5) ? "------" : "ab->cd";
                if (Moneda(0.05)) t = "15->02";
                d.CoincidenciasParejas[std::size_t(g)][std::size_t(s)] = t;
            }
            Banderas(d.CoincidenciasAciertos[std::size_t(g)], 0.5);
        }
    }
    // A column is left empty at 10%. This makes groups whose definition is only partly filled.
    void Diferencias(DefDiferencias& d) {
        for (int g = 1; g <= kGruposDiferencias; ++g) {
            if (!Moneda(0.25)) continue;
            Columna(d.DiferenciasColumna1[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.5);
            Columna(d.DiferenciasColumna2[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.5);
            Banderas(d.DiferenciasPositivas[std::size_t(g)], 0.4);
            Banderas(d.DiferenciasNegativas[std::size_t(g)], 0.4);
        }
    }
    // The IF column is filled at 0.4, and each of the other three parts is left empty at 10%.
    void IfThen(DefIfThen& d) {
        for (int g = 1; g <= kGruposIfThen; ++g) {
            if (!Moneda(0.25)) continue;
            Columna(d.IfThenColumnaIF[std::size_t(g)], 0.4);
            Columna(d.IfThenColumnaTHEN[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.5);
            Banderas(d.IfThenAciertosIF[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.3);
            Banderas(d.IfThenAciertosTHEN[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.5);
        }
    }
    // One rate p is shared by all accepted-figure rows of a group, so at 15% the group accepts no
    // figure at all.
    void Figuras(DefFiguras& d) {
        for (int g = 1; g <= kGruposFiguras; ++g) {
            if (!Moneda(0.25)) continue;
            Partidos(d.FigurasPartidos[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.5);
            const double p = Moneda(0.15) ? 0.0 : 0.4;
            for (auto& fila : d.FigurasAceptadas[std::size_t(g)]) Banderas(fila, p);
        }
    }
    // DibujosTipo is drawn from 0..2, and in 5% of groups it is 7. For each number 0..15 the flag
    // is drawn at 40%, and the list is cleared and refilled with 0 to 5 texts drawn with repeats.
    void Dibujos(DefDibujos& d) {
        static const char* textos[] = {"0",   "1",   "2",     "1-1", "3",   "2-1", "1-1-1", "4",
                                       "3-1", "2-2", "2-1-1", "5",   "3-2", "4-1", "2-2-1", "3-1-1",
                                       "6",   "4-2", "3-3",   "1-2", "02",  " 3",  "7",     "5-2"};
        for (int g = 1; g <= kGruposDibujos; ++g) {
            if (!Moneda(0.25)) continue;
            Partidos(d.DibujosPartidos[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.6);
            d.DibujosTipo[std::size_t(g)] = std::uint8_t(Moneda(0.05) ? 7 : Entre(0, 2));
            for (int n = 0; n <= 15; ++n) {
                d.DibujosNumeros[std::size_t(g)][std::size_t(n)] = Moneda(0.4);
                auto& lista = d.DibujosAceptados[std::size_t(g)][std::size_t(n)];
                lista.clear();
                for (int k = Entre(0, 5); k > 0; --k) lista.push_back(textos[Entre(0, 23)]);
            }
        }
    }
    // A group is filled at 12%. It gets 0 to 4 sequences that share one length, except at 10%
    // where a sequence draws its own length of 1 to 5. Only rows 1..l are written, and rows past
    // them keep earlier contents. A reserve from 1..reservas is linked at 40%, and only when
    // reservas > 0.
    void Secuencias(DefSecuencias& d, int reservas) {
        static const char* filas[] = {"1  ", "X  ", "2  ", "1X ", "12 ", "X2 ", "1X2"};
        for (int g = 1; g <= kGruposSecuencias; ++g) {
            if (!Moneda(0.12)) continue;
            Partidos(d.SecuenciasPartidos[std::size_t(g)], Moneda(0.1) ? 0.0 : 0.7);
            d.SecuenciasSolapadas[std::size_t(g)] = Moneda(0.5);
            const int n = Entre(0, 4), largo = Entre(1, 4);
            for (int k = 1; k <= n; ++k) {
                // Slot maps a group and its sequence number to the shared index used by
                // SecuenciasPatrones and SecuenciasVeces.
                const int s = DefSecuencias::Slot(g, k);
                int l = Moneda(0.1) ? Entre(1, 5) : largo;  // now and then another length
                if (k == 2 && Moneda(0.1)) l = 0;           // a gap ends the active ones
                for (int r = 1; r <= l; ++r)
                    d.SecuenciasPatrones[std::size_t(s)][std::size_t(r)] =
                        Moneda(0.03) ? "abc" : filas[Entre(0, 6)];
                Banderas(d.SecuenciasVeces[std::size_t(s)], 0.4);
            }
            Banderas(d.SecuenciasAcertadas[std::size_t(g)], Moneda(0.05) ? 0.0 : 0.5);
            if (reservas > 0 && Moneda(0.4))
                d.SecuenciasReserva[std::size_t(g)] = std::int16_t(Entre(1, reservas));
        }
    }
    // CB RELACIONADAS groups linked to reserves (their own filter skips them).
    void CBRelacionadas(DefCBRelacionadas& d, int reservas) {
        // Each group owns eight consecutive slots starting at 8*(g-1)+1, and only the first three
        // can be filled here. Cells come from Celda(false), so no odd texts appear.
        for (int g = 1; g <= 100; ++g) {
            if (!Moneda(0.05)) continue;
            const int n = Entre(0, 3);
            for (int k = 1; k <= n; ++k)
                for (int m = 1; m <= 14; ++m)
                    if (Moneda(0.5))
                        d.CBRelacionadasSignos[std::size_t(8 * (g - 1) + k)][std::size_t(m)] =
                            Celda(false);
            for (int k = 1; k <= Entre(0, 2); ++k)
                Banderas(d.CBRelacionadasAciertos[std::size_t(8 * (g - 1) + k)], 0.4);
            // Every group that was drawn is linked to a reserve. The range 1..reservas needs
            // reservas of at least 1.
            d.CBRelacionadasReserva[std::size_t(g)] = std::int16_t(Entre(1, reservas));
        }
    }
    // GRUPOS RELACIONADOS members: groups with subgroups and conditions, linked to a
    // reserve (some linked with no subgroup: not members).
    void GruposRelacionados(DefGruposRelacionados& d, int reservas) {
        // Each group owns four slots starting at 4*(g-1)+1. A group may draw no subgroup at all
        // and still be linked to a reserve below.
        for (int g = 1; g <= kGruposRelacionados; ++g) {
            if (!Moneda(0.04)) continue;
            for (int k = 1; k <= Entre(0, 2); ++k) {
                const auto n = std::size_t(4 * (g - 1) + k);
                for (int m = 1; m <= 14; ++m)
                    d.GruposRelacionadosSubgrupos[n][std::size_t(m)] = Moneda(0.3);
                Banderas(d.GruposRelacionadosUnos[n], 0.6);
                // Variants are set only for half the subgroups. The others keep their previous
                // flags.
                if (Moneda(0.5)) Banderas(d.GruposRelacionadosVariantes[n], 0.6);
            }
            d.GruposRelacionadosReserva[std::size_t(g)] = std::int16_t(Entre(1, reservas));
        }
    }
    // Only accepted counts 0 to 8 are drawn for each reserve, and higher counts keep their values.
    void Reservas(DefReservas& d) {
        for (int r = 1; r <= kGruposReservas; ++r)
            Banderas(d.ReservasAcertados[std::size_t(r)], 0.5, 8);
    }
};

}  // namespace mv
