#pragma once
// The multiple scrutiny: the bet set against many candidate results, one line per
// candidate shown and the totals per prize category.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/columna.h"
#include "common/trabajo.h"

namespace mv {

// Categories 15, 14, 13, 12, 11, 10 at indexes 0..5.
inline constexpr int kCategoriasEscrutinio = 6;

struct CategoriasMostrar {
    bool todas = false;                                // chkTodas: every candidate
    std::array<bool, kCategoriasEscrutinio> premio{};  // chk15 .. chk10
    bool Alguna() const;
};

// The prizes of one candidate: bets with 15 (14 and the Pleno al 15), 14, 13 .. 9 hits.
struct PremiosCandidato {
    std::array<std::int32_t, 7> c{};  // c[0] c15, c[1] c14, .. c[6] c9
};

struct ResultadoEscrutinio {
    std::vector<std::string> lineas;  // the candidates shown, in list order
    std::string totales;              // txtTotales
    bool detenido = false;
    // The working column after the run: matches of the last candidate read, the Pleno
    // al 15 as it was.
    Columna columnaGanadora{};
};

// The prizes of a bet set against candidate columns. Where candidates times bets is
// large it counts every column of the space at once and looks the candidates up;
// otherwise it compares each bet with each candidate. Both give the same counts.
class ContadorPremios {
  public:
    // apuestas: the bet set (signs and the Pleno al 15 code at [14]); candidatos: every
    // column that will be asked for; pleno: the result's Pleno al 15 code.
    ContadorPremios(const std::vector<Columna>& apuestas, const std::vector<Columna>& candidatos,
                    std::uint8_t pleno);
    ~ContadorPremios();
    ContadorPremios(const ContadorPremios&) = delete;
    ContadorPremios& operator=(const ContadorPremios&) = delete;

    PremiosCandidato Contar(const Columna& candidato) const;

  private:
    struct Tabla;
    void Empaquetar(const std::vector<Columna>& apuestas);
    std::vector<std::uint32_t> empaquetadas_;  // the plain loop's bets, 2 bits a match
    std::vector<std::uint8_t> plenos_;
    std::uint8_t pleno_;
    Tabla* tabla_ = nullptr;
};

// Runs the scrutiny of `apuestas` against the candidate texts (signs "1", "X", "2" in
// characters 1..14; any other character keeps that match's sign from the candidate
// before, or from `columnaGanadora` for the first). The stop flag is tested before
// every 20th candidate (which is then not counted) and once at the end; progress is
// reported there with the title "Escrutando ...". `decimal` is the user's decimal mark.
ResultadoEscrutinio Escrutar(const std::vector<Columna>& apuestas,
                             const std::vector<std::string>& candidatos,
                             const Columna& columnaGanadora, const CategoriasMostrar& mostrar,
                             const Trabajo& trabajo = {});

}  // namespace mv
