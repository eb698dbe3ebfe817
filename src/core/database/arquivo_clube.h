#pragma once
// Club file (".t15"): the 2008-byte record the club database keeps per club, with its readers,
// writer and slot queries. The layout is fixed to the byte; every offset is proven below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "world/layout.h"
#include "world/texto_curto.h"

// Slot numbers are 1-based as the editor and the loaders count them.
inline constexpr int primeiro_profissional = 1;
inline constexpr int ultimo_profissional = 25;
inline constexpr int primeiro_junior = 26;
inline constexpr int ultimo_junior = 40;
inline constexpr int slots_clube = 40;

inline constexpr std::uint8_t versao_arquivo_clube = 15;
inline constexpr std::size_t tamanho_arquivo_clube = 2008;
inline constexpr const char* extensao_clube = ".t15";

#pragma pack(push, 1)

// 200-byte header of a club file.
struct cabecalho_clube_ {
    std::uint8_t pais;            // country id 0..201
    std::uint8_t elenco_completo; // 1 when slots 1..25 hold >= 1 goalkeeper and >= 11 outfield players
    std::uint8_t versao;          // 15; any other value makes the club unplayable
    std::uint8_t nivel;           // "Nível inicial" 0..25
    texto_curto<25> nome;         // "Nome abreviado"
    texto_curto<25> nome_completo;
    texto_curto<30> estadio;
    texto_curto<25> arquivo; // file name as typed in the editor; loaders replace it by the real one
    texto_curto<25> imagem;  // crest and shirt picture base name; empty = no own pictures
    texto_curto<25> tecnico;
    std::uint8_t reservado_165[3];
    std::int32_t cor_fundo; // 0x00BBGGRR
    std::int32_t cor_texto; // 0x00BBGGRR
    std::uint8_t estado;    // 0..26, meaningful for country 29
    std::uint8_t reservado_177[3];
    std::int32_t reputacao;  // 0..5
    std::int32_t grupo_cor;  // shirt-colour group 0..6
    std::int32_t id;         // club id; built-in tables refer to it
    std::int32_t ranking;    // orders foreign clubs at a new game
    std::int32_t capacidade; // stadium seats
};

// 1800-byte squad block, stored column by column: index i of each array is slot i + 1.
struct elenco_clube_ {
    texto_curto<35> nome[slots_clube];
    std::uint8_t estrela[slots_clube];
    std::uint8_t nacionalidade[slots_clube];
    std::uint8_t idade[slots_clube];
    std::uint8_t posicao[slots_clube];
    std::uint8_t titular[slots_clube]; // non-zero = starter
    std::uint8_t habilidade1[slots_clube];
    std::uint8_t habilidade2[slots_clube];
    std::uint8_t lado[slots_clube];
    std::uint8_t talento[slots_clube];
};

struct arquivo_clube_ {
    std::int32_t marca_cabecalho; // written as 1, ignored when read
    cabecalho_clube_ cabecalho;
    std::int32_t marca_elenco; // written as 1, ignored when read
    elenco_clube_ elenco;
};

#pragma pack(pop)

static_assert(sizeof(texto_curto<25>) == 26 && sizeof(texto_curto<30>) == 31 &&
              sizeof(texto_curto<35>) == 36);
QV_REGISTRO(cabecalho_clube_, 200);
QV_CAMPO_EM(cabecalho_clube_, pais, 0);
QV_CAMPO_EM(cabecalho_clube_, elenco_completo, 1);
QV_CAMPO_EM(cabecalho_clube_, versao, 2);
QV_CAMPO_EM(cabecalho_clube_, nivel, 3);
QV_CAMPO_EM(cabecalho_clube_, nome, 4);
QV_CAMPO_EM(cabecalho_clube_, nome_completo, 30);
QV_CAMPO_EM(cabecalho_clube_, estadio, 56);
QV_CAMPO_EM(cabecalho_clube_, arquivo, 87);
QV_CAMPO_EM(cabecalho_clube_, imagem, 113);
QV_CAMPO_EM(cabecalho_clube_, tecnico, 139);
QV_CAMPO_EM(cabecalho_clube_, reservado_165, 165);
QV_CAMPO_EM(cabecalho_clube_, cor_fundo, 168);
QV_CAMPO_EM(cabecalho_clube_, cor_texto, 172);
QV_CAMPO_EM(cabecalho_clube_, estado, 176);
QV_CAMPO_EM(cabecalho_clube_, reservado_177, 177);
QV_CAMPO_EM(cabecalho_clube_, reputacao, 180);
QV_CAMPO_EM(cabecalho_clube_, grupo_cor, 184);
QV_CAMPO_EM(cabecalho_clube_, id, 188);
QV_CAMPO_EM(cabecalho_clube_, ranking, 192);
QV_CAMPO_EM(cabecalho_clube_, capacidade, 196);

QV_REGISTRO(elenco_clube_, 1800);
QV_CAMPO_EM(elenco_clube_, nome, 0);
QV_CAMPO_EM(elenco_clube_, estrela, 1440);
QV_CAMPO_EM(elenco_clube_, nacionalidade, 1480);
QV_CAMPO_EM(elenco_clube_, idade, 1520);
QV_CAMPO_EM(elenco_clube_, posicao, 1560);
QV_CAMPO_EM(elenco_clube_, titular, 1600);
QV_CAMPO_EM(elenco_clube_, habilidade1, 1640);
QV_CAMPO_EM(elenco_clube_, habilidade2, 1680);
QV_CAMPO_EM(elenco_clube_, lado, 1720);
QV_CAMPO_EM(elenco_clube_, talento, 1760);

QV_REGISTRO(arquivo_clube_, tamanho_arquivo_clube);
QV_CAMPO_EM(arquivo_clube_, marca_cabecalho, 0);
QV_CAMPO_EM(arquivo_clube_, cabecalho, 4);
QV_CAMPO_EM(arquivo_clube_, marca_elenco, 204);
QV_CAMPO_EM(arquivo_clube_, elenco, 208);

// ---- free-slot marker and slot queries (shared with national-team files) ----

// A free slot holds the five characters "nome" + 0xF8 (code page 1252), length byte 5.
void marca_slot_livre(texto_curto<35>& nome);
bool eh_slot_livre(const texto_curto<35>& nome);
// Occupied: the name is neither empty nor the free-slot marker.
bool eh_slot_ocupado(const texto_curto<35>& nome);

// Slot k (1..40) of a club; false for a slot number outside 1..40.
bool slot_ocupado(const elenco_clube_& elenco, int slot);
// First slot in primeiro..ultimo (clamped to 1..40) whose name is the free-slot marker, or -1.
int primeiro_slot_livre(const elenco_clube_& elenco, int primeiro, int ultimo);

struct contagem_elenco_ {
    int goleiros = 0;
    int linha = 0;
};
// Occupied slots of primeiro..ultimo (clamped to 1..40) by goalkeepers (position 0) and outfield players.
contagem_elenco_ conta_elenco(const elenco_clube_& elenco, int primeiro, int ultimo);
// The squad-complete rule of the club file: professionals only, >= 1 goalkeeper and >= 11 outfield.
bool elenco_clube_completo(const elenco_clube_& elenco);

// Playable at a new game: complete squad flag set and version 15.
bool cabecalho_jogavel(const cabecalho_clube_& cabecalho);

// ---- building ----

// A new club as the editor creates it: markers 1, version 15, every slot free, every other squad byte 0.
arquivo_clube_ novo_arquivo_clube();

// The id the editor gives a club saved with id 0: m = 0; for each id in order, if m < id then m = id + 1;
// the result is m + 1000.
std::int32_t novo_id_clube(std::span<const std::int32_t> ids_em_uso);

// The editor's save preparation: version 15, a new id when the id is 0, level above 25 becomes 12,
// squad-complete flag recomputed.
void prepara_gravacao_clube(arquivo_clube_& arquivo, std::span<const std::int32_t> ids_em_uso);

// ---- reading ----
// The readers never check sizes: they read what the file holds up to the record size and leave the rest
// zero, so a short, long or garbage file is read without harm. They fail only when the file cannot be
// opened, returning false with a Portuguese message in *erro (when given). The file-name field is left
// as stored; callers that need the real file name set it (see nome_arquivo_lido).

// Leading int32 and the 200-byte header.
bool le_cabecalho_clube(const std::filesystem::path& caminho, cabecalho_clube_& destino,
                        std::string* erro = nullptr);
// The whole 2008-byte file.
bool le_arquivo_clube(const std::filesystem::path& caminho, arquivo_clube_& destino,
                      std::string* erro = nullptr);
// Same from bytes already in memory.
arquivo_clube_ arquivo_clube_de_bytes(std::span<const std::byte> bytes);

// Puts a file name (UTF-8) into the header's file-name field, cut to 25 characters.
void nome_arquivo_lido(cabecalho_clube_& cabecalho, std::string_view nome_utf8);

// ---- writing ----
// Both writers write a temporary file in the target folder and rename it over the target, so a failure
// never leaves half a file; they return false with a Portuguese message in *erro on failure.

// Writes the record as it stands (the two markers are written as 1), to any path.
bool grava_arquivo_clube(const std::filesystem::path& caminho, const arquivo_clube_& arquivo,
                         std::string* erro = nullptr);
// The record's 2008 bytes as written (markers as 1).
std::array<std::byte, tamanho_arquivo_clube> bytes_arquivo_clube(const arquivo_clube_& arquivo);

// The editor's save: prepara_gravacao_clube, then pasta/"teams"/(file-name field + ".t15").
// A file-name field that is empty or holds a folder separator, ".", ".." or a control character is
// refused, so a save never lands outside the teams folder.
bool salva_clube(const std::filesystem::path& pasta, arquivo_clube_& arquivo,
                 std::span<const std::int32_t> ids_em_uso, std::string* erro = nullptr);
// The club file path for a file-name field (without extension): pasta/"teams"/(nome + ".t15"), or an
// empty path when the name is not a plain file name.
std::filesystem::path caminho_arquivo_clube(const std::filesystem::path& pasta, std::string_view nome_utf8);
