#pragma once
// Writing a file the player cares about so that no failure leaves half of it: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is renamed over the
// target in one step. On any failure the temporary file is removed and the target is as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

// The steps of a write, in order; a test injects a failure at any of them.
enum class etapa_gravacao : std::uint8_t { cria, escreve, descarrega, fecha, renomeia };

// Asked before each step (for `escreve`, before each piece, `parte` = 0, 1, ...); returning true makes
// that step fail as a full disk or a lost device would.
using falha_gravacao_fn = std::function<bool(etapa_gravacao etapa, std::size_t parte)>;

// The size of the pieces written one call at a time.
inline constexpr std::size_t parte_gravacao = 1 << 16;

// What a producer writes into: the bytes are gathered into pieces of parte_gravacao and each full piece
// goes to the temporary file, so a large file is never held whole in memory.
class saida_atomica {
  public:
    saida_atomica(int fd, const falha_gravacao_fn& falha);
    // False once any write failed (every later call is then ignored).
    bool escreve(const void* dados, std::size_t n);
    bool zeros(std::size_t n);
    // Writes the last, partial piece.
    bool termina();
    bool ok() const { return ok_; }

  private:
    bool grava_parte();

    int fd_;
    const falha_gravacao_fn& falha_;
    std::vector<std::byte> parte_;
    std::size_t cheio_ = 0;
    std::size_t numero_ = 0;
    bool ok_ = true;
};

using produtor_gravacao_fn = std::function<bool(saida_atomica&)>;

// The temporary file a write of `destino` goes through: a name of its own beside the target (the same
// folder, so the rename stays on one disk), with a leading dot and a suffix no listing picks up.
std::filesystem::path temporario_gravacao(const std::filesystem::path& destino);

// `produz` writes the file's content; returning false (or a failed write) abandons the file.
bool grava_atomico(const std::filesystem::path& destino, const produtor_gravacao_fn& produz,
                   const falha_gravacao_fn& falha = {});
bool grava_atomico(const std::filesystem::path& destino, std::span<const std::byte> dados,
                   const falha_gravacao_fn& falha = {});
