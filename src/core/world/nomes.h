#pragma once
// The Portuguese texts of every enumeration stored in records and files, and the rules that derive a
// player's role and show his characteristics. Tables are indexed by the stored values; the accessors
// give "" for a value outside the table, so a corrupt record never reads past an array.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/tipos.h"

extern const std::array<std::string_view, num_posicoes> nomes_posicoes;  // "Goleiro" ...
extern const std::array<std::string_view, num_posicoes> letras_posicoes; // "G" ...
extern const std::array<std::string_view, 2> letras_lados;               // "D", "E"
extern const std::array<std::string_view, 2> nomes_lados;                // "Direito", "Esquerdo"
extern const std::array<std::string_view, num_habilidades> nomes_habilidades;
extern const std::array<std::string_view, num_habilidades> abrev_habilidades;
extern const std::array<std::array<std::string_view, num_funcoes>, num_posicoes> nomes_funcoes;
extern const std::array<std::string_view, num_reputacoes> nomes_reputacoes;
extern const std::array<std::string_view, num_paises> nomes_paises;
extern const std::array<std::string_view, num_estados> siglas_estados;
extern const std::array<std::string_view, num_estados> nomes_estados;
extern const std::array<std::string_view, num_estados> adjetivos_estados;
extern const std::array<std::string_view, num_formacoes> nomes_formacoes;
extern const std::array<std::string_view, num_estilos> nomes_estilos;
extern const std::array<std::string_view, num_sistemas_estaduais> nomes_sistemas_estaduais;
extern const std::array<std::string_view, 2> nomes_desempate_estadual;
extern const std::array<std::string_view, 4> nomes_continental1; // by continent 0..3
extern const std::array<std::string_view, 8> letras_grupos;      // "A" .. "H"

std::string_view nome_posicao(std::int32_t posicao);
std::string_view letra_posicao(std::int32_t posicao);
std::string_view letra_lado(std::int32_t lado);
std::string_view nome_lado(std::int32_t lado);
std::string_view nome_habilidade(std::int32_t habilidade);
std::string_view abrev_habilidade(std::int32_t habilidade);
std::string_view nome_funcao(std::int32_t posicao, std::int32_t funcao);
std::string_view nome_reputacao(std::int32_t reputacao);
std::string_view nome_pais(std::int32_t pais);
std::string_view sigla_estado(std::int32_t estado);
std::string_view nome_estado(std::int32_t estado);
std::string_view adjetivo_estado(std::int32_t estado);
std::string_view nome_formacao(std::int32_t formacao);
std::string_view nome_estilo(std::int32_t estilo);
std::string_view nome_sistema_estadual(std::int32_t sistema);
std::string_view nome_desempate_estadual(std::int32_t escolha);
std::string_view nome_continental1(std::int32_t continente);
std::string_view letra_grupo(std::int32_t grupo); // 0..7

// Role 0..3 of a player from his position and characteristics.
std::int32_t calcula_funcao(std::int32_t posicao, std::int32_t habilidade1, std::int32_t habilidade2);

// Replaces characteristics outside 0..13 (1: 13 outfield / 0 goalkeeper; 2: 11 outfield / 1 goalkeeper).
void repara_habilidades(jogador_& j);

struct texto_celula {
    std::string texto;
    std::string dica; // empty when the cell needs no hint
};
// The characteristics cell of a player list: the long name for a single characteristic, otherwise
// "Fin/Cab" with the hint "Finalização/Cabeceio". Repairs the record first.
texto_celula texto_habilidades(jogador_& j);
// The same for two values already known to be valid.
texto_celula texto_habilidades(std::int32_t habilidade1, std::int32_t habilidade2);
