#pragma once
// Firings: the day's firings of coaches whose board lost confidence, the search for a replacement (an
// unemployed coach, or one taken from another club of the country), the firing notice of a human coach
// ("Demitido!") and the resignation ("Pedir demissão").
#include <cstdint>
#include <string>

struct Mundo;
class decisoes;

// Below this board confidence a coach is fired.
inline constexpr std::int32_t confianca_minima = 10;

// A coach of another club of country `pais` (a country id) for `clube`, of division `divisao`: from the
// country's standings, a computer club whose coach was never hired since the game began. `tipo` is the
// kind of the day (a league day looks at the club's league position for the direction of the search).
// Returns the coach and his club, {-1, -1} when none.
struct tecnico_roubado_ {
    std::int32_t tecnico = -1;
    std::int32_t clube = -1;
};
tecnico_roubado_ rouba_tecnico(Mundo& m, std::int32_t pais, std::int32_t divisao, std::int32_t clube,
                               std::int32_t tipo);

// The coach who takes a human's club: an unemployed computer coach of the club's country and division,
// of its country, a regional club's coach (for a club of division 2 or below), any unemployed computer
// coach, or a new coach made for it. Never -1 for a club of the game.
std::int32_t tecnico_substituto(Mundo& m, std::int32_t clube);

// The sentence of the firing notice (UTF-8), by the club's state and whether the coach resigned.
std::string frase_demissao(const Mundo& m, std::int32_t clube, std::int32_t tecnico, bool pedido);

// Fires the human coach of `clube`: the replacement is found and hired, the coach is unemployed, and
// the notice "Demitido!" is shown through `d`. With `m.demissao_pedida` set the notice reads as a
// resignation, and the flag is cleared. Returns the replacement, -1 when the club has no human coach.
std::int32_t demite_humano(Mundo& m, std::int32_t clube, decisoes& d);

// "Pedir demissão" confirmed by the human coach `tecnico`: the firing notice with the resignation
// wording. False when he has no club.
bool pede_demissao(Mundo& m, std::int32_t tecnico, decisoes& d);

// The day's firings after a day of kind `tipo`: every club of a national division whose board
// confidence is below 10; a human coach gets the firing notice, a computer club ranked below 5th for the
// day's kind changes its coach when a replacement exists. The changes are kept in m.trocas_tecnicos and
// listed through `d` ("Demissões na rodada!") when the option asks for it. Returns the coaches fired.
std::int32_t demissoes_do_dia(Mundo& m, std::int32_t tipo, decisoes& d);

// The reason of a change, as the day's list reads it.
const char* texto_motivo_troca(std::int32_t motivo);
