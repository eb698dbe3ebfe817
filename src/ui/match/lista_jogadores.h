#pragma once
// The player lists of the match dialogs: one row per player in the order given (these lists are never
// re-sorted: their order is the game's listing order), with the columns each dialog names.
#include "widgets/grade_ordenavel.h"

#include <cstdint>
#include <vector>

struct Mundo;

enum class coluna_jogador {
    letra_slot,      // "P": the letter of the pitch slot the player stands on (his position's when off it)
    letra_posicao,   // "P": the letter of his position
    jogador,         // "Jogador" (a star player gets the star mark when `estrela` is asked)
    forca,           // "F"
    energia,         // "Energia", as a percentage
    caracteristicas, // "Característ.": the two short names joined by "/"
};

struct opcoes_lista {
    std::vector<coluna_jogador> colunas;
    bool estrela = false;
    std::int32_t escalacao = -1; // line-up whose pitch slots give the slot letters
};

// An empty list with the asked columns (column keys "posicao", "nxnome", "nxforca", "energia", "car").
grade_ordenavel* cria_lista_jogadores(const opcoes_lista& opcoes, QWidget* pai);
// Replaces the rows by `jogadores`, in order; an index that is no player gets an empty row.
void preenche_lista_jogadores(grade_ordenavel& lista, const opcoes_lista& opcoes, const Mundo& m,
                              const std::vector<std::int32_t>& jogadores);

// The letter of the slot `jogador` stands on among the starters of line-up `escalacao`; the letter of his
// position when he is not among them. "" for no player.
QString letra_em_campo(const Mundo& m, std::int32_t escalacao, std::int32_t jogador);
// The line-up side `equipe` plays match `jogo` of the group with; outside the group (a tie that is not one
// of the day's match records) the club's line-up of the day (its `escalacao` entry); -1 when neither
// indexes the day's list.
std::int32_t indice_escalacao_clube(const Mundo& m, std::int32_t jogo, std::int32_t equipe,
                                    std::int32_t clube);
