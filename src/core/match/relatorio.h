#pragma once
// The texts of a played match as the results panel and the archived report show them, built from the
// archive alone (the archived match, its events, the players' ratings and the substitutions). Texts are
// UTF-8 in the labels' small HTML dialect; names are escaped, so a player called "A<B" stays text.
// An archive index outside the list gives empty texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Mundo;
struct partida_arquivada_;
struct evento_;

// The picture of an event in the match lists ("i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct",
// "i_sub"); "" for an event without one.
std::string_view icone_do_evento(const evento_& e);
// The picture of a card type (yellow, straight red, second yellow); "" for another value.
std::string_view icone_cartao(std::int32_t tipo_cartao);

// "1º" for steps up to the interval, "2º" after.
std::string_view tempo_do_passo(std::int32_t passo);

// A rating: "s/n" for 0 (no rating), otherwise the plain decimal number ("6.5", "7").
std::string texto_nota(float nota);

// "2 x 1".
std::string texto_placar(const partida_arquivada_& p);
// "(P:4x3)" after a shoot-out, "" otherwise.
std::string texto_penaltis(const partida_arquivada_& p);
// The home club's stadium; the results panel (`painel`) names the club world cup's venue "Japão".
std::string local_partida(const Mundo& m, const partida_arquivada_& p, bool painel);
// Attendance and income are shown for competition kinds below 7 except the club world cup.
bool mostra_publico(const partida_arquivada_& p);
// "12 345 pagantes", its hint "(G:1 A:2 Cd:3 Cm:4)" and the income "$123 456".
std::string texto_publico(const partida_arquivada_& p);
std::string dica_publico(const partida_arquivada_& p);
std::string texto_renda(const partida_arquivada_& p);

// Home possession as a percentage, in integer division (60 against 41 gives 59); 50 when both are 0.
std::int32_t posse_mandante(std::int32_t mandante, std::int32_t visitante);

// One line of "Estatísticas": the label and both sides' values.
struct linha_estatistica_ {
    std::string rotulo;
    std::string mandante;
    std::string visitante;
};
// "Posse de Bola" (with "%"), "Finalizações", "Roubadas bola", "Passes errados", "Faltas cometidas".
std::vector<linha_estatistica_> estatisticas_partida(const partida_arquivada_& p);
// The archived report's statistics: per line "<shad>" home, IND 40 (45 for shots), label, IND 150,
// away, "</shad><BR>".
std::string html_estatisticas_relatorio(const partida_arquivada_& p);

// The tactics of one side (0 home, 1 away): style, attack focus, marking.
std::array<std::string, 3> taticas_partida(const partida_arquivada_& p, int lado);

// The goals of the results panel: one paragraph per goal, left for the home club and right otherwise,
// "1x0 Name 23/1º " with "(C)", "(F)" or "(P)" for own goals, free kicks and penalties, in FONT size 8,
// Arial. "" for a match without goals.
std::string html_gols_painel(const Mundo& m, std::int32_t partida);
// The cards of one side (0 home, 1 away): icon, name, minute and half, a line break each.
std::string html_cartoes_painel(const Mundo& m, std::int32_t partida, int lado);
// Every event of the archived report, one shadowed bold paragraph each in #DFDF00.
std::string html_eventos_relatorio(const Mundo& m, std::int32_t partida);
// One side's players with their ratings, in the order they were rated, substitutes with the chain of the
// players they replaced, earliest first.
std::string html_escalacao_painel(const Mundo& m, std::int32_t partida, int lado);

// Among the archived matches [primeira, fim): the match of the first human club in the coaches' turn
// order that plays in one, else the first match of a club a person runs; -1 when no such match exists.
std::int32_t primeira_partida_humana(const Mundo& m, std::size_t primeira, std::size_t fim);
