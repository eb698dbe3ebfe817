#pragma once
// A profile file in the classic initialisation format: "[secao]" header lines and "chave=valor" lines.
// Section and key names compare without regard to ASCII case; values are kept as the bytes they are.
// Writing one key keeps every other line of the file (comments, other sections, unknown keys) untouched.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class arquivo_ini {
  public:
    // Reads a file; a missing or unreadable file gives an empty profile (carregado() false). A file that
    // exists but cannot be read, or is too big to be a profile file, is also marked ilegivel().
    static arquivo_ini le(const std::filesystem::path& caminho);
    // Parses the text of a profile file.
    static arquivo_ini de_texto(std::string_view texto);

    bool carregado() const { return carregado_; }
    bool ilegivel() const { return ilegivel_; }

    // Value of a key, with blanks around it and one pair of enclosing quotes removed; nullopt when the
    // section or the key is missing.
    std::optional<std::string> valor(std::string_view secao, std::string_view chave) const;

    // Sets a key: the first line holding it in the section is replaced, otherwise a line is added after the
    // section's last key, and the section is appended at the end when missing. False (and nothing changed)
    // when the key or value cannot be stored in one line.
    bool define(std::string_view secao, std::string_view chave, std::string_view valor);

    std::string texto() const;

    // Writes the profile over a file through a temporary file in the same folder renamed over the old one,
    // so the old file stays whole when anything fails. True on success.
    bool grava(const std::filesystem::path& caminho) const;

  private:
    std::vector<std::string> linhas_; // without their line ends
    std::string fim_linha_ = "\n";    // the file's own line end, kept when rewriting
    std::string bom_;                 // a UTF-8 byte-order mark found at the start, kept when rewriting
    bool termina_com_fim_ = true;     // whether the last line had a line end
    bool carregado_ = false;
    bool ilegivel_ = false;
};

// Largest profile file read or rewritten; anything bigger is not an options file of ours.
inline constexpr std::uintmax_t tamanho_maximo_ini = 1u << 20;
