#pragma once
// The details of the player selected on the main screen, in bold-labelled lines: name and position;
// strength, age, value and salary; games, goals and yellow cards; characteristics; the contract line
// and the status line.
#include <QString>
#include <cstdint>

struct Mundo;

// The panel's text in the labels' dialect; empty for an index that is not a player.
QString texto_painel_jogador(const Mundo& m, std::int32_t jogador);

// The status line: "Suspenso por 1 jogo: 3 cartões amarelos", "Suspenso por n jogo(s)" or
// "Contundido até dd/mm/aaaa"; empty for a fit player.
QString linha_situacao(const Mundo& m, std::int32_t jogador);
// "Contrato até dd/mm/aaaa", "Jogador com contrato expirado" or "Emprestado até dd/mm/aaaa".
QString linha_contrato(const Mundo& m, std::int32_t jogador);
