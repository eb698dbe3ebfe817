// Cards and suspensions.
#include "match/disciplina.h"

#include <algorithm>

#include "careers/emails.h"
#include "match/calcula_forca.h"
#include "match/em_campo.h"
#include "match/jogo.h"
#include "match/partida.h"

namespace {

// Every read or write of the per-kind counters `amarelos` and `suspensao` goes through this range
// check first, because the competition kind indexes those arrays.
bool tipo_valido(std::int32_t tipo) {
    return tipo >= 0 && tipo < num_tipos_jogador;
}

// Clearing `escalado` makes `em_campo` false for the player, so later picks skip him. The strength
// is then recomputed so the line-up plays on without him.
void expulsa(Mundo& m, std::int32_t escalacao, std::int32_t p) {
    m.jogadores[p].escalado = 0;
    calcula_forca(m, escalacao);
}

} // namespace

cartao_ cartao_apos_falta(Mundo& m, std::int32_t escalacao, std::int32_t passo) {
    if (!escalacao_em(m, escalacao)) return {};
    // `d` gives the odds of a straight red: one in 700 before step 90 and one in 400 from then on.
    // It is only drawn when no booking was drawn.
    const std::int32_t d = passo < 90 ? 700 : 400;
    // With draws 0..99, the values 94 to 99 book a player: six chances in a hundred.
    if (m.Random(100) >= 94) {
        const std::int32_t p = escolhe_jogador_area(m, escalacao, -1);
        if (!jogador_existe(m, p)) return {};
        auto& lista = m.amarelados_do_dia;
        // The day's list of booked players turns a second yellow within the same group into a
        // sending-off. A player found there is not pushed again.
        if (std::find(lista.begin(), lista.end(), p) != lista.end()) {
            expulsa(m, escalacao, p);
            return {p, cartao_segundo_amarelo};
        }
        lista.push_back(p);
        return {p, cartao_amarelo};
    }
    if (m.Random(d) == 1) {
        const std::int32_t p = escolhe_jogador_area(m, escalacao, -1);
        if (!jogador_existe(m, p)) return {};
        expulsa(m, escalacao, p);
        return {p, cartao_vermelho};
    }
    return {};
}

// A draw of 0 (one in 35) gives 10 matches, 1..2 five, 3..5 three, 6..15 two, and 16..34 one. For
// example, r = 4 gives 3.
std::int32_t jogos_suspensao(std::int32_t r) {
    if (r == 0) return 10;
    if (r <= 2) return 5;
    if (r <= 5) return 3;
    if (r <= 15) return 2;
    return 1;
}

void consequencias_cartao(Mundo& m, std::int32_t jogador, std::int32_t tipo) {
    if (!jogador_existe(m, jogador)) return;
    jogador_& j = m.jogadores[jogador];
    // Cards land in the counters of today's competition kind, so a ban earned in one kind does not
    // stop the player in another.
    const std::int32_t k = m.estado.tipo_dia;
    if (tipo == cartao_amarelo) {
        if (tipo_valido(k)) j.amarelos[k] += 1;
    } else if (tipo == cartao_vermelho || tipo == cartao_segundo_amarelo) {
        const std::int32_t jogos = jogos_suspensao(m.Random(35));
        if (tipo_valido(k)) j.suspensao[k] += jogos;
        // A one-match ban sends no email, and only a human club gets one.
        if (jogos > 1 && clube_humano(m, j.time))
            envia_email(m, j.time, email_suspensao, jogos, 0, 0, jogador);
    } else {
        // Any other type returns before the career count, so it costs nothing.
        return;
    }
    j.cartoes_total += 1;
}

bool pode_jogar_tipo(const Mundo& m, std::int32_t jogador, std::int32_t tipo) {
    if (!jogador_existe(m, jogador)) return false;
    // A kind outside the range puts no restriction on the player.
    if (!tipo_valido(tipo)) return true;
    const jogador_& j = m.jogadores[jogador];
    return j.amarelos[tipo] < 3 && j.suspensao[tipo] == 0;
}

void cumpre_suspensao(jogador_& j, std::int32_t tipo) {
    // A player with no club (`time` below 0) serves nothing.
    if (!tipo_valido(tipo) || j.time < 0) return;
    if (j.suspensao[tipo] > 0) j.suspensao[tipo] -= 1;
    // Three yellows bar the player from one match through `pode_jogar_tipo`, so they are wiped on
    // the same pass that serves that match.
    if (j.amarelos[tipo] >= 3) j.amarelos[tipo] = 0;
}

void cumpre_suspensoes(Mundo& m, std::int32_t tipo) {
    // Starts at 1 because record 0 is the placeholder.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        cumpre_suspensao(m.jogadores[p], tipo);
}
