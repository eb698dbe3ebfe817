#pragma once
// A club's fixtures of the running season as the fixture-list screen reads them: one row per fixture in
// which the club is at home or away, sorted by date, with the competition's label for that club, the
// score and, once played, the attendance and the gate income; and the screen's filter choices.
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;

// The competition label of a fixture kind for the club: 0 "Amistoso"; 1 "Campeonato " + the league
// adjective of its country; 2 "Copa " + its country with the article; 3 "Camp. " + the adjective of its
// state; 4, 6 and 10 by the continent of its country ("Libertadores", "Liga Campeões", "Liga Africana",
// "Liga Asiática"; "Sul-Americana" or "Liga Europa"; "Recopa Sul-Americana" or "Recopa Europeia");
// 5 "Mundial Interclubes"; "" for any other kind.
std::string rotulo_competicao(const Mundo& m, std::int32_t clube, std::int32_t tipo);

struct linha_jogo_ {
    std::int32_t partida = -1; // index in the fixture list
    std::string data;          // "dd/mm/aaaa - dom"
    bool em_casa = false;
    std::int32_t mandante = -1;
    std::int32_t visitante = -1;
    std::string placar; // "x" before the match, "2x1" once played
    std::string campeonato;
    std::string publico; // grouped digits once played, else ""
    std::string renda;   // "$ " + the income in words once played, else ""
    bool jogada = false;
};

// The rows of kind `tipo` (-1: every kind), by date; fixtures of the same date keep the list's order.
std::vector<linha_jogo_> jogos_do_clube(const Mundo& m, std::int32_t clube, std::int32_t tipo = -1);

struct filtro_jogos_ {
    std::string texto;
    std::int32_t tipo = -1; // -1: every kind
};

// "Mostrar:" choices: "Todos os jogos", "Nacional", "Amistosos", then "Copa" when the national cups are
// on, "Estadual" when the state championships are on, and the labels of the continental kinds (4, 6, 10)
// in which the club has a fixture this season.
std::vector<filtro_jogos_> filtros_jogos_do_clube(const Mundo& m, std::int32_t clube);

// The archived match of a played fixture (same clubs, kind and date), -1 when there is none.
std::int32_t partida_arquivada_do_jogo(const Mundo& m, std::int32_t partida);
