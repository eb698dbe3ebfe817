#pragma once
// The squad's mood between match days, run on a human club's coach turn: the morale of each player
// (recovery, complaints of players who do not play, fights in training, fans attacking a player), the
// club morale that follows from it, and the death of a very old player on league days.
#include <cstdint>
#include <vector>

struct Mundo;

// What happened to the squad, so the club's coach can be told (the inbox keeps these messages).
enum class tipo_evento_moral {
    reclamacao, // a player who has not played for a while complains
    briga,      // two players fight in training
    torcida,    // the fans attack a player
};

struct evento_moral_ {
    tipo_evento_moral tipo = tipo_evento_moral::reclamacao;
    std::int32_t jogador = -1;
    std::int32_t segundo = -1; // the other player of a fight
};

// Matches without playing a player of a human club puts up with before he may complain: 10 with
// divisions of 20 clubs (`modo_divisoes` 2), 7 otherwise.
std::int32_t limite_sem_jogar(std::int32_t modo_divisoes);

// The squad morale events of `clube` (its non-junior players, in player order), in this order:
// - per player: a morale countdown at 1 raises his morale by one (and ends); above 1 it goes down by
//   one; more matches without playing than `limite_sem_jogar`: Random(10) < 4 makes him complain (the
//   count restarts, he is marked unhappy, his morale drops by one); morale is kept within 1..3;
// - Random(200) = 0: two different players drawn at random fight and both lose morale;
// - with `ct` below 20, Random(30) = 0: the fans attack a player drawn at random, who loses morale.
// Each event sends its message to the club's inbox. Returns what happened, in order. A club index
// outside the array changes nothing and draws nothing.
std::vector<evento_moral_> eventos_moral_elenco(Mundo& m, std::int32_t clube);

// Club morale from the numbers of players with morale 1 (low), 2 (middle) and 3 (high): 3 when
// low + middle < high; 1 when low + high >= middle and high < low; 2 otherwise.
std::int32_t moral_do_time(std::int32_t baixa, std::int32_t media, std::int32_t alta);

// Sets `moral_time` of `clube` from the morale of its non-junior players.
void calcula_moral_time(Mundo& m, std::int32_t clube);

// "Moral do time: Ruim" / "Boa" / "Excelente" for `moral_time` 1..3 (clamped).
const char* texto_moral_time(std::int32_t moral_time);

// On league days (`tipo_dia` 1): the first player of `clube`, in player order from slot 1, older than
// 54 who draws 1 from Random(3) or is older than 60 dies: he leaves the club (club -1, no longer for
// sale or on loan), the squad is recounted and the club loses 5 points of the current league. One
// Random(3) is drawn per player older than 54 until one dies. At most one death per call. Returns the
// player who died, or -1 (also on other days and for a club index outside the array).
std::int32_t morte_na_equipe(Mundo& m, std::int32_t clube);

// The texts of the death notice "Falecimento do jogador".
inline constexpr const char* titulo_falecimento = "Falecimento do jogador";
inline constexpr const char* texto_falecimento =
    "Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um infarto "
    "cardíaco. Sua idade avançada contribuiu pra isso.";
inline constexpr const char* texto_falecimento_pontos =
    "O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato.";
