#pragma once
// Countries in play, continents, national teams, referees and the host cities of national-team
// tournaments: the small world tables besides players, clubs and coaches.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "world/aleatorio.h"
#include "world/tipos.h"

struct Mundo;
struct registro_selecao_;

// ---- continents ----

inline constexpr std::int32_t continente_europa = 0;
inline constexpr std::int32_t continente_america_sul = 1;
inline constexpr std::int32_t continente_africa = 2;
inline constexpr std::int32_t continente_asia = 3;
inline constexpr std::int32_t continente_america_norte = 4; // North and Central America
inline constexpr std::int32_t continente_oceania = 5;
inline constexpr std::int32_t num_continentes = 6;

// Continent of a country id for club competitions; every id not listed (202 and invalid ids too) is
// Europe.
std::int32_t continente_de(std::int32_t pais);
// Continent of a national team: as continente_de, except that country 131 plays in North and Central
// America.
std::int32_t continente_selecao(std::int32_t pais);

// ---- countries in play ----

// Index of the country-in-play record with that country id, or -1.
std::int32_t indice_pais(const Mundo& m, std::int32_t pais);

// ---- national teams ----

// Builds the national teams at a new game from pasta/"teams"/"selecoes"/*.s11 (file-name order): for
// every record of version 11 whose squad is complete enough, a `selecao_`, its club entry appended to the
// club array and its players appended to the player array. `data_atual` is the date the players'
// injury field gets (the current day). Clears the national-team counters of the game state first.
// Files that cannot be opened, and records whose country id is not 0..201, are skipped.
void monta_selecoes(Mundo& m, const std::filesystem::path& pasta, double data_atual);

// The same from records already read (one per file, in file order); used by monta_selecoes and tests.
void monta_selecoes(Mundo& m, std::span<const registro_selecao_> registros, double data_atual);

// Strength of a national-team player from the team's level: the level-based table of the clubs of
// other countries, plus Random(3); a starter adds 8 + Random(2), a star 9 + Random(3); at most 100.
// A level outside 1..25 counts as 10.
std::int32_t forca_jogador_selecao(std::int32_t nivel, bool titular, bool estrela, aleatorio& rng);

// The club's captain (first professional starter in player order) and set-piece taker (among the
// starters: the first whose first characteristic is "Finalização", else "Armação", else "Passe", else
// the first starter). Without starters both keep their values.
void define_capitao_e_batedor(Mundo& m, std::int32_t clube);
// The same over the players [primeiro, fim) only, for callers that know where the club's players are.
void define_capitao_e_batedor(Mundo& m, std::int32_t clube, std::int32_t primeiro, std::int32_t fim);
// The same rule for several clubs in one pass over the players.
void define_capitaes_e_batedores(Mundo& m, std::span<const std::int32_t> clubes);

// ---- referees ----

inline constexpr std::int32_t num_arbitros = 42;
inline constexpr std::int32_t pool_arbitros_nacional = 29;
inline constexpr std::int32_t pool_arbitros_internacional = 1;
inline constexpr std::int32_t arbitros_por_pool = 6;

// The fixed table of the 42 referees, numbered 1..42 (referee k is entry k - 1); `nome` holds k.
std::vector<arbitro_> tabela_arbitros();
// Fills the world's referee table (program start).
void preenche_arbitros(Mundo& m);
// Name of referee number 1..42; "" outside.
std::string_view nome_arbitro(std::int32_t numero);
// The world's referee with number 1..42, or nullptr.
const arbitro_* arbitro_numero(const Mundo& m, std::int32_t numero);

// Draws the day's referees into the game state: the first six of the national pool become entries 0..5
// and the first six of the international pool entries 6..11, after ordering all referees by technique
// (highest first) and a Random(50) key per referee (lowest first). Entries a pool cannot fill are -1.
void sorteia_arbitros(Mundo& m);

// ---- host cities of national-team tournaments ----

inline constexpr std::int32_t num_sedes = 14;
inline constexpr std::int32_t cidades_por_sede = 4;

// City 1..4 of host 1..14; "" outside.
std::string_view cidade_sede(std::int32_t sede, std::int32_t cidade);
