#pragma once
// The rules behind the club and coach selection: which clubs each division list shows and in what
// order, the country a coach starts on, and the confirm button's text. The choice itself is
// escolhe_clube (setup/novo_jogo.h).
#include <cstdint>
#include <string>
#include <vector>

struct Mundo;

// Country-in-play record the selection starts on: that of country 29, else the first; -1 without any.
std::int32_t pais_inicial_escolha(const Mundo& m);
// Divisions shown for a country-in-play record (at most 4); 0 for an index outside the records.
std::int32_t divisoes_escolha(const Mundo& m, std::int32_t indice_pais);
// Clubs of division 1..4 of a country-in-play record, in division order (empty places and indices
// outside the club array left out).
std::vector<std::int32_t> clubes_da_divisao(const Mundo& m, std::int32_t indice_pais, std::int32_t divisao);
// Orders clubs by name in plain character-code order (case-sensitive, byte by byte in code page 1252),
// ties by club index.
void ordena_por_nome(const Mundo& m, std::vector<std::int32_t>& clubes);
// The confirm button: "Iniciar jogo" for the last human coach, else "Escolher time " + (humano + 1).
std::string texto_confirmar_escolha(std::int32_t humano, std::int32_t num_humanos);
