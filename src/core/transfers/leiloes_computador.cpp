/*
 * Chooses and runs the computer clubs' auctions before a league day. sorteia_leiloes draws how
 * many auctions there will be. jogador_do_leilao picks a seller and one of its listed players.
 * leiloes_computador opens each auction at preco_inicial_computador and hands it to conduz_leilao.
 * The seller of each auction is passed to the next pick, and the first scan of that pick skips it.
 */
#include "transfers/leiloes_computador.h"

#include "match/em_campo.h"
#include "transfers/leilao.h"
#include "transfers/mercado_computador.h"
#include "world/indice.h"
#include "world/mundo.h"

std::int32_t sorteia_leiloes(Mundo& m) {
    bool com_vaga = false;
    // Both bounds keep the read of clubes_humanos inside the array.
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (indice_valido(m.times, c) && m.times[static_cast<std::size_t>(c)].nelenco < max_profissionais)
            com_vaga = true;
    }
    // Random(3) yields 0, 1 or 2. No draw is made when no human club has room.
    return com_vaga ? m.Random(3) : 0;
}

std::int32_t jogador_do_leilao(Mundo& m, std::int32_t anterior) {
    const std::int32_t fim = fim_clubes(m);
    const std::int32_t primeiro = primeiro_clube_sorteado(m);
    if (primeiro < 0 || primeiro >= fim) return -1;
    std::int32_t vendedor = -1;
    // A linear scan that stops at the first qualifying club.
    for (std::int32_t c = primeiro; c < fim && vendedor < 0; ++c) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (!t.humano && t.nelenco >= 26 && t.disponiveis > 11 && c != anterior) vendedor = c;
    }
    // The fallback draws only among clubs from primeiro onward.
    for (std::int32_t k = 0; k < 250 && vendedor < 0; ++k) {
        const std::int32_t c = primeiro + m.Random(fim - primeiro);
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (!t.humano && t.disponiveis > 15) vendedor = c;
    }
    if (vendedor < 0) return -1;
    const time_& t = m.times[static_cast<std::size_t>(vendedor)];
    // One slot per position, with -1 for none.
    std::int32_t listado[num_posicoes] = {-1, -1, -1, -1, -1};
    // The walk runs from the last index down to 1. The lowest-index listed player of each position
    // is written last and kept, and index 0 is never taken.
    for (std::size_t p = m.jogadores.size(); p-- > 1;) {
        const jogador_& j = m.jogadores[p];
        if (j.time == vendedor && j.avenda && !j.junior && j.emprestimo < 2 && j.posicao >= 0 &&
            j.posicao < num_posicoes)
            listado[j.posicao] = static_cast<std::int32_t>(p);
    }
    // 250 draws of a position. The first one that is both crowded (3 or more) and has a listed
    // player decides.
    for (std::int32_t k = 0; k < 250; ++k) {
        const std::int32_t q = m.Random(num_posicoes);
        if (t.nposicao[q] >= 3 && listado[q] > 0) return listado[q];
    }
    return -1;
}

std::vector<aviso_leilao_> leiloes_computador(Mundo& m, decisoes& d, std::int32_t n) {
    std::vector<aviso_leilao_> r;
    std::int32_t anterior = -1;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t p = jogador_do_leilao(m, anterior);
        if (p < 0) continue;
        // The seller is remembered even when the auction ends without a sale.
        anterior = m.jogadores[static_cast<std::size_t>(p)].time;
        // A computer auction: not own, and mood 0.
        leilao_ l = abre_leilao(m, p, preco_inicial_computador(m, p), false, 0);
        r.push_back(conduz_leilao(m, d, l));
    }
    return r;
}
