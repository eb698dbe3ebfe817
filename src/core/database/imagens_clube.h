#pragma once
// Where the crest and shirt pictures of clubs and national teams are found in the database folder.
// Every function gives an empty path when the picture does not exist; the screens then show none.
#include <cstdint>
#include <filesystem>
#include <string_view>

struct Mundo;

// Crest: pasta/"teams/escudos/" + imagem + ".png" for a club, pasta/"teams/selecoes/" + imagem + ".png"
// for a national team. The relative text before ".png" is cut to 44 characters (code page 1252), so a
// long picture name is cut too and then normally not found. An empty picture name, or one holding a
// folder separator, has no picture.
std::filesystem::path escudo_imagem(const std::filesystem::path& pasta, std::string_view imagem_utf8,
                                    bool selecao);
// Emblem of a national team for the views that also accept a ".gif": the ".png", else the ".gif".
std::filesystem::path emblema_selecao(const std::filesystem::path& pasta, std::string_view imagem_utf8);

// Shirt of set 1..3: a club pasta/"teams/camisas" ("", "2", "3") + "/" + imagem + ".png"; a national team
// pasta/"teams/selecoes/" + ("c_", "c2_", "c3_") + imagem + ".png". A set other than 2 or 3 counts as 1.
std::filesystem::path camisa_imagem(const std::filesystem::path& pasta, std::string_view imagem_utf8,
                                    int conjunto, bool selecao);
bool tem_camisa_imagem(const std::filesystem::path& pasta, std::string_view imagem_utf8, int conjunto,
                       bool selecao);

// A club index at or above the number of national plus foreign clubs is a national-team entry.
bool eh_selecao(const Mundo& m, std::int32_t clube);

// The same for a club of the world by index; an index outside the club array gives an empty path.
std::filesystem::path escudo_clube(const Mundo& m, std::int32_t clube, const std::filesystem::path& pasta);
std::filesystem::path camisa_clube(const Mundo& m, std::int32_t clube, int conjunto,
                                   const std::filesystem::path& pasta);
bool tem_camisa_clube(const Mundo& m, std::int32_t clube, int conjunto, const std::filesystem::path& pasta);
