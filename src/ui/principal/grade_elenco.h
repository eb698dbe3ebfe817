#pragma once
// The squad list of the main screen: one row per professional of the club in the squad order, with the
// columns `status` (shirt number), `posicaojog`, `condicao`, `nome`, `funcaojog`, `forca`, `energia`
// (drawn as a bar), `salario`, `passe`, `gols`, `habilidades`, `idade`, `moral`, and the hidden `id`,
// `passet`, `salariot` and `nxstatus`. Clicking "P" brings the squad order back; "Salário" and "Passe"
// sort by their numbers.
#include "widgets/grade_ordenavel.h"

#include <cstdint>
#include <vector>

struct Mundo;

// Sizes the visible columns of `g` to their header and their widest cell (the sorted one with room for
// its mark), never below the width its column asks for, and lets column `elastica` (the name) take the
// rest of the width: every column shows whole with no sideways scrolling. Call it after each fill.
void encaixa_colunas(grade_ordenavel& g, int elastica);

class grade_elenco : public grade_ordenavel {
    Q_OBJECT
  public:
    enum coluna {
        col_status,
        col_posicao,
        col_condicao,
        col_nome,
        col_lado,
        col_forca,
        col_energia,
        col_salario,
        col_passe,
        col_gols,
        col_habilidades,
        col_idade,
        col_moral,
        col_id,
        col_passet,
        col_salariot,
        col_nxstatus,
        num_colunas
    };

    explicit grade_elenco(QWidget* pai = nullptr);

    // Fills the list with the squad of `clube` (repairing characteristics outside 0..13 on the way).
    void preenche(Mundo& m, std::int32_t clube);
    // Player of a row (the hidden `id`), -1 outside.
    std::int32_t jogador_da_linha(int linha) const;
    // Row of a player, -1 when absent.
    int linha_do_jogador(std::int32_t jogador) const;
    // Selects the row of a player (nothing when absent).
    void seleciona_jogador(std::int32_t jogador);
};
