#pragma once
// What the main screen tells about a club besides its squad: the division line, the next match
// (opponent, venue, competition and stage), the history of meetings with the next opponent, and the
// season's goals and games of each player at the club. Texts are UTF-8; the screen dresses them.
#include "match/arquivo_partidas.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mundo;
struct jogador_;

// Squad order code of a player: 0 goalkeeper, 2..3 full-back, 4..5 centre-back, 6..8 midfielder,
// 9..11 forward, by position and role.
std::int32_t ordem_posicao(const jogador_& j);

// The club's professionals (no juniors), ordered by `ordem_posicao`, then strength, then energy, each
// ascending; ties keep player order.
std::vector<std::int32_t> elenco_ordenado(const Mundo& m, std::int32_t clube);

// "2ª divisão - 5º colocado" when the club is ranked in today's kind, else "2ª divisão"; "" for a club
// without a division or an index outside the array.
std::string linha_divisao(const Mundo& m, std::int32_t clube);

struct proximo_jogo_ {
    std::int32_t partida = -1; // fixture index, -1 = no match left this season
    std::int32_t adversario = -1;
    bool em_casa = false;
    std::int32_t tipo = 0;
    std::int32_t colocacao_adversario = 0; // league position; 0 = not shown (before the first round)
    std::string competicao;                // "Campeonato Brasileiro", "Amistoso Internacional"
    std::string local_fase;                // "Casa - 3ª rodada/1º turno"; "Casa"/"Fora" on friendlies
};

// The club's first unplayed fixture dated today or later (earliest date, then fixture order).
proximo_jogo_ proximo_jogo(const Mundo& m, std::int32_t clube);

struct historico_confrontos_ {
    std::int32_t jogos = 0;
    std::int32_t empates = 0;
    // [0] the club, [1] the opponent.
    std::int32_t vitorias[2] = {};
    std::int32_t derrotas[2] = {};
    std::int32_t gols_pro[2] = {};
    std::int32_t gols_contra[2] = {};
    confronto_ ultimo; // the last meeting recorded (kept on a 4-byte boundary: the record is packed)
    bool tem_ultimo = false;
    // Seasons with meetings, latest first (at most `max_temporadas`), each with its meetings in order.
    std::vector<std::pair<std::int32_t, std::vector<confronto_>>> temporadas;
};

// Every meeting of `clube` and `adversario` in the result history.
historico_confrontos_ historico_confrontos(const Mundo& m, std::int32_t clube, std::int32_t adversario,
                                           std::size_t max_temporadas = 3);

// "Histórico de Confrontos  3 jogos (1 empate)" (singular "jogo" and "empate" for one).
std::string titulo_confrontos(const historico_confrontos_& h);

// Goals and games of each player for `clube` in the current season, from the season statistics.
struct numeros_temporada_ {
    std::int32_t gols = 0;
    std::int32_t jogos = 0;
    std::int32_t amarelos = 0;
};
std::unordered_map<std::int32_t, numeros_temporada_> numeros_da_temporada(const Mundo& m, std::int32_t clube);

// Number (1..42) of the referee the day's list gives to the club's match today: the i-th match of its
// group takes entry ((i - 1) mod 12); 0 when the club does not play today or no referee is assigned.
std::int32_t arbitro_do_jogo(const Mundo& m, std::int32_t clube);
