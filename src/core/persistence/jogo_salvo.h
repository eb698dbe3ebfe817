#pragma once
// Saved games: the world as one file of blocks (a leading value, the game-state block, then the lists of
// blocos_jogo.h), and after them the state of the world's generator so a loaded game plays on with the
// draws the saved one would have made. The generator's state closes every file, so a file is read whole
// or refused: one cut short anywhere, even right before that last block, does not load. (Files of the
// first versions, which ended at the lists, are refused too: they cannot be told apart from a cut file.)
//
// Saving writes a temporary file beside the target, flushes it to the disk and renames it over the old
// one: a failure at any point leaves the previous save as it was. Loading reads into a fresh world and
// checks every count against the bytes left, every block present, the validity mark and every index;
// only a file that passes every check replaces the world in play.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "persistence/gravacao_atomica.h"

struct Mundo;

inline constexpr const char* erro_salvar_jogo =
    "Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a pasta sav";
inline constexpr const char* erro_disco_cheio = "Não há espaço no disco para salvar o jogo";
inline constexpr const char* erro_abrir_jogo = "Erro ao carregar o arquivo";
inline constexpr const char* erro_jogo_invalido = "Este arquivo não é válido ou está corrompido";

// The fewest clubs and players a saved game may hold.
inline constexpr std::size_t minimo_clubes_salvos = 20;
inline constexpr std::size_t minimo_jogadores_salvos = 200;

// One field of the game-state block and the values a saved game may hold in it.
struct faixa_estado_ {
    const char* campo;
    std::int64_t valor;
    std::int64_t minimo;
    std::int64_t maximo;
};

// The fields of the game-state block the rules read (counters, indices, options, flags) with their
// ranges; a file holding a value outside one is refused as corrupt.
std::vector<faixa_estado_> faixas_estado(const Mundo& m);
// The name of the first field outside its range, empty when every field is inside.
std::string campo_fora_de_faixa(const Mundo& m);

// The file's bytes. The preview fields of the game-state block (coach, club) are filled in the copy
// written, from the club being served; the world itself is not changed.
std::vector<std::byte> bytes_jogo(const Mundo& m);

// Reads a whole file's bytes into `novo` (a world just built, nothing else in it) and rebuilds what is not
// saved but the name pool: the referees, the clubs' message index, the season calendar and the cash at the
// season's start. The preview fields are cleared again (they live only in the file). False with
// erro_jogo_invalido when any check fails; `novo` is then to be thrown away.
bool le_bytes_jogo(std::span<const std::byte> bytes, Mundo& novo, std::string& erro);

// Writes the world to `arquivo` through the atomic writer. False on any failure, with erro_disco_cheio
// when the disk (or the user's quota) is full and erro_salvar_jogo for anything else; the file that was
// there stays as it was. `falha` injects failures for tests.
bool grava_arquivo_jogo(const Mundo& m, const std::filesystem::path& arquivo, std::string& erro,
                        const falha_gravacao_fn& falha = {});

// Reads `arquivo` into a fresh world, reloads the name pool from `pasta` (the game folder), and only when
// everything passed moves it into `m` (the screens' decision and observer hooks of `m` are kept).
// False with erro_abrir_jogo (the file cannot be read), erro_jogo_invalido, or the name pool's message;
// `m` is then untouched.
bool le_arquivo_jogo(const std::filesystem::path& arquivo, const std::filesystem::path& pasta, Mundo& m,
                     std::string& erro);

// The game's save command: writes "sav/" + the game's save name below the game folder `pasta`, creating
// the folder when missing. The save name must be set and pass nome_save_valido.
bool salva_jogo(Mundo& m, const std::filesystem::path& pasta, std::string& erro,
                const falha_gravacao_fn& falha = {});

// The load screen's "Carregar": "sav/" + `nome_arquivo` below `pasta`; on success the save name becomes
// `nome_arquivo`, so the next save replaces the same file.
bool carrega_jogo(const std::filesystem::path& pasta, const std::string& nome_arquivo, Mundo& m,
                  std::string& erro);
