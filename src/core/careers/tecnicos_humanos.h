#pragma once
// The list of human coaches ("Técnicos"): removing an unemployed coach and adding a new one during a
// game; and the coach ranking ("Ranking de Técnicos").
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;

// The human coaches of the list, in slot order: {slot in tecnicos_humanos, coach record}.
struct tecnico_listado_ {
    std::int32_t vaga = -1;
    std::int32_t tecnico = -1;
};
std::vector<tecnico_listado_> tecnicos_listados(const Mundo& m);

// "Remover selecionado" for the coach in slot `vaga` of `tecnicos_humanos`: only an unemployed coach
// leaves the list. His record stays his (marked as gone), so that his career is never credited to a
// coach who joins later. Returns "" when done, else the message to show.
std::string remove_tecnico_humano(Mundo& m, std::int32_t vaga);

// "Adicionar novo": a new human coach, unemployed, with his own new record (never a reused one). The
// name is trimmed; returns "" when done, else the message to show (empty name, list full).
std::string adiciona_tecnico_humano(Mundo& m, const std::string& nome, std::int32_t nacionalidade);

// "Adicionar novo" is enabled while fewer than 10 clubs are human-run.
bool pode_adicionar_tecnico(const Mundo& m);

// One line of the coach ranking.
struct linha_ranking_ {
    std::int32_t tecnico = -1;
    std::int32_t clube = -1; // current club, -1 unemployed
    std::int32_t pontos = 0;
    std::int32_t mundial = 0, continental1 = 0, continental2 = 0, liga = 0, copa = 0, estadual = 0;
    bool humano = false;
};

// The ranking of country id `pais` (coaches whose country - the club's while employed, the job market's
// while unemployed - is that one; country points), or with `pais` = -1 the world ranking (every coach;
// world points). Ordered by points, then the titles Mundial, tier-1, tier-2, league, cup and state
// championship, each descending, then the current club ascending. Removed coaches and unused records
// are left out.
std::vector<linha_ranking_> ranking_tecnicos(const Mundo& m, std::int32_t pais);
