#pragma once
// Reading the club database folder: the sorted folder listing, the new-game scan of the club files
// (`varre_clubes`) and the editor's load of every club and national-team file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "database/arquivo_clube.h"
#include "database/arquivo_selecao.h"
#include "world/tipos.h"

// The regular files of `pasta` whose name ends in `extensao` (compared without regard to case, as the
// folder listings of the original platform do), sorted by file name, byte by byte, so that every machine
// lists the same files in the same order. A missing or unreadable folder gives an empty list.
std::vector<std::filesystem::path> lista_arquivos(const std::filesystem::path& pasta,
                                                  std::string_view extensao);

// A folder's listing of the files of one extension, with what could not be read as a file.
struct listagem_pasta_ {
    std::vector<std::filesystem::path> arquivos; // as lista_arquivos
    // Entries with the extension that are no regular file (a folder, a symbolic link that leads nowhere or
    // round in a loop, a device), sorted by name, each with what it is, in Portuguese for the player.
    std::vector<std::pair<std::filesystem::path, std::string>> estranhos;
    std::error_code erro; // the folder itself could not be listed (missing, not a folder, no permission)
};

listagem_pasta_ lista_pasta(const std::filesystem::path& pasta, std::string_view extensao);

// The file name of a path as UTF-8 text.
std::string nome_arquivo(const std::filesystem::path& caminho);

// One club file found by the new-game scan.
struct clube_varrido_ {
    cabecalho_clube_ cabecalho; // its file-name field holds the real file name with extension, cut to 25
    std::string arquivo;        // the full file name (UTF-8), e.g. "rio_claro.t15"
};

// A club or national-team file the scan left out of play because it is damaged.
struct arquivo_deixado_ {
    std::string arquivo; // relative to the game folder, e.g. "teams/rio_claro.t15"
    std::string defeito; // what is wrong with it, for the player
};

// How a folder of the database was found by the scan.
enum class estado_pasta_base : std::uint8_t {
    ok,
    ausente,  // not there
    ilegivel, // there but not a folder that can be listed
    vazia,    // listed, but without a single file of its kind
};

// The scan list and the counts of playable clubs derived from it.
struct lista_clubes_ {
    std::vector<clube_varrido_> clubes;
    // In listing order, club files first; entries of either folder that are no file at all are included.
    std::vector<arquivo_deixado_> deixados;
    estado_pasta_base pasta_times = estado_pasta_base::ok;    // pasta/"teams"
    estado_pasta_base pasta_selecoes = estado_pasta_base::ok; // pasta/"teams"/"selecoes"
    std::error_code erro_pasta_times; // why "teams" could not be listed
    std::array<int, paises_reais> jogaveis_por_pais{};  // playable clubs per country id 0..201
    std::array<int, num_estados> jogaveis_por_estado{}; // playable clubs of country 29 per state 0..26
};

// Scans pasta/"teams"/*.t15 in file-name order, judging each file by examina_arquivo_clube: a file that
// cannot be opened, is not 2008 bytes long, or whose header says playable while its squad is not complete
// is left out of the list; the others are listed with their header, and the counts are taken over the
// playable headers, so the header of a listed club tells the truth about it. A country byte above 201 or
// a state byte above 26 counts nowhere. Every damaged club file, and every damaged national-team file of
// pasta/"teams"/"selecoes" (examina_arquivo_selecao), is reported in `deixados`, and so is every entry of
// either folder named like such a file that is no file (a folder, a broken link, a device). A missing or
// unreadable folder, or a national-team folder without files, is told in pasta_times / pasta_selecoes.
lista_clubes_ varre_clubes(const std::filesystem::path& pasta);

// Recounts the playable clubs of a scan list (after its headers were changed, e.g. by the custom world).
void conta_jogaveis(lista_clubes_& lista);

// ---- the editor's load ----

struct base_editor_ {
    // Every club file in file-name order; the header's file-name field holds the file name with every
    // ".t15" removed, cut to 25 characters.
    std::vector<arquivo_clube_> clubes;
    // One national-team record per country id; a later file of the same country replaces an earlier one.
    std::vector<registro_selecao_> selecoes = std::vector<registro_selecao_>(paises_reais);
    std::array<bool, paises_reais> tem_selecao{};
};

// Number of club files the editor will read (the progress bar's maximum).
int conta_arquivos_clube(const std::filesystem::path& pasta);

// Reads every club file and every pasta/"teams"/"selecoes"/*.s11 file. `progresso`, when given, is called
// after each club file with the number of files read so far. A national-team record whose country id is
// not 0..201 has no slot in the table and is left out.
base_editor_ carrega_base(const std::filesystem::path& pasta,
                          const std::function<void(int lidos)>& progresso = nullptr);
