#pragma once
// Players change over the seasons on their own: strength grows a little on every league and state
// championship day until 31 and declines after it, everybody ages a year at each new season, old players
// of computer clubs retire (some become coaches) and their club gets a newcomer.
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;

// The day's development after a league day (`tipo_liga`: players of clubs in a national division) or a
// state championship day (`tipo_estadual`: every club): professionals over 31 decline, the others grow,
// academy players of 20 or less develop. Other kinds change nothing.
void evolui_jogadores(Mundo& m, std::int32_t tipo);

// The gain of strength, in points, that one league or state day adds to `evolucao` for a professional
// of 31 or less (before the division cap), and what a player over 31 loses (a positive number, 0 when he
// does not decline). Exposed for the tests of the tables.
double ganho_diario(const Mundo& m, std::int32_t jogador);
double perda_diaria(const Mundo& m, std::int32_t jogador);

// Every day: strength within 1..100 and age within 16..70 for every player with a club.
void limita_jogadores(Mundo& m);

struct aposentadoria_ {
    std::int32_t jogador = -1;
    std::int32_t clube = -1;
    bool virou_tecnico = false;
    std::int32_t tecnico = -1; // the coach record created for him
    std::int32_t novato = -1;  // the professional or academy player created in his place
};

// The retirement of `jogador` (`nome` and `posicao` of the academy newcomer when the human coach
// retires him; empty and -1 otherwise: a generated name and the player's own position). A player of a
// club of the countries in play may become a coach; he leaves the club, his loans end, he leaves its
// line-ups and duties; a computer club short of players in his position (or of players) gets a new
// professional, others a new academy player. `recontar` false leaves the club's counts as they were
// (still counting him), for the new season, which recounts every squad afterwards.
aposentadoria_ aposenta(Mundo& m, std::int32_t jogador, const std::string& nome = {},
                        std::int32_t posicao = -1, bool recontar = true);

// The new season's ageing: every player with a club is a year older; computer clubs' players lose their
// sale and loan offers (not a loan in progress), and those of 33 or more may retire, the more likely the
// older (goalkeepers later). Returns the retirements.
std::vector<aposentadoria_> envelhece_e_aposenta(Mundo& m);

// The talent grade of a retiree's newcomer, who never was in an academy: a fifth of his strength, within
// 1..10 (a newcomer of 10 is graded 2, one of 50 or more 10). It prices him by the academy rule in the
// season he joins.
std::int32_t talento_do_novato(std::int32_t forca);

// The retirement threshold: the player retires when a draw 0..99 is above it (-1: always).
std::int32_t limiar_aposentadoria(std::int32_t idade, bool goleiro);
