/*
 * Backs the sale dialog: multa_da_venda reads the fine percent the transfer would charge,
 * coloca_a_venda stores the listing, and le_milhares parses the typed thousands.
 */
#include "transfers/venda.h"

#include "club/regras_elenco.h"
#include "match/em_campo.h"
#include "transfers/transferencia.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>

std::int32_t multa_da_venda(const Mundo& m, std::int32_t jogador) {
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador)) return 0;
    if (!clube_humano(m, m.jogadores[static_cast<std::size_t>(jogador)].time)) return 0;
    const double dias = dias_de_contrato(m, jogador);
    if (dias <= 0) return 0;
    // Days are capped at a million before rounding so the int32 conversion stays in range; any
    // figure above 360 gives 30 anyway.
    return percentual_multa_rescisao(static_cast<std::int32_t>(std::lround(std::min(dias, 1e6))));
}

bool coloca_a_venda(Mundo& m, std::int32_t jogador, std::int64_t preco) {
    if (jogador <= 0 || !indice_valido(m.jogadores, jogador) || preco <= 0) return false;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, j.time)) return false;
    j.avenda = 1;
    // Capped at INT32_MAX before scaling, so the stored price stays within 64 bits.
    j.preco_venda = std::min<std::int64_t>(preco, INT32_MAX) * escala_dinheiro;
    return true;
}

std::optional<std::int64_t> le_milhares(std::string_view texto) {
    // An empty field returns 100 without further checks.
    if (texto.empty()) return 100;
    if (texto.size() > 6) return std::nullopt;
    std::int64_t n = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Six digits keep n at most 999999; text of only zeros gives 0 and is refused.
    if (n <= 0) return std::nullopt;
    return n;
}
