#pragma once
// The names of saved games and the listing of the "sav" folder with each file's preview, as the save-name
// dialog and the load screen need them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* extensao_jogo = ".s15";
inline constexpr const char* pasta_jogos = "sav";
inline constexpr std::size_t maximo_nome_jogo = 30;

inline constexpr const char* erro_nome_jogo =
    "Nome inválido: use até 30 caracteres, sem / \\ : * ? \" < > | e sem \"..\".";

// A name typed for a save (without the extension): 1..30 characters, no path separators, no "..", no
// drive letter, none of the characters or device names the file systems reserve, no leading or trailing
// space and no trailing dot, and every character storable in the saved game's code page. Such a name
// always names a file inside the save folder.
bool nome_jogo_valido(const std::string& nome);

// A saved game's file name: a valid name followed by ".s15".
bool arquivo_jogo_valido(const std::string& nome_arquivo);

// The file of a saved game: pasta/sav/nome_arquivo.
std::filesystem::path caminho_jogo(const std::filesystem::path& pasta, const std::string& nome_arquivo);

// What the load screen shows of a file, read from its leading value and game-state block only.
struct previa_jogo_ {
    bool valido = false; // the block carries the validity mark
    std::string tecnico;
    std::string clube;
    std::int32_t ano = 0;
    std::string proximo_jogo; // the text after "Próximo Jogo:"
};

// The preview of a file; nothing when the file cannot be read or is shorter than the block.
std::optional<previa_jogo_> le_previa_jogo(const std::filesystem::path& arquivo);

// The text of the next match for a day of kind `tipo_dia` (league days with their matchday and turn).
std::string texto_proximo_jogo(std::int32_t tipo_dia, std::int32_t rodada, std::int32_t turno);

// The saved games of pasta/sav: every regular file named "<valid name>.s15", sorted by file name.
std::vector<std::string> lista_jogos_salvos(const std::filesystem::path& pasta);

// At start-up: removes the temporary files that writes killed halfway left in the game folder `pasta`
// (a save can leave one of a hundred megabytes): in pasta/sav, in the club folders pasta/teams and
// pasta/teams/selecoes, and in `pasta` itself (the name pool). Returns how many were removed.
std::size_t limpa_temporarios_jogo(const std::filesystem::path& pasta);
