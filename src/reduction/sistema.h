#pragma once
// The shape of the system of a Quiniela Base as the reduction sees it: the Pronóstico
// letters, the per-match sign ranges, the system index (mixed radix over the matches
// with two or three signs, first such match most significant) and its decoding, the
// sphere sizes, and the neighbour walk of a column within a radius.
//
// Inside the reduction a column is its 0-based system index; columns with 15 codes
// appear only at the edges (the conditioned columns in, the bets out).
#include <array>
#include <cstdint>
#include <vector>

#include "common/columna.h"

namespace mv {

struct QuinielaBase;

// Number of columns at distance exactly k from any column of a system with `triples`
// triples and `dobles` doubles: sum over i of C(T,i)·2^i·C(D,k−i).
std::int64_t ColumnasADistancia(int triples, int dobles, int k);
// TamanoEsfera: columns at distance 0..radio (the centre included).
std::int64_t TamanoEsfera(int triples, int dobles, int radio);

struct FormaSistema {
    // Pronóstico letter per match 1..15 at [0..14]: '1','X','2','D','3','V','T'; the
    // fifteenth is always '1'.
    std::array<char, kPartidosConPleno> letras{};
    // LimitesPartidoDesde / Hasta / Paso: the allowed sign codes of each match.
    std::array<int, kPartidosConPleno> desde{}, hasta{}, paso{};
    // SignosPorPartido (1, 2 or 3) and DobleUnoEquis (letter "D").
    std::array<int, kPartidosConPleno> signos{};
    std::array<bool, kPartidosConPleno> dobleUnoEquis{};
    // UltimoPartidoMultiple: highest match 1..15 with more than one sign; 0 when none.
    int ultimoPartidoMultiple = 0;
    int dobles = 0, triples = 0;
    std::int64_t totalColumnas = 1;  // 2^D · 3^T

    // Per match: weight of its digit in the system index (0 for a single), digit of a
    // sign code (−1 when the sign is not allowed) and the code of a digit.
    std::array<std::int32_t, kPartidosConPleno> peso{};
    std::array<std::array<std::int8_t, 3>, kPartidosConPleno> digito{};
    std::array<std::array<std::uint8_t, 3>, kPartidosConPleno> codigo{};

    // From the fifteen letters (the fifteenth is forced to '1'). A letter outside the
    // seven counts as '1' (the launcher refuses an incomplete base before this).
    static FormaSistema DesdeLetras(const std::array<char, kPartidosConPleno>& letras);
    // PronosticoBase of the base's chosen signs (QuinielaBase::LetraPronostico), for
    // DesdeLetras.
    static std::array<char, kPartidosConPleno> LetrasDeBase(const QuinielaBase& base);

    // 0-based system index of a column; −1 when some sign of it is not allowed.
    std::int64_t IndiceSistema(const Columna& c) const;
    // The column at a 0-based system index (fifteenth code 0).
    Columna Decodificar(std::int64_t indice) const;
    // The digits of the variable matches of a system index, first variable match first.
    void Digitos(std::int64_t indice, std::uint8_t* digitos) const;
    // Every column of the system in system order (ColumnasSistemaTotal).
    std::vector<Columna> Desarrollar() const;
};

// The neighbour walk over system indexes: every column within `radio` of a centre is
// visited exactly once, the centre first, then by distance 1, 2, ... (positions rising,
// the signs of a position ascending, the centre's own skipped). No update depends on
// the order within a distance. Only matches up to UltimoPartidoMultiple vary. The steps
// between neighbours are precomputed per match and centre digit, so a neighbour costs
// one add.
class Vecindad {
  public:
    Vecindad() = default;
    Vecindad(const FormaSistema& forma, int radio);

    // Calls f(index) for every column of the sphere of `centro`; `digitos` are the
    // centre's digits (FormaSistema::Digitos).
    template <class F>
    void Recorrer(std::int32_t centro, const std::uint8_t* digitos, F&& f) const {
        f(centro);
        if (radio_ == 1) {
            for (int j = 0; j < nv_; ++j) {
                const Saltos& s = saltos_[j][digitos[j]];
                for (int t = 0; t < s.n; ++t) f(centro + s.d[t]);
            }
            return;
        }
        for (int d = 1; d <= radio_ && d <= nv_; ++d) Nivel(centro, digitos, 0, d, f);
    }
    // The same without the centre.
    template <class F>
    void RecorrerOtros(std::int32_t centro, const std::uint8_t* digitos, F&& f) const {
        for (int d = 1; d <= radio_ && d <= nv_; ++d) Nivel(centro, digitos, 0, d, f);
    }
    // As Recorrer, calling f(index, digits) with `digitos` holding the visited column's
    // own digits during the call (they hold the centre's again at the end), so that a
    // visit can walk the sphere of the visited column without decoding its index.
    template <class F>
    void RecorrerConDigitos(std::int32_t centro, std::uint8_t* digitos, F&& f) const {
        f(centro, digitos);
        for (int d = 1; d <= radio_ && d <= nv_; ++d) NivelDigitos(centro, digitos, 0, d, f);
    }

  private:
    struct Saltos {
        int n = 0;
        std::int32_t d[2] = {0, 0};
        std::uint8_t a[2] = {0, 0};  // the digit each step leads to
    };
    template <class F>
    void NivelDigitos(std::int32_t base, std::uint8_t* dig, int desde, int quedan, F& f) const {
        for (int j = desde; j <= nv_ - quedan; ++j) {
            const Saltos& s = saltos_[j][dig[j]];
            const std::uint8_t propio = dig[j];
            for (int t = 0; t < s.n; ++t) {
                dig[j] = s.a[t];
                if (quedan == 1)
                    f(base + s.d[t], dig);
                else
                    NivelDigitos(base + s.d[t], dig, j + 1, quedan - 1, f);
                dig[j] = propio;
            }
        }
    }
    template <class F>
    void Nivel(std::int32_t base, const std::uint8_t* dig, int desde, int quedan, F& f) const {
        for (int j = desde; j <= nv_ - quedan; ++j) {
            const Saltos& s = saltos_[j][dig[j]];
            for (int t = 0; t < s.n; ++t) {
                if (quedan == 1)
                    f(base + s.d[t]);
                else
                    Nivel(base + s.d[t], dig, j + 1, quedan - 1, f);
            }
        }
    }

    int radio_ = 0;
    int nv_ = 0;  // variable matches
    std::array<std::array<Saltos, 3>, kPartidosConPleno> saltos_{};
};

}  // namespace mv
