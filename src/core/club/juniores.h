#pragma once
// The academy's youngsters: creating one (a new record or one overwritten in place), naming a generated
// player, and the daily development of an academy player.
#include <cstdint>
#include <string>

struct Mundo;

// A generated player's name: a name of the game's name pool, at most 20 characters ("Jogador" + a
// number when the pool is empty).
std::string nome_gerado(Mundo& m);

// Creates one academy player for `clube`. `registro` -1 appends a record (only while the club has fewer
// than max_juniores academy players); a record index overwrites that record in place. `posicao` >= 0
// forces the position; a non-empty `nome` is used as given (cut to 20 characters); a positive
// `preco_maximo` (whole units) caps the value. Returns the player, or -1 when nothing was created.
std::int32_t cria_junior(Mundo& m, std::int32_t clube, std::int32_t posicao = -1, std::int32_t registro = -1,
                         const std::string& nome = {}, std::int64_t preco_maximo = 0);

// The day's development of an academy player aged 20 or less: `ind` grows by a step set by his age, his
// talent, the club and the game's options; each whole point raises `desenvolvimento` (to 100 at most).
void desenvolve_junior(Mundo& m, std::int32_t jogador);

// One pair of characteristics of a position, drawn uniformly (academy players and the newcomers who
// replace retired players).
void sorteia_habilidades(Mundo& m, std::int32_t posicao, std::int32_t& h1, std::int32_t& h2);
