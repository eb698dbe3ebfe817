#include "season/temporada_nova.h"

#include "season/amistosos.h"
#include "season/calendario.h"
#include "season/competicoes.h"
#include "season/copa.h"
#include "season/gera_partidas.h"
#include "world/mundo.h"

namespace {

void avisa(const progresso_fn& progresso, std::int32_t percentual) {
    if (progresso) progresso(percentual);
}

// The calendar and the fixtures every season starts with.
void calendario_e_ligas(Mundo& m) {
    m.partidas.clear();
    descarta_amistosos(m);
    constroi_calendario(m.calendario, m.estado, copa_grande(m.estado.modo_divisoes, m.paises));
    for (std::size_t c = 0; c < m.paises.size(); ++c)
        gera_partidas(m.partidas, m.calendario, m.paises, m.estado.modo_divisoes, tipo_liga,
                      static_cast<std::int32_t>(c));
    // State-championship fixtures belong here, before the cups, when they exist.
    if (m.estado.jogar_copa)
        for (std::size_t c = 0; c < m.paises.size(); ++c)
            gera_partidas(m.partidas, m.calendario, m.paises, m.estado.modo_divisoes, tipo_copa,
                          static_cast<std::int32_t>(c));
}

} // namespace

void competicoes_novo_jogo(Mundo& m, const progresso_fn& progresso) {
    // The first-season tier-1 continental group draws belong here, before the calendar.
    calendario_e_ligas(m);
    // The first-season tier-1 continental fixtures belong here.
    avisa(progresso, 70);
    monta_registro(m);
    avisa(progresso, 80);
    if (m.estado.jogar_copa) sorteia_copas(m);
    m.estado.dia_atual = 1;
    proximo_dia_jogo(m.calendario, m.estado);
    // When every cup starts later than the first cup day, that day passes with its leg counted.
    for (std::int32_t guarda = 0; guarda < dias_calendario; ++guarda) {
        if (m.calendario.tipo(m.estado.dia_atual) != tipo_copa || copa_joga_hoje(m)) break;
        encerra_dia_copa(m, false);
        proximo_dia_jogo(m.calendario, m.estado);
    }
    m.estado.tipo_dia = m.calendario.tipo(m.estado.dia_atual);
    // The Copa América set-up of season 1 belongs here.
}

void competicoes_nova_temporada(Mundo& m) {
    // The national-team tournament set-up of the new year belongs here, before the calendar.
    calendario_e_ligas(m);
    // The continental qualification lists and draws belong here, before the cups'.
    if (m.estado.jogar_copa) sorteia_copas(m);
}

double data_do_dia(const Mundo& m) {
    return m.calendario.data(m.estado.dia_atual);
}
