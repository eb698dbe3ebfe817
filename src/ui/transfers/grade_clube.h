#pragma once
// The squad of another club as the club browser shows it: one row per professional in the squad order,
// with the columns `posicaojog` (P), `funcaojog` (L), `nome`, `forca` (F), `energia` (E), `passe`,
// `salario`, `idade` (I), `gols` (G), `habilidades` (Habil.), `avenda` (Vda) and `emprestimo` (Emp),
// and the hidden `id`, `passet` and `salariot`. "Passe" and "salario" sort by their numbers.
#include "widgets/grade_ordenavel.h"

#include <cstdint>

struct Mundo;

class grade_clube : public grade_ordenavel {
    Q_OBJECT
  public:
    enum coluna {
        col_posicao,
        col_lado,
        col_nome,
        col_forca,
        col_energia,
        col_passe,
        col_salario,
        col_idade,
        col_gols,
        col_habilidades,
        col_venda,
        col_emprestimo,
        col_id,
        col_passet,
        col_salariot,
        num_colunas
    };

    explicit grade_clube(QWidget* pai = nullptr);

    // Fills the list with the squad of `clube` (empty for an index outside the club array).
    void preenche(const Mundo& m, std::int32_t clube);
    // Player of a row, -1 outside.
    std::int32_t jogador_da_linha(int linha) const;
    // Row of a player, -1 when absent.
    int linha_do_jogador(std::int32_t jogador) const;
};
