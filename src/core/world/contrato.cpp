/*
 * Sets a player's contract end in whole weeks from a date; the world overload checks the index,
 * takes the current calendar date and delegates.
 */
#include "world/contrato.h"

#include "world/indice.h"
#include "world/mundo.h"
#include "world/tipos.h"

void define_contrato(jogador_& jogador, double data_atual, int32_t semanas) {
    jogador.contrato_ate = data_atual + 7.0 * semanas;
    jogador.aviso_contrato = 0;
}

void define_contrato(Mundo& mundo, int32_t jogador, int32_t semanas) {
    if (!indice_valido(mundo.jogadores, jogador)) return;
    define_contrato(mundo.jogadores[static_cast<std::size_t>(jogador)],
                    mundo.calendario.data(mundo.estado.dia_atual), semanas);
}
