#pragma once
// The covering reduction ("REDUCIR Al 13" and its variants): the run driver of the
// reduction window (ReducirSistema) with its run state, the seed rule, the replay of
// the start cycles, the cycle driver with the candidate shuffle, and the three methods
// MAXIMO, REDOLA and 007Z with internal and external reducing columns, prize steps and
// the exact count.
//
// How a window drives it:
//   1. Build an EntradaReduccion (lanzamiento.h: EntradaDesdeModelo, after the
//      launcher's checks).
//   2. Create a Reductor and call Ejecutar() once, off the user-interface thread
//      (QtConcurrent::run). It returns when the reduction is over.
//   3. Meanwhile, poll Estado() from a timer (or install AlCambiar before Ejecutar, which
//      is called on the worker thread after every cycle and every new best; queue it to
//      the window). Pausar/Continuar/Detener are the buttons; MejorCobertura() gives the
//      best cover so far for the "%" button (empty before the first cover).
//   4. With the result: tell the player when `final` says the run was cut short or
//      refused, then AplicarResultado() (lanzamiento.h) books it in the model and gives
//      the main window's title.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/columna.h"
#include "common/trabajo.h"
#include "model/intervalos_reduccion.h"
#include "model/opciones_reduccion.h"
#include "reduction/sistema.h"

namespace mv {

class Aleatorio;

// What a run reads. The conditioned columns are read in place (they must outlive the
// run and stay unchanged while it runs).
struct EntradaReduccion {
    OpcionesReduccion opciones;
    // PronosticoBase, matches 1..15 at [0..14].
    std::array<char, kPartidosConPleno> PronosticoBase{};
    // The targets: the conditioned columns in system order, fifteenth code 0.
    const std::vector<Columna>* ApuestasCondicionadas = nullptr;
    double PrecioApuesta = 0.75;
};

// Where the run is.
enum class FaseReduccion { Preparando, Ganancias, Reproduciendo, Ciclos, Terminada };

// A snapshot of what the reduction window shows.
struct EstadoReduccion {
    FaseReduccion fase = FaseReduccion::Preparando;
    std::uint64_t version = 0;      // grows with every change a window must repaint
    bool hayCobertura = false;      // a cover exists (the "%" button may show it)
    std::int64_t apuestas = 0;      // lblApuestasVP: best cover's bets, else the conditioned count
    double cicloMejor = 0;          // "(Obtenida en el ciclo Nº: " & this & ")"
    double cicloActual = 0;         // lblPasadasVP
    double segundosCiclo = 0;       // duration of the last cycle (TextoTiempoCiclo)
    int progreso = 0;               // progress bar, percent 0..100
    int paso = 1, pasos = 1;        // lblPasoNPremios "Paso paso/pasos"
    std::int64_t totalPremios = 0;  // lblReduccionTOTALNPremios
    // Held at its pause: asked and reached, so that nothing moves until the run goes on (a
    // pause asked takes effect at the run's next pick).
    bool enPausa = false;
    std::int32_t umbral = 0;  // REDOLA: the current gain threshold (txtNRActual)
};

struct ResultadoReduccion {
    enum class Final {
        Cobertura,               // a cover was kept (fitted to the exact count when asked)
        SinCobertura,            // stopped before a cover, or no cycle produced one: unreduced
        DetenidoAntesDePremios,  // several prizes, stopped before some step had a cover
        EntradaNoValida,         // a conditioned column that is not a column of the base
    };
    Final final = Final::SinCobertura;
    // The bet set in pick order (fifteenth code 0); empty unless Final::Cobertura.
    std::vector<Columna> ApuestasFinales;
    // The count the window hands to lblApuReducidas: the cover's size, else the
    // conditioned count.
    std::int64_t apuestas = 0;
    RegistrosIntervalos IntervalosReduccion{};
    // UltimaSemilla after the run (the seed rule may set, clear or keep it).
    std::string UltimaSemilla;
    std::int64_t SemillaActual = 0;
    double CicloActual = 0;
    int NumeroPasosPremios = 1;
    // The size of each prize step's cover, in step order (before an exact-count fit).
    std::vector<std::int64_t> ApuestasPorPaso;
};

// "0 seg.", "12,5 seg.", "2 min. 5 seg." (MostrarTiempoCiclo).
std::string TextoTiempoCiclo(double segundos);

class Reductor {
  public:
    // `generador`: the generator of the seed draw in random mode (its current state is
    // used); null means the program-wide one. Shuffles use a generator of their own.
    explicit Reductor(EntradaReduccion entrada, Aleatorio* generador = nullptr);
    ~Reductor();
    Reductor(const Reductor&) = delete;
    Reductor& operator=(const Reductor&) = delete;

    // ReducirSistema. Call once, from any thread; a second call returns the first result.
    // `trabajo.detener`, when given, acts like Detener(); the run lowers it when it takes
    // the request over, as a prize step clears the stop before the next step.
    ResultadoReduccion Ejecutar(const Trabajo& trabajo = {});

    // The window's buttons; callable from any thread at any time.
    void Pausar();
    void Continuar();
    void Detener();

    EstadoReduccion Estado() const;
    // The best cover so far (bets in pick order, fifteenth code 0); empty when none.
    std::vector<Columna> MejorCobertura() const;
    // Called on the worker thread after every cycle, every new best and at the end.
    void AlCambiar(std::function<void(const EstadoReduccion&)> f);

    // For tests, after Ejecutar: the candidate order (1-based candidate indexes at
    // positions 1..n, [0] unused) as the run left it, and the shuffle window.
    std::vector<std::int32_t> OrdenCandidatos() const;
    std::int64_t VentanaBarajado() const;
    std::int64_t InicioVentanaVariantes() const;

    struct Motor;  // the run state and the cycle machinery (reductor.cpp)

  private:
    std::unique_ptr<Motor> m_;
};

}  // namespace mv
