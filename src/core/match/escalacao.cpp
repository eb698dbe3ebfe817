/*
 * Builds the screens' formation label by counting starters 1..10 by pitch-slot group and joining
 * the counts with "-"; a starter on slot 1 counts as a defender.
 */
#include "match/escalacao.h"

std::string rotulo_formacao(const escalacao_& e) {
    int defesa = 0;
    int meio = 0;
    int ataque = 0;
    for (std::int32_t j = 1; j < entrada_goleiro; ++j) {
        const std::int32_t s = e.posicao_campo[j];
        if (s >= 1 && s <= 9)
            ++defesa;
        else if (slot_meio(s))
            ++meio;
        else if (slot_ataque(s))
            ++ataque;
    }
    return std::to_string(defesa) + "-" + std::to_string(meio) + "-" + std::to_string(ataque);
}
