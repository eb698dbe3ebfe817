#pragma once
// The rules behind the new-game options screens: which countries are offered, the competition boxes
// and their captions, the state-championship settings kept in the options file, and the sums of the
// custom world. The screens only show these and hand the result to prepara_ligas (setup/novo_jogo.h).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/opcoes.h"
#include "world/tipos.h"

struct lista_clubes_;
struct config_novo_jogo_;

// ---- countries ----

// A country's leagues are offered from this many playable clubs on.
inline constexpr int minimo_clubes_oferecido = 22;
// At least one ticked league must have this many playable clubs.
inline constexpr int minimo_clubes_liga_principal = 42;

// Every country id 0..201 with at least 22 playable clubs, in id order.
std::vector<std::int32_t> paises_oferecidos(const lista_clubes_& lista);
// Every country id 0..201 with at least one playable club, in id order (the custom-world list).
std::vector<std::int32_t> paises_com_clubes(const lista_clubes_& lista);
// Playable clubs of a country id; 0 outside 0..201.
int jogaveis_pais(const lista_clubes_& lista, std::int32_t pais);
// The main country a list starts on: 29 when offered, else the first country, else -1.
std::int32_t pais_padrao(const std::vector<std::int32_t>& paises);

// ---- competition boxes ----

enum class caixa_competicao : int {
    copa,              // `jc`
    estaduais,         // `est`, only with main country 29
    continental1,      // `inter1`
    continental2,      // `inter2`, never without continental1
    copa_mundo,        // `jcm`
    grupos_copa_mundo, // "Grupos reais em 2014", not remembered
    eurocopa,          // `jec`
    copa_america,      // `jca`
};
inline constexpr int num_caixas_competicao = 8;

// The options-file key of a box; "" for the one that is not remembered.
std::string_view chave_caixa(caixa_competicao c);
// Whether the competition of a box is played by this version of the game. The boxes of competitions
// not played yet stay on the screen, disabled and unticked, and their calendar slots stay switched off.
bool competicao_disponivel(caixa_competicao c);

struct caixas_competicoes_ {
    std::array<bool, num_caixas_competicao> marcada{};
    bool operator[](caixa_competicao c) const { return marcada[static_cast<std::size_t>(c)]; }
};

// Which competitions are available; tests pass their own to check the rules of the boxes.
using disponibilidade_fn = bool (*)(caixa_competicao);

// The boxes as the screen opens: the remembered value of each available box (a missing key ticks it);
// the others unticked. The second continental box is never ticked without the first.
caixas_competicoes_ caixas_iniciais(const opcoes_& opcoes,
                                    disponibilidade_fn disponivel = competicao_disponivel);
// A click on a box: nothing for a competition that is not available; unticking the first continental box
// also unticks the second. Returns whether the box changed.
bool marca_caixa(caixas_competicoes_& caixas, caixa_competicao c, bool marcar,
                 disponibilidade_fn disponivel = competicao_disponivel);

// Captions that follow the main country: "Jogar Copa do Brasil" / "Jogar Copa do(a) " + name; the
// continental boxes by the country's continent; the others fixed.
std::string rotulo_caixa(caixa_competicao c, std::int32_t pais_principal);
// "Jogar Estaduais" is shown only for main country 29.
bool mostra_estaduais(std::int32_t pais_principal);
// Caption of a country in the main-country chooser: its league's name, else its name.
std::string rotulo_pais_principal(std::int32_t pais);

// The settings of the options screen as the core's new-game configuration (real mode).
void aplica_caixas(const caixas_competicoes_& caixas, config_novo_jogo_& cfg);

// ---- state championships ----

// Clubs a state needs for system code 1..9; 0 for another code.
std::int32_t clubes_sistema_estadual(std::int32_t sistema);
// Default final tie-break of system code 1..9 (0 "Penaltis", 1 "Melhor campanha na 1ª fase"); 1 outside.
std::int32_t desempate_padrao_sistema(std::int32_t sistema);
// Default system code of state 0..26.
extern const std::array<std::int32_t, num_estados> sistemas_padrao_estados;

struct config_estaduais_ {
    lista_estados sistema{};   // system code 1..9 per state
    lista_estados desempate{}; // 0..1 per state
};

config_estaduais_ estaduais_padrao();
// The settings of the options file: `p_e` (27 numbers) changes a state's system when the number is a
// code 1..9 whose clubs needed the state has; `p_d` (27 numbers) changes each tie-break given as 0 or 1.
// A list of any other length is ignored whole.
config_estaduais_ le_config_estaduais(const opcoes_& opcoes, const std::array<int, num_estados>& jogaveis);
// Writes `p_e` and `p_d` (all 27 states).
void grava_config_estaduais(const std::filesystem::path& arquivo_opcoes, const config_estaduais_& c);

// States listed on the state-championship screen: more than 5 playable clubs.
std::vector<std::int32_t> estados_listados(const std::array<int, num_estados>& jogaveis);
// The system codes a state with `clubes` playable clubs may choose, in code order.
std::vector<std::int32_t> sistemas_permitidos(int clubes);
// The system shown for a state: its own when it has the clubs for it, else code 1.
std::int32_t sistema_mostrado(std::int32_t sistema, int clubes);

// ---- custom world ----

struct soma_personalizado_ {
    int paises = 0; // ticked countries
    int clubes = 0; // their playable clubs
};
soma_personalizado_ soma_personalizado(const lista_clubes_& lista, const std::vector<std::int32_t>& paises);
// "Continuar >>" needs at least 42 clubs.
bool pode_continuar_personalizado(const soma_personalizado_& s);
// More clubs than the custom world takes: the screen warns that some will stay out.
bool passa_limite_personalizado(const soma_personalizado_& s);
