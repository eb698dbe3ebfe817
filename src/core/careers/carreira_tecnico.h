#pragma once
// A coach's place in the game: hiring and releasing (the only two moves of a coach, every change of
// coach is a release followed by a hire), the board's and the fans' confidence after every match, and
// the coach's season history with its ranking points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Mundo;

// Club records of the game (national-team entries come after them).
std::int32_t num_clubes_jogo(const Mundo& m);

// Hires `tecnico` at `clube`: the two point at each other, the board starts at 100 and the fans at 80,
// the hire marker goes to 5, the ticket prices to the division's suggested ones, and the club opens a
// new account: its cash is drawn anew by its division, its bank loan is written off and its season
// ledger starts again from the new cash. A human coach's club becomes human-run (its players' sale and
// loan offers withdrawn, academy players' included; for the professionals morale 3 and new contracts of
// 10 to 39 weeks, except a borrowed player's, which ends with his loan). The hire is recorded.
void contrata_tecnico(Mundo& m, std::int32_t clube, std::int32_t tecnico);

// Releases `tecnico` from `clube`: the coach keeps the club's division as his standing and the club as
// his previous one; a human coach's club goes back to the computer (its players treated as at a hire,
// its messages detached, its friendlies cancelled unless today is a friendly day, the human-club lists
// and flags brought up to date).
void libera_tecnico(Mundo& m, std::int32_t clube, std::int32_t tecnico);

// The board's (`cd`) and fans' (`ct`) confidence after a match of kind `tipo` between `casa` and
// `fora`, by the result, the table position, the strength gap, the division format, money trouble
// and classic rivalries. Clubs of countries outside the leagues keep theirs.
void confianca_pos_jogo(Mundo& m, std::int32_t tipo, std::int32_t casa, std::int32_t fora,
                        std::int32_t gols_casa, std::int32_t gols_fora);

// Credits the season history of `tecnico` at `clube` (the record of the current season, appended with
// one match when missing): "j" a match, "v" a win, "d" a loss, "t" or "tit" a title, "pr" `valor`
// ranking points (also to the country ranking and, except on a state-championship day, to the world
// ranking). Ignored for coach -1.
void registra_tecnico(Mundo& m, std::int32_t tecnico, std::int32_t clube, std::int32_t valor,
                      std::string_view codigo);

// The credits of both coaches for a finished match of kind `tipo`.
void credita_tecnicos_partida(Mundo& m, std::int32_t tipo, std::int32_t casa, std::int32_t fora,
                              std::int32_t gols_casa, std::int32_t gols_fora);

// A title won by the coach of `clube`: the history's title and `pontos` ranking points (none when 0).
void credita_titulo_tecnico(Mundo& m, std::int32_t clube, std::int32_t pontos);

// A random coach's name: a first name and a surname of the game's tables, joined by a space.
std::string nome_tecnico_aleatorio(Mundo& m);

// Appends a computer coach with a random name, unemployed, looking for work in `pais` at division
// `divisao`; returns his index.
std::int32_t novo_tecnico_computador(Mundo& m, std::int32_t pais, std::int32_t divisao);

// An unemployed coach of the computer's pool: no club, not human, a record in use (named, not removed).
bool tecnico_livre(const Mundo& m, std::int32_t tecnico);

// One page of a coach's career: his season-history records newest first, `linhas_por_pagina` of them
// from `inicio` (a negative start counts as 0). A row's year is written only when it differs from the
// row above; the totals run over every record.
struct linha_carreira_ {
    std::string ano; // "" when it repeats the row above
    std::int32_t clube = -1;
    std::int32_t jogos = 0, vitorias = 0, derrotas = 0, pontos = 0;
};
struct pagina_carreira_ {
    std::vector<linha_carreira_> linhas;
    std::int32_t jogos = 0, vitorias = 0, derrotas = 0, pontos = 0; // "Total na carreira:"
    std::int32_t inicio = 0;
    std::int32_t proximo = -1;  // start of the next page, -1 on the last
    std::int32_t anterior = -1; // start of the page before, -1 on the first
};
inline constexpr std::int32_t linhas_carreira_tecnico = 15;
pagina_carreira_ carreira_tecnico(const Mundo& m, std::int32_t tecnico, std::int32_t inicio);
