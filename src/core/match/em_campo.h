#pragma once
// Small questions the match rules ask about a line-up: is this player on the pitch, where does he
// stand, which club does the line-up belong to. Every index is checked; nothing here draws a number.
#include <cstdint>

#include "match/escalacao.h"
#include "world/mundo.h"

// A real player record (player 0 is the placeholder).
inline bool jogador_existe(const Mundo& m, std::int32_t p) {
    return p > 0 && static_cast<std::size_t>(p) < m.jogadores.size();
}

// The player takes part in today's match and has not left the pitch.
inline bool em_campo(const Mundo& m, std::int32_t p) {
    return jogador_existe(m, p) && m.jogadores[p].escalado;
}

inline escalacao_* escalacao_em(Mundo& m, std::int32_t indice) {
    return indice >= 0 && static_cast<std::size_t>(indice) < m.escalacoes.size() ? &m.escalacoes[indice]
                                                                                 : nullptr;
}
inline const escalacao_* escalacao_em(const Mundo& m, std::int32_t indice) {
    return indice >= 0 && static_cast<std::size_t>(indice) < m.escalacoes.size() ? &m.escalacoes[indice]
                                                                                 : nullptr;
}

// Entry 1..11 of `p` among the starters, or 0.
inline std::int32_t entrada_de(const escalacao_& e, std::int32_t p) {
    if (p <= 0) return 0;
    for (std::int32_t j = 1; j <= num_titulares; ++j)
        if (e.titulares[j] == p) return j;
    return 0;
}

// The starter standing on slot `s` with `escalado` set (the first such entry), or -1.
inline std::int32_t jogador_no_slot(const Mundo& m, const escalacao_& e, std::int32_t s) {
    for (std::int32_t j = 1; j <= num_titulares; ++j)
        if (e.posicao_campo[j] == s && em_campo(m, e.titulares[j])) return e.titulares[j];
    return -1;
}

// The player stands among this line-up's starters and is on the pitch.
inline bool em_campo_na(const Mundo& m, const escalacao_& e, std::int32_t p) {
    return entrada_de(e, p) > 0 && em_campo(m, p);
}

// The club of a line-up: the club of its first starter, scanning from the goalkeeper's entry down, whose
// club index is 0 or more; -1 when there is none.
inline std::int32_t clube_da_escalacao(const Mundo& m, const escalacao_& e) {
    for (std::int32_t j = num_titulares; j >= 1; --j) {
        const std::int32_t p = e.titulares[j];
        if (jogador_existe(m, p) && m.jogadores[p].time >= 0 &&
            static_cast<std::size_t>(m.jogadores[p].time) < m.times.size())
            return m.jogadores[p].time;
    }
    return -1;
}

inline bool clube_humano(const Mundo& m, std::int32_t clube) {
    return clube >= 0 && static_cast<std::size_t>(clube) < m.times.size() && m.times[clube].humano != 0;
}
