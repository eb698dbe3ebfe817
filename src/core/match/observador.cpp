/*
 * Routes each logged match event to the observer callback for its kind and asks for the live
 * screen's sounds by whether the credited club or its opponent is human-run. Only reads the world,
 * and checks both indexes before any lookup.
 */
#include "match/observador.h"

#include "match/jogo.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

// A club index outside m.times counts as not human, so an unset club asks for no sound.
bool humano(const Mundo& m, std::int32_t clube) {
    return indice_valido(m.times, clube) && m.times[clube].humano != 0;
}

} // namespace

void anuncia_evento(const Mundo& m, observador_partida& obs, std::int32_t jogo, std::int32_t evento) {
    if (jogo < 1 || !indice_valido(m.jogos, jogo) || !indice_valido(m.eventos_do_dia, evento)) return;
    const evento_& ev = m.eventos_do_dia[evento];
    const jogo_& j = m.jogos[jogo];
    // The other club of the match. Any club that is not the home club maps to home, so an away
    // event gives the home club.
    const std::int32_t outro = ev.clube == j.clube[time_casa] ? j.clube[time_fora] : j.clube[time_casa];
    switch (ev.tipo) {
    case evento_gol:
    case evento_gol_contra:
    case evento_gol_falta:
        obs.gol(m, jogo, evento);
        if (humano(m, ev.clube))
            obs.som(som_gol);
        else if (humano(m, outro))
            obs.som(som_gol_adversario);
        break;
    case evento_gol_penalti:
    case evento_penalti_perdido:
        obs.penalti(m, jogo, evento);
        break;
    case evento_cartao:
        obs.cartao(m, jogo, evento);
        if ((ev.extra == cartao_vermelho || ev.extra == cartao_segundo_amarelo) && humano(m, ev.clube))
            obs.som(som_expulsao);
        break;
    case evento_lesao:
        obs.lesao(m, jogo, evento);
        break;
    case evento_substituicao:
    case evento_substituicao_lesao:
        obs.substituicao(m, jogo, evento);
        break;
    default:
        break;
    }
}
