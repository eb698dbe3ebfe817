#pragma once
// National-team file (".s11"): an int32 marker and the 1748-byte national-team record, one file per
// country, with its reader, writer and slot queries. The layout is fixed to the byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "database/arquivo_clube.h"
#include "world/layout.h"
#include "world/texto_curto.h"

inline constexpr int slots_selecao = 28;
inline constexpr std::uint8_t versao_arquivo_selecao = 11;
inline constexpr std::size_t tamanho_arquivo_selecao = 1752;
inline constexpr const char* extensao_selecao = ".s11";
inline constexpr int paises_reais = 202; // country ids 0..201

#pragma pack(push, 1)

struct registro_selecao_ {
    std::int32_t pais; // country id; the file name repeats it
    std::int32_t reservado_4;
    texto_curto<30> imagem; // picture base name ("Símbolo")
    texto_curto<30> tecnico;
    std::uint8_t reservado_70[2];
    std::int32_t nivel;           // 1..25
    std::uint8_t elenco_completo; // 1 when the 28 slots hold >= 1 goalkeeper and >= 15 outfield players
    std::uint8_t reservado_77[3];
    std::int32_t cor_texto;     // 0x00BBGGRR
    std::int32_t cor_fundo;     // 0x00BBGGRR
    std::int32_t num_jogadores; // kept by the editor
    texto_curto<35> nome[slots_selecao];
    std::int32_t idade[slots_selecao];
    std::int32_t posicao[slots_selecao];
    std::int32_t titular[slots_selecao];
    std::int32_t habilidade1[slots_selecao];
    std::int32_t habilidade2[slots_selecao];
    std::uint8_t estrela[slots_selecao];
    std::uint8_t versao; // 11; any other value makes the game ignore the record
    std::uint8_t lado[slots_selecao];
    std::uint8_t reservado_1717[28];
    std::uint8_t reputacao; // 0..5, read by the game, left alone by the editor
    std::uint8_t reservado_1746[2];
};

struct arquivo_selecao_ {
    std::int32_t marca; // written as 1, ignored when read
    registro_selecao_ registro;
};

#pragma pack(pop)

QV_REGISTRO(registro_selecao_, 1748);
QV_CAMPO_EM(registro_selecao_, pais, 0);
QV_CAMPO_EM(registro_selecao_, reservado_4, 4);
QV_CAMPO_EM(registro_selecao_, imagem, 8);
QV_CAMPO_EM(registro_selecao_, tecnico, 39);
QV_CAMPO_EM(registro_selecao_, reservado_70, 70);
QV_CAMPO_EM(registro_selecao_, nivel, 72);
QV_CAMPO_EM(registro_selecao_, elenco_completo, 76);
QV_CAMPO_EM(registro_selecao_, reservado_77, 77);
QV_CAMPO_EM(registro_selecao_, cor_texto, 80);
QV_CAMPO_EM(registro_selecao_, cor_fundo, 84);
QV_CAMPO_EM(registro_selecao_, num_jogadores, 88);
QV_CAMPO_EM(registro_selecao_, nome, 92);
QV_CAMPO_EM(registro_selecao_, idade, 1100);
QV_CAMPO_EM(registro_selecao_, posicao, 1212);
QV_CAMPO_EM(registro_selecao_, titular, 1324);
QV_CAMPO_EM(registro_selecao_, habilidade1, 1436);
QV_CAMPO_EM(registro_selecao_, habilidade2, 1548);
QV_CAMPO_EM(registro_selecao_, estrela, 1660);
QV_CAMPO_EM(registro_selecao_, versao, 1688);
QV_CAMPO_EM(registro_selecao_, lado, 1689);
QV_CAMPO_EM(registro_selecao_, reservado_1717, 1717);
QV_CAMPO_EM(registro_selecao_, reputacao, 1745);
QV_CAMPO_EM(registro_selecao_, reservado_1746, 1746);

QV_REGISTRO(arquivo_selecao_, tamanho_arquivo_selecao);
QV_CAMPO_EM(arquivo_selecao_, registro, 4);

// ---- slot queries ----

// Slot k (1..28); false outside 1..28.
bool slot_ocupado(const registro_selecao_& registro, int slot);
// First slot of 1..28 whose name is the free-slot marker (also an empty name when aceita_vazio, as the
// editor's "add player" does), or -1.
int primeiro_slot_livre(const registro_selecao_& registro, bool aceita_vazio = false);
// Occupied slots 1..28 by goalkeepers (position 0) and outfield players.
contagem_elenco_ conta_elenco(const registro_selecao_& registro);
// >= 1 goalkeeper and >= 15 outfield players.
bool elenco_selecao_completo(const registro_selecao_& registro);
// Used by the game: version byte 11.
bool selecao_valida(const registro_selecao_& registro);

// ---- building ----

// A national team as the editor creates it: every slot free, version 11, level 15, everything else 0.
registro_selecao_ novo_registro_selecao(std::int32_t pais);
// The editor's save preparation: version 11 and the squad-complete flag recomputed.
void prepara_gravacao_selecao(registro_selecao_& registro);

// ---- reading ----
// Reads the leading int32 and up to 1748 bytes; whatever the file lacks stays zero. Fails (false, message
// in *erro) only when the file cannot be opened.
bool le_arquivo_selecao(const std::filesystem::path& caminho, registro_selecao_& destino,
                        std::string* erro = nullptr);
registro_selecao_ registro_selecao_de_bytes(std::span<const std::byte> bytes);

// ---- writing ----
// Temporary file + rename; false with a Portuguese message on failure.
bool grava_arquivo_selecao(const std::filesystem::path& caminho, const registro_selecao_& registro,
                           std::string* erro = nullptr);
std::array<std::byte, tamanho_arquivo_selecao> bytes_arquivo_selecao(const registro_selecao_& registro);
// pasta/"teams"/"selecoes"/(country id + ".s11"): the path of a country's file; empty for an id outside
// 0..201.
std::filesystem::path caminho_arquivo_selecao(const std::filesystem::path& pasta, std::int32_t pais);
// The editor's save: prepara_gravacao_selecao, then the country's file. A country id outside 0..201 is
// refused (the editor keeps one record per country id).
bool salva_selecao(const std::filesystem::path& pasta, registro_selecao_& registro,
                   std::string* erro = nullptr);
