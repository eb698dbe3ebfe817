#pragma once
// The lists of a saved game after its leading value and the game-state block, in file order (blocks 3 to
// 41). The writer and the reader walk this one table, so a list added to the world is saved and loaded by
// adding one line here. A list the game does not keep yet is written empty (count 0), and a fixed block
// the game does not fill yet is written as zeros of its fixed size.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "world/mundo.h"

inline constexpr std::int32_t primeiro_bloco_listas = 3;
inline constexpr std::int32_t ultimo_bloco = 41;

// `M` is Mundo or const Mundo; `V` has:
//   lista(numero, std::vector<T>&)                 an array block kept by the world
//   lista_vazia(numero, tamanho)                   an array block of records the world does not keep yet
//   fixo(numero, valor, T* registros, quantos)     a fixed block kept by the world
//   fixo_vazio(numero, valor, quantos, tamanho)    a fixed block the world does not keep yet
template <class M, class V> void percorre_blocos(M& m, V& v) {
    static_assert(std::is_same_v<std::remove_const_t<M>, Mundo>);
    auto& a = m.arquivo;
    v.lista(3, m.jogadores);
    v.lista(4, m.times);
    v.lista(5, m.selecoes);
    v.lista(6, m.tecnicos);
    v.fixo(7, 4, m.precos_sugeridos.data(), m.precos_sugeridos.size());
    v.lista(8, m.financas);
    v.lista(9, a.confrontos);
    v.fixo_vazio(10, 16, 16, 48);   // national-team tournament knockout ties
    v.fixo_vazio(11, 6, 6, 48);     // club world cup matches
    v.fixo_vazio(12, 27, 27, 1384); // one record per Brazilian state
    v.lista(13, a.partidas_arquivadas);
    v.lista_vazia(14, 8); // national-team squad memberships
    v.lista(15, m.emails);
    v.lista(16, m.amistosos);
    v.lista(17, m.paises);
    v.lista(18, m.partidas);
    v.lista(19, a.eventos_arquivados);
    v.lista(20, m.registro_titulos);
    v.lista(21, m.titulos_tecnicos);
    v.lista(22, m.artilheiros);
    v.lista(23, m.resultados_competicoes);
    v.lista(24, m.transferencias);
    v.lista(25, m.contratacoes_tecnicos);
    v.lista_vazia(26, 40); // stadium works
    v.lista(27, m.emprestimos);
    v.lista_vazia(28, 28); // fourth-division candidates
    v.lista(29, a.atuacoes);
    v.lista(30, a.atuacoes_substituidos);
    v.lista(31, a.estatisticas_temporada);
    v.lista(32, a.gols_por_competicao);
    v.lista(33, a.jogos_por_competicao);
    v.lista(34, m.competicoes);
    v.lista(35, m.historico_tecnicos);
    v.lista(36, m.escalacoes_padrao);
    v.lista_vazia(37, 8); // readmissoes
    v.lista(38, a.times_rodada);
    v.lista(39, a.notas_competicao);
    v.lista(40, m.times_do_ano);
    v.lista(41, m.taticas_salvas);
}
