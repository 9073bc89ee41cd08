#include "reduction/reductor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "common/formato.h"
#include "platform/aleatorio.h"
#include "reduction/cobertura.h"
#include "reduction/eleccion.h"

namespace mv {

namespace {

// Each of the first w positions (1-based) swaps with a position drawn from 1..w: the
// cycle shuffle and the visiting order of the exact-count fill.
template <class T>
void BarajarPrimeras(Aleatorio& g, std::vector<T>& v, std::int64_t w) {
    for (std::int64_t i = 1; i <= w; ++i) {
        const auto j =
            static_cast<std::int64_t>(std::floor(g.Siguiente() * static_cast<double>(w) + 1.0));
        std::swap(v[static_cast<std::size_t>(i - 1)], v[static_cast<std::size_t>(j - 1)]);
    }
}

}  // namespace

std::string TextoTiempoCiclo(double t) {
    if (t <= 1) return "0 seg.";
    if (t / 60 <= 1) return TextoNumero(t) + " seg.";
    const auto m = static_cast<std::int64_t>(std::llround(t));
    return std::to_string(m / 60) + " min. " + std::to_string(m % 60) + " seg.";
}

// ---------------------------------------------------------------------------------
// The run

struct Reductor::Motor {
    using Reloj = std::chrono::steady_clock;

    struct Candidato {
        std::int32_t indice;   // candidate index, 1-based
        std::int32_t sistema;  // its system index, 0-based
    };

    EntradaReduccion entrada;
    Aleatorio* generadorSemilla;
    const Trabajo* trabajo = nullptr;

    // Buttons.
    std::atomic<bool> detener{false};
    std::atomic<bool> pausa{false};
    std::atomic<bool> parado{false};  // held at the pause: asked and reached
    std::mutex mPausa;
    std::condition_variable cvPausa;

    // What the window sees.
    mutable std::mutex mEstado;
    EstadoReduccion estado;
    std::vector<Columna> mejorCobertura;
    std::function<void(const EstadoReduccion&)> alCambiar;
    std::atomic<int> progreso{0};

    bool ejecutado = false;
    ResultadoReduccion resultado;

    // Run state (ReducirSistema).
    FormaSistema forma;
    std::int64_t NumeroObjetivos = 0;
    bool MasVariantesActivo = false, BusquedaAleatoriaActiva = false, CiclosContinuos = true;
    bool PorNumeroActivo = false, ExactasActivo = false, ReductorasInternas = false;
    std::int64_t SemillaActual = 0;
    std::int64_t LimiteApuestas = 1;
    int PorcentajeMeta = 100;
    std::int64_t VentanaBarajado = 0;
    std::int64_t InicioVentanaVariantes = 1;
    std::int64_t CicloActual = 0;
    int NumeroPasosPremios = 1;
    std::vector<Candidato> orden;         // OrdenCandidatos, positions 1..n at [0..n-1]
    std::vector<std::int32_t> objetivos;  // system index of every target, in order
    std::vector<std::int32_t> objetivosIniciales;
    std::int64_t apuestasPasosCompletados = 0;
    std::unique_ptr<TablaGanancias> tabla;
    Aleatorio barajador;

    // Cycle state.
    std::int64_t MejorNumeroApuestas = 0;
    RegistrosIntervalos IntervalosReduccion{};
    RegistrosIntervalos IntervalosCiclo{};
    std::vector<std::int32_t> CoberturaIndices;  // system index of each pick
    std::vector<std::int32_t> CoberturaMejor;    // the same for the kept cover
    bool hayCobertura = false;
    // 007Z and REDOLA: the search over the gains in list order. REDOLA: its own candidate
    // list (ColumnasCandidatas, as system indexes) and the flags of its reordering.
    BuscadorGanancias buscador;
    std::vector<std::int32_t> candidatas;
    std::vector<std::uint8_t> banderas;

    Motor(EntradaReduccion e, Aleatorio* g) : entrada(std::move(e)), generadorSemilla(g) {}

    // The stop request, from Detener() or from the caller's flag; the caller's flag is
    // taken over (and lowered) so that a prize step can clear the request as the window's
    // flag is cleared.
    bool Detenido() {
        if (trabajo && trabajo->detener && trabajo->detener->exchange(false)) detener = true;
        return detener.load(std::memory_order_relaxed);
    }

    // The snapshot a window reads; the caller holds mEstado.
    EstadoReduccion Instantanea() const {
        EstadoReduccion e = estado;
        e.progreso = progreso.load();
        e.enPausa = parado.load();
        return e;
    }

    std::vector<Columna> Mejor() const {
        std::lock_guard<std::mutex> l(mEstado);
        return mejorCobertura;
    }

    void Notificar() {
        EstadoReduccion copia;
        std::function<void(const EstadoReduccion&)> f;
        {
            std::lock_guard<std::mutex> l(mEstado);
            ++estado.version;
            copia = Instantanea();
            f = alCambiar;
        }
        if (f) f(copia);
    }

    // Pause (waits while set), then the stop test: true when the run must end.
    bool PuntoDeControl() {
        // Pause is the one-step run's: with several prizes the window disables it.
        if (NumeroPasosPremios == 1 && pausa.load(std::memory_order_relaxed)) {
            std::unique_lock<std::mutex> l(mPausa);
            parado = true;
            cvPausa.wait(l, [this] { return !pausa.load() || Detenido(); });
            parado = false;
        }
        return Detenido();
    }

    // BarajarCandidatos, and the replay's swaps.
    void Barajar(std::int64_t semilla) {
        barajador.Reiniciar();
        barajador.Sembrar(semilla);
        const auto n = static_cast<std::int64_t>(orden.size());
        if (n <= 0) return;
        if (MasVariantesActivo) {
            const std::int64_t s = InicioVentanaVariantes;
            const std::int64_t w = VentanaBarajado;
            for (std::int64_t i = s; i <= n; ++i) {
                const double x = barajador.Siguiente();
                auto j = static_cast<std::int64_t>(
                    std::floor(x * static_cast<double>(w + 1) + static_cast<double>(s)));
                if (j > n) j = n;
                std::swap(orden[static_cast<std::size_t>(i - 1)],
                          orden[static_cast<std::size_t>(j - 1)]);
            }
        } else {
            BarajarPrimeras(barajador, orden, VentanaBarajado);
        }
    }

    // The candidate list of a step in its first order, and its shuffle windows, which
    // never reach past the list.
    void PrepararCandidatos(std::int64_t n, std::int64_t w) {
        VentanaBarajado = std::clamp<std::int64_t>(w, 0, n);
        InicioVentanaVariantes =
            std::clamp<std::int64_t>(n - n / 8, 1, std::max<std::int64_t>(n, 1));
        orden.resize(static_cast<std::size_t>(n));
        for (std::int64_t c = 0; c < n; ++c) {
            const auto sistema = ReductorasInternas ? objetivos[static_cast<std::size_t>(c)]
                                                    : static_cast<std::int32_t>(c);
            orden[static_cast<std::size_t>(c)] = {static_cast<std::int32_t>(c + 1), sistema};
        }
        // REDOLA's own copy of the candidates, in their first order.
        candidatas.resize(static_cast<std::size_t>(n));
        for (std::int64_t c = 0; c < n; ++c)
            candidatas[static_cast<std::size_t>(c)] = orden[static_cast<std::size_t>(c)].sistema;
    }

    // ReproducirCiclosIniciales. False when stopped.
    bool ReproducirCiclosIniciales() {
        // REDOLA never replays: its start cycle is 0 whatever a record holds.
        const std::int64_t inicial =
            entrada.opciones.MetodoReduccion == 1 ? 0 : entrada.opciones.CicloInicialReduccion;
        CicloActual = inicial;
        if (inicial <= 0 || BusquedaAleatoriaActiva) return true;
        {
            std::lock_guard<std::mutex> l(mEstado);
            estado.fase = FaseReduccion::Reproduciendo;
        }
        for (std::int64_t c = 1; c <= inicial; ++c) {
            Barajar(c);
            if (c % 200 == 0) {
                {
                    std::lock_guard<std::mutex> l(mEstado);
                    estado.cicloActual = static_cast<double>(c);
                }
                if (Detenido()) return false;
            }
        }
        std::lock_guard<std::mutex> l(mEstado);
        estado.cicloActual = static_cast<double>(CicloActual);
        return true;
    }

    void NuevaMejor(std::int64_t elegidas, double segundos) {
        std::vector<Columna> cobertura;
        cobertura.reserve(static_cast<std::size_t>(elegidas));
        // Decoding gives back exactly the conditioned column (or the system's column).
        for (std::int64_t k = 0; k < elegidas; ++k)
            cobertura.push_back(forma.Decodificar(CoberturaIndices[static_cast<std::size_t>(k)]));
        IntervalosReduccion = IntervalosCiclo;
        IntervalosCiclo = {};
        MejorNumeroApuestas = elegidas;
        CoberturaMejor.assign(CoberturaIndices.begin(), CoberturaIndices.begin() + elegidas);
        hayCobertura = true;
        {
            std::lock_guard<std::mutex> l(mEstado);
            mejorCobertura = std::move(cobertura);
            estado.hayCobertura = true;
            estado.apuestas = elegidas;
            estado.totalPremios = apuestasPasosCompletados + elegidas;
            estado.cicloMejor = static_cast<double>(CicloActual);
            estado.cicloActual = static_cast<double>(CicloActual);
            estado.segundosCiclo = segundos;
        }
    }

    // The threshold step of REDOLA (PasoUmbral) for the largest gain of the step.
    static std::int32_t PasoUmbral(std::int32_t maximo) {
        if (maximo <= 50) return 1;
        if (maximo <= 200) return 10;
        if (maximo <= 500) return 20;
        if (maximo <= 1000) return 50;
        return 100;
    }

    // OrdenCandidatos back to the identity over the candidate list.
    void OrdenIdentidad() {
        for (std::size_t p = 0; p < orden.size(); ++p)
            orden[p] = {static_cast<std::int32_t>(p + 1), candidatas[p]};
    }

    // ReordenarCandidatos (REDOLA, after a new best): the best cover at the head of the
    // candidate list in pick order, or with "Más variantes" at its end in reverse order,
    // the other candidates after (before) it in their order. Then the identity order.
    void ReordenarCandidatos() {
        const std::int64_t k = MejorNumeroApuestas;
        std::vector<std::uint8_t>& bandera = banderas;
        bandera.assign(static_cast<std::size_t>(forma.totalColumnas), 0);
        for (std::int64_t i = 0; i < k; ++i)
            bandera[static_cast<std::size_t>(CoberturaMejor[static_cast<std::size_t>(i)])] = 1;
        std::vector<std::int32_t> nueva;
        nueva.reserve(candidatas.size());
        if (!MasVariantesActivo)
            nueva.insert(nueva.end(), CoberturaMejor.begin(), CoberturaMejor.begin() + k);
        for (std::int32_t c : candidatas)
            if (!bandera[static_cast<std::size_t>(c)]) nueva.push_back(c);
        if (MasVariantesActivo)
            for (std::int64_t i = k; i >= 1; --i)
                nueva.push_back(CoberturaMejor[static_cast<std::size_t>(i - 1)]);
        candidatas = std::move(nueva);
        OrdenIdentidad();
    }

    // The cycle driver of one prize step: ReducirMaximo, Reducir007R or ReducirRedola.
    void ReducirPaso() {
        const int metodo = entrada.opciones.MetodoReduccion;
        const bool maximo = metodo == 0;
        const bool redola = metodo == 1;
        {
            std::lock_guard<std::mutex> l(mEstado);
            estado.fase = FaseReduccion::Ganancias;
        }
        const bool sigue = tabla->Inicializar(maximo && ReductorasInternas, ReductorasInternas,
                                              [this](std::int64_t, int pct) {
                                                  progreso = pct;
                                                  return Detenido();
                                              });
        if (!sigue) return;
        progreso = 0;
        IntervalosReduccion = {};
        IntervalosCiclo = {};
        MejorNumeroApuestas = NumeroObjetivos + 1;
        // GananciaMaximaInicial (007Z) and the run's maximum (REDOLA, lblNRMAXIMO).
        const std::int32_t maximoInicial = tabla->GananciaMaxima();
        std::int32_t umbral = maximoInicial;  // UmbralGanancia
        const std::int32_t pasoUmbral = PasoUmbral(maximoInicial);
        std::int64_t ciclosEnSector = 0;
        const std::int64_t sector = entrada.opciones.SectorReduccion;
        {
            std::lock_guard<std::mutex> l(mEstado);
            estado.fase = FaseReduccion::Ciclos;
            estado.umbral = redola ? umbral : 0;
        }
        Notificar();

        const std::int64_t base =
            (!maximo || ReductorasInternas) ? NumeroObjetivos : forma.totalColumnas;
        const auto n = static_cast<std::int64_t>(orden.size());
        const std::int64_t sentido = MasVariantesActivo ? -1 : 1;
        const std::int32_t* celdas = tabla->Celdas().data();
        CoberturaIndices.reserve(1000);

        for (;;) {
            // Start of a cycle.
            CoberturaIndices.clear();
            std::int64_t total = 0, elegidas = 0, objetivosCubiertos = 0;
            std::int64_t posicion = MasVariantesActivo ? n : 1;  // PosicionInicio
            std::int32_t gananciaMaxima = maximoInicial;
            IntervalosCiclo = {};
            int indice = 1, marca = 5, pct = 0;
            const auto inicio = Reloj::now();
            if (!maximo) {
                // The list in scan order: read from its end with "Más variantes", where
                // the backward picker becomes the forward one.
                std::vector<std::int32_t> lista(static_cast<std::size_t>(n));
                for (std::int64_t p = 0; p < n; ++p)
                    lista[static_cast<std::size_t>(MasVariantesActivo ? n - 1 - p : p)] =
                        orden[static_cast<std::size_t>(p)].sistema;
                buscador.Cargar(celdas, std::move(lista));
                posicion = 1;
            }
            for (;;) {
                std::int32_t elegida = -1;
                std::int32_t ganancia = 0;
                if (maximo) {
                    // ElegirPrimeraLibre / ElegirPrimeraLibreAtras: the next candidate in
                    // list order (backwards with "Más variantes") whose cell is open.
                    // With external candidates an open cell implies a positive initial
                    // gain, as the cells only ever drop to 0.
                    for (std::int64_t p = posicion; p >= 1 && p <= n; p += sentido) {
                        const std::int32_t s = orden[static_cast<std::size_t>(p - 1)].sistema;
                        if (celdas[s] > 0) {
                            elegida = s;
                            posicion = p + sentido;
                            break;
                        }
                    }
                } else {
                    const Eleccion e = ElegirPorGanancia(buscador, redola ? umbral : kSinUmbral,
                                                         posicion, gananciaMaxima);
                    if (e.posicion >= 0) {
                        elegida = buscador.Sistema(e.posicion);
                        ganancia = e.ganancia;
                    }
                }
                if (elegida < 0) break;  // no candidate left
                ++elegidas;
                if (elegidas >= MejorNumeroApuestas) break;
                if (maximo) {
                    std::int64_t nuevos = 0;
                    total += tabla->CubrirColumna(elegida, &nuevos);
                    objetivosCubiertos += nuevos;
                    progreso = static_cast<int>(static_cast<double>(elegidas) /
                                                static_cast<double>(MejorNumeroApuestas) * 100.0);
                } else {
                    tabla->CubrirVecinos(elegida);
                    total += ganancia;
                    objetivosCubiertos += ganancia;
                }
                CoberturaIndices.push_back(elegida);
                // PorcentajeCubierto: the quotient in floating point, then ×100, truncated.
                pct =
                    static_cast<int>(static_cast<double>(total) / static_cast<double>(base) * 100);
                if (!maximo) progreso = pct;
                if (pct >= marca && indice <= 20) {
                    IntervalosCiclo[static_cast<std::size_t>(indice)] = {
                        static_cast<std::int32_t>(elegidas), static_cast<std::int32_t>(total)};
                    ++indice;
                    marca += 5;
                }
                if (PuntoDeControl()) return;  // the running cycle is dropped
                // Once every target is covered no pick can add anything.
                if (objetivosCubiertos >= NumeroObjetivos) break;
                const bool seguir =
                    (!PorNumeroActivo || ExactasActivo)
                        ? pct < PorcentajeMeta
                        : pct < 100 && (CiclosContinuos || elegidas != LimiteApuestas);
                if (!seguir) break;
            }
            // End of the cycle.
            const double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
            ++CicloActual;
            {
                std::lock_guard<std::mutex> l(mEstado);
                estado.cicloActual = static_cast<double>(CicloActual);
                estado.segundosCiclo = segundos;
            }
            if (elegidas > 0 && elegidas < MejorNumeroApuestas) {
                NuevaMejor(elegidas, segundos);
                if (redola) ReordenarCandidatos();
                Notificar();
                if (elegidas == 1 ||
                    (PorNumeroActivo && !ExactasActivo && elegidas <= LimiteApuestas))
                    return;
            } else {
                Notificar();
            }
            tabla->Restaurar();
            if (redola) {
                // The shuffle window and the threshold schedule.
                VentanaBarajado = umbral >= maximoInicial
                                      ? static_cast<std::int64_t>(candidatas.size()) / 10 - 1
                                      : MejorNumeroApuestas - 1;
                if (++ciclosEnSector > sector) {
                    OrdenIdentidad();
                    ciclosEnSector = 1;
                    if (umbral <= 1) {
                        umbral = maximoInicial;
                    } else {
                        umbral -= pasoUmbral;
                        if (umbral < 1) umbral = maximoInicial;
                    }
                    std::lock_guard<std::mutex> l(mEstado);
                    estado.umbral = umbral;
                }
            }
            Barajar(BusquedaAleatoriaActiva ? SemillaActual + CicloActual : CicloActual);
            if (!CiclosContinuos) return;
        }
    }

    // AjustarApuestas: fits the cover to exactly `n` bets, dropping the last ones or
    // adding conditioned columns that are not bets yet, in a visiting order that depends
    // on the system alone (generator reset and seeded with 1).
    void AjustarApuestas(std::vector<Columna>& apuestas, std::int64_t n) {
        const auto k = static_cast<std::int64_t>(apuestas.size());
        if (k >= n) {
            apuestas.resize(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
            return;
        }
        const std::int64_t total = forma.totalColumnas;
        std::vector<std::uint8_t> libre(static_cast<std::size_t>(total), 0);
        for (std::int32_t b : objetivosIniciales) libre[static_cast<std::size_t>(b)] = 1;
        for (const Columna& c : apuestas) {
            const std::int64_t b = forma.IndiceSistema(c);
            if (b >= 0) libre[static_cast<std::size_t>(b)] = 0;
        }
        std::vector<std::int32_t> visita(static_cast<std::size_t>(total));
        for (std::int64_t i = 0; i < total; ++i)
            visita[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(i);
        Aleatorio g;
        g.Reiniciar();
        g.Sembrar(1);
        BarajarPrimeras(g, visita, total);
        for (std::int64_t v = 0; v < total && static_cast<std::int64_t>(apuestas.size()) < n; ++v) {
            const std::int32_t p = visita[static_cast<std::size_t>(v)];
            if (libre[static_cast<std::size_t>(p)]) apuestas.push_back(forma.Decodificar(p));
        }
    }

    void MostrarPaso(int paso) {
        std::lock_guard<std::mutex> l(mEstado);
        estado.paso = paso;
        estado.pasos = NumeroPasosPremios;
        estado.cicloActual = static_cast<double>(CicloActual);
        estado.cicloMejor = 0;
        estado.hayCobertura = false;
        estado.apuestas = NumeroObjetivos;
    }

    ResultadoReduccion Ejecutar() {
        ResultadoReduccion r;
        SanearOpciones(entrada.opciones);
        const auto& o = entrada.opciones;
        r.UltimaSemilla = o.UltimaSemilla;
        const std::vector<Columna> vacio;
        const std::vector<Columna>& condicionadas =
            entrada.ApuestasCondicionadas ? *entrada.ApuestasCondicionadas : vacio;
        NumeroObjetivos = static_cast<std::int64_t>(condicionadas.size());
        r.apuestas = NumeroObjetivos;
        {
            std::lock_guard<std::mutex> l(mEstado);
            estado.apuestas = NumeroObjetivos;
            estado.totalPremios = 0;
        }
        auto terminar = [&](ResultadoReduccion::Final f) {
            r.final = f;
            r.CicloActual = static_cast<double>(CicloActual);
            r.NumeroPasosPremios = NumeroPasosPremios;
            tabla.reset();
            {
                std::lock_guard<std::mutex> l(mEstado);
                estado.fase = FaseReduccion::Terminada;
                estado.apuestas = r.apuestas;
            }
            Notificar();
            return r;
        };

        pausa = false;
        forma = FormaSistema::DesdeLetras(entrada.PronosticoBase);

        objetivos.clear();
        objetivos.reserve(condicionadas.size());
        for (const Columna& c : condicionadas) {
            const std::int64_t b = forma.IndiceSistema(c);
            if (b < 0) return terminar(ResultadoReduccion::Final::EntradaNoValida);
            objetivos.push_back(static_cast<std::int32_t>(b));
        }
        objetivosIniciales = objetivos;
        if (NumeroObjetivos == 0) return terminar(ResultadoReduccion::Final::SinCobertura);

        MasVariantesActivo = o.MasVariantesReduccion != 0;
        BusquedaAleatoriaActiva = o.BusquedaAleatoria != 0;
        // The seed rule.
        if (o.SemillaReduccion > 0) {
            SemillaActual = o.SemillaReduccion;
            r.UltimaSemilla.clear();
        } else if (BusquedaAleatoriaActiva) {
            const double x =
                generadorSemilla ? generadorSemilla->Siguiente() : AleatorioGlobal::Siguiente();
            SemillaActual = static_cast<std::int64_t>(std::floor(x * 9999999 + 1));
            r.UltimaSemilla = std::to_string(SemillaActual);
        } else {
            SemillaActual = 0;
        }
        r.SemillaActual = SemillaActual;
        LimiteApuestas = o.NumeroColumnasReduccion;
        ReductorasInternas = o.ColumnasReductoras != 1;
        CiclosContinuos = o.CiclosActivados != 0;
        PorNumeroActivo = o.ReduccionPorNumero != 0;
        ExactasActivo = o.ApuestasExactasReduccion != 0;
        PorcentajeMeta = ExactasActivo ? 100 : o.PorcentajeReduccion;
        NumeroPasosPremios = o.NumeroPremiosReduccion;
        if (NumeroPasosPremios > 1) ReductorasInternas = true;
        {
            std::lock_guard<std::mutex> l(mEstado);
            estado.pasos = NumeroPasosPremios;
        }
        // The window is taken after the prize rule has settled the candidates, and is
        // clamped to the list.
        const std::int64_t n = ReductorasInternas ? NumeroObjetivos : forma.totalColumnas;
        PrepararCandidatos(n, o.MetodoReduccion == 0 ? n : n / 8);
        tabla = std::make_unique<TablaGanancias>(forma, o.TipoReduccion);
        tabla->FijarObjetivos(objetivos);

        // A stop during the replay reaches the first step before any of its cycles ends:
        // with several prizes that is a stop before all prizes.
        if (!ReproducirCiclosIniciales()) {
            return terminar(NumeroPasosPremios > 1
                                ? ResultadoReduccion::Final::DetenidoAntesDePremios
                                : ResultadoReduccion::Final::SinCobertura);
        }

        std::vector<Columna> finales;
        if (NumeroPasosPremios == 1) {
            ReducirPaso();
            if (!hayCobertura) return terminar(ResultadoReduccion::Final::SinCobertura);
            finales = Mejor();
            r.ApuestasPorPaso.push_back(static_cast<std::int64_t>(finales.size()));
        } else {
            // The prize steps: each step's bets stop being targets of the next.
            for (int paso = 1;; ++paso) {
                MostrarPaso(paso);
                hayCobertura = false;
                ReducirPaso();
                // A stop ends the running step only; the next one starts afresh.
                Detenido();
                detener = false;
                // Stopped before a cycle of the step ended, or no cycle could cover it.
                if (!hayCobertura) {
                    {
                        std::lock_guard<std::mutex> l(mEstado);
                        mejorCobertura.clear();
                        estado.hayCobertura = false;
                    }
                    return terminar(ResultadoReduccion::Final::DetenidoAntesDePremios);
                }
                const std::vector<Columna> cobertura = Mejor();
                finales.insert(finales.end(), cobertura.begin(), cobertura.end());
                r.ApuestasPorPaso.push_back(static_cast<std::int64_t>(cobertura.size()));
                apuestasPasosCompletados = static_cast<std::int64_t>(finales.size());
                NumeroObjetivos -= static_cast<std::int64_t>(cobertura.size());
                if (NumeroObjetivos <= 0) {
                    NumeroPasosPremios = paso;
                    break;
                }
                if (paso == NumeroPasosPremios) break;
                // A new step: the remaining targets, in system order, from cycle 0.
                std::vector<std::uint8_t> usada(static_cast<std::size_t>(forma.totalColumnas), 0);
                for (const Columna& c : cobertura)
                    usada[static_cast<std::size_t>(forma.IndiceSistema(c))] = 1;
                std::erase_if(objetivos,
                              [&](std::int32_t b) { return usada[static_cast<std::size_t>(b)]; });
                NumeroObjetivos = static_cast<std::int64_t>(objetivos.size());
                CicloActual = 0;
                PrepararCandidatos(NumeroObjetivos, NumeroObjetivos / 8);
                tabla->FijarObjetivos(objetivos);
            }
        }
        if (ExactasActivo) AjustarApuestas(finales, LimiteApuestas);
        {
            std::lock_guard<std::mutex> l(mEstado);
            mejorCobertura = finales;
        }
        r.apuestas = static_cast<std::int64_t>(finales.size());
        r.ApuestasFinales = std::move(finales);
        r.IntervalosReduccion = IntervalosReduccion;
        return terminar(ResultadoReduccion::Final::Cobertura);
    }
};

Reductor::Reductor(EntradaReduccion entrada, Aleatorio* generador)
    : m_(std::make_unique<Motor>(std::move(entrada), generador)) {}

Reductor::~Reductor() = default;

ResultadoReduccion Reductor::Ejecutar(const Trabajo& trabajo) {
    if (m_->ejecutado) return m_->resultado;
    m_->ejecutado = true;
    m_->trabajo = &trabajo;
    m_->resultado = m_->Ejecutar();
    m_->trabajo = nullptr;
    return m_->resultado;
}

void Reductor::Pausar() { m_->pausa = true; }

void Reductor::Continuar() {
    {
        std::lock_guard<std::mutex> l(m_->mPausa);
        m_->pausa = false;
    }
    m_->cvPausa.notify_all();
}

void Reductor::Detener() {
    {
        std::lock_guard<std::mutex> l(m_->mPausa);
        m_->detener = true;
    }
    m_->cvPausa.notify_all();
}

EstadoReduccion Reductor::Estado() const {
    std::lock_guard<std::mutex> l(m_->mEstado);
    return m_->Instantanea();
}

std::vector<Columna> Reductor::MejorCobertura() const { return m_->Mejor(); }

void Reductor::AlCambiar(std::function<void(const EstadoReduccion&)> f) {
    std::lock_guard<std::mutex> l(m_->mEstado);
    m_->alCambiar = std::move(f);
}

std::vector<std::int32_t> Reductor::OrdenCandidatos() const {
    std::vector<std::int32_t> v(m_->orden.size() + 1, 0);
    for (std::size_t i = 0; i < m_->orden.size(); ++i) v[i + 1] = m_->orden[i].indice;
    return v;
}

std::int64_t Reductor::VentanaBarajado() const { return m_->VentanaBarajado; }
std::int64_t Reductor::InicioVentanaVariantes() const { return m_->InicioVentanaVariantes; }

}  // namespace mv
